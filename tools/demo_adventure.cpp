/*
 * Builds the demo adventure as data, checks it and writes it out. Each section is written as a
 * Page with named fields, lists and an optional duel, and toRecord flattens it into the editor's
 * typAbschnitt record with fixed slots filled by strings. makeAdventure runs every page through
 * toRecord, and demoAdventure keeps the result in one static object that adventureProblems and
 * writeDemoAdventure both read. adventureProblems checks the records against each other and
 * against the demo card catalogue, and collects one text per problem instead of stopping at the
 * first.
 */
#include "tools/demo_adventure.h"

#include <algorithm>
#include <optional>
#include <set>

#include "adventure/adventure_file.h"
#include "platform/text.h"
#include "tools/demo_cards.h"

namespace demo {

using platform::operator""_cp;

namespace {

// toRecord turns target into decimal text; a target of 0 becomes "0", which adventureProblems
// skips as no link.
struct Answer {
    std::string text{};
    int target = 0;
};

// The deck names are file names that demoDeckProblems looks up among the demo decks; toRecord
// copies both numbers unchanged into the record.
struct Duel {
    std::string playerDeck{};
    std::string opponentDeck{};
    int difficulty = 0;  // list position: 0-3 for "1" to "4"
    int behaviour = 0;   // 0 Defensiv, 1 Ausgeglichen, 2 Aggresiv
};

// A section as the author thinks of it; toRecord turns it into the editor's record.
struct Page {
    // Links are compared with the decimal text of this number, so each target must name it
    // exactly, as 1004 does.
    int number = 0;
    std::string heading{};
    std::vector<std::string> story{};  // lines; a script section holds its script here
    // toRecord fills four slots: a fifth answer is dropped, and missing ones become empty text
    // with target "0".
    std::vector<Answer> answers{};     // A to D
    // A section number is allowed here only for script sections; adventureProblems reports a text
    // section whose weiter is neither "0" nor "Ende".
    std::string weiter = "0";          // a section number, "0" or "Ende"
    std::string script{};              // run on entering the section
    // Becomes Flag "1" when set and "0" otherwise; the checks below test the flag by that text.
    bool scriptSection = false;
    std::optional<Duel> duel{};  // answers A and B: won, lost
    std::vector<int> rewards{};  // card numbers, at most six
    std::string medals{};
    std::string picture{};
    std::string background{};
    // A non-zero value must go with weiter "Ende", and "Ende" with a non-zero value;
    // adventureProblems checks both directions.
    int end = 0;  // 1 victory, 2 defeat
    std::string comment{};
};

// Puts CR LF between lines and none after the last: {"a", "b"} gives "a\r\nb", and an empty list
// gives empty text.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
    return text;
}

// Copies the page field by field into a fresh record; fields the page does not set, such as the
// decks of a page without a duel, keep a default-built typAbschnitt's values.
typAbschnitt toRecord(const Page& page) {
    typAbschnitt record;
    record.Nummer = page.number;
    record.Ueberschrift = page.heading;
    record.Story = joinLines(page.story);
    record.Flag = page.scriptSection ? "1" : "0";
    std::string* texts[] = {&record.AuswahlA, &record.AuswahlB, &record.AuswahlC, &record.AuswahlD};
    std::string* targets[] = {&record.ZielA, &record.ZielB, &record.ZielC, &record.ZielD};
    for (std::size_t i = 0; i < 4; ++i) {
        // For page 1001 with one answer: slot A gets its text and "1004", slots B to D get empty
        // text and "0".
        const bool given = i < page.answers.size();
        *texts[i] = given ? page.answers[i].text : "";
        *targets[i] = given ? std::to_string(page.answers[i].target) : "0";
    }
    record.ZielWeiter = page.weiter;
    // Same scheme as the answers: page 1011 with rewards {1023, 1009, 1016} fills Belohnung1 to 3
    // and sets 4 to 6 to "0".
    std::string* rewards[] = {&record.Belohnung1, &record.Belohnung2, &record.Belohnung3,
                              &record.Belohnung4, &record.Belohnung5, &record.Belohnung6};
    for (std::size_t i = 0; i < 6; ++i)
        *rewards[i] = i < page.rewards.size() ? std::to_string(page.rewards[i]) : "0";
    if (page.duel) {
        record.Spielerdeck = page.duel->playerDeck;
        record.Gegnerdeck = page.duel->opponentDeck;
        // The narrowing casts hold the small list positions used here, 0 to 3 and 0 to 2.
        record.Schwierigkeit = static_cast<int16_t>(page.duel->difficulty);
        record.Verhalten = static_cast<int16_t>(page.duel->behaviour);
    }
    record.Medaillen = page.medals;
    record.Bild = page.picture;
    record.Hintergrund = page.background;
    record.Endtyp = static_cast<int16_t>(page.end);
    record.Kommentar = page.comment;
    record.Script = page.script;
    return record;
}

// clang-format off
std::vector<Page> pages() {
    // Sections in play order; a page that gives no weiter keeps "0". The script sections 1006 and
    // 1014 hold their script lines in story. 1006 starts with "and", so conditionTargets reads its
    // jumps 1015, 1007 and 1008 and adventureProblems checks them. 1014 starts with an assignment,
    // so it yields no jump targets.
    return {
        {.number = 1000,
         .heading = "Am Rand des Düsterwalds"_cp,
         .story = {"Seit drei Wochen ist die Quelle von Quellbrunn versiegt."_cp,
                   "Die Alten sagen, im Düsterwald habe jemand ihr Herz gestohlen."_cp,
                   "Nun stehst du am Waldrand. Nebel kriecht zwischen den Stämmen hervor."_cp},
         .answers = {{"Dem moosigen Pfad in den Wald folgen."_cp, 1001},
                     {"Zur alten Mühle am Bach gehen."_cp, 1002},
                     {"Im Dorf nach dem Weg fragen."_cp, 1003},
                     {"Umkehren. Das ist nichts für dich."_cp, 1013}},
         .script = "def schluessel = false; def fackel = false; def tor = false; "
                   "def laterne_inv = false; def irrlichter_gemieden = false",
         .picture = "waldrand.jpg",
         .background = "nebel.jpg",
         .comment = "Startabschnitt"},
        {.number = 1001,
         .heading = "Der moosige Pfad"_cp,
         .story = {"Der Pfad ist weich und still. In einem hohlen Baum findest du eine Fackel,"_cp,
                   "daneben ein kleines Fläschchen mit einer trüben Flüssigkeit."_cp},
         .answers = {{"Mit der Fackel tiefer in den Wald gehen."_cp, 1004}},
         .script = "fackel = true",
         .rewards = {1011},
         .picture = "pfad.jpg",
         .background = "wald.jpg",
         .comment = "Fackel"},
        {.number = 1002,
         .heading = "Die alte Mühle"_cp,
         .story = {"Das Mühlrad steht still. Der Müller sitzt auf der Schwelle und schweigt."_cp,
                   "Als du nach der Quelle fragst, drückt er dir einen rostigen Schlüssel in die Hand:"_cp,
                   "„Für das Steintor. Aber sag niemandem, woher du ihn hast.“"_cp},
         .answers = {{"Zum Pfad zurückkehren."_cp, 1001},
                     {"Dem Bach flussaufwärts folgen."_cp, 1004}},
         .script = "schluessel = true",
         .rewards = {1007},
         .picture = "muehle.jpg",
         .background = "bach.jpg",
         .comment = "Schlüssel"_cp},
        {.number = 1003,
         .heading = "Im Dorf Quellbrunn"_cp,
         .story = {"Die Kräuterfrau Gundula mustert dich lange."_cp,
                   "„Hüte dich vor den Irrlichtern“, sagt sie, „und nimm das hier mit.“"_cp,
                   "Sie gibt dir eine kleine Laterne und einen Beutel Heilkraut."_cp},
         .answers = {{"Zurück zum Waldrand."_cp, 1000}},
         .script = "laterne_inv = true; heilkraut_inv = true",
         .rewards = {1030},
         .medals = "1",
         .picture = "dorf.jpg",
         .background = "dorfplatz.jpg",
         .comment = "Hinweis, Karte, Laterne"},
        {.number = 1004,
         .heading = "Die Lichtung der Irrlichter"_cp,
         .story = {"Auf einer Lichtung tanzen bläuliche Lichter über dem Gras."_cp,
                   "Sie scheinen dich zu rufen."_cp},
         .answers = {{"Den Irrlichtern folgen."_cp, 1005},
                     {"Den Lichtern ausweichen und weitergehen."_cp, 1014}},
         .picture = "lichtung.jpg",
         .background = "nacht.jpg",
         .comment = "Weggabelung"},
        {.number = 1005,
         .heading = "Im Sumpf"_cp,
         .story = {"Die Lichter führen dich in den Sumpf. Das Wasser gurgelt,"_cp,
                   "und aus dem Schlamm hebt sich eine riesige Sumpfschlange."_cp,
                   "Du musst kämpfen!"_cp},
         .answers = {{"Gewonnen: weiter zum Steintor."_cp, 1006},
                     {"Verloren: der Sumpf behält dich."_cp, 1012}},
         .duel = Duel{"quellwaechter.dec", "sumpfgeister.dec", 1, 2},
         .rewards = {2008, 2019},
         .medals = "2",
         .picture = "sumpf.jpg",
         .background = "sumpf_nacht.jpg",
         .comment = "Duell im Sumpf"},
        {.number = 1006,
         .heading = "Vor dem Steintor"_cp,
         .story = {"and laterne_inv = true, irrlichter_gemieden = true then 1015;",
                   "if (schluessel = true) then 1007;",
                   "and fackel = true, tor = false then 1008;"},
         .weiter = "1009",
         .scriptSection = true,
         .picture = "steintor.jpg",
         .background = "fels.jpg",
         .comment = "Script: Tor"},
        {.number = 1007,
         .heading = "Das Tor öffnet sich"_cp,
         .story = {"Der rostige Schlüssel passt. Knirschend schwingt das Steintor auf."_cp,
                   "Dahinter glitzert etwas am Ende eines Gangs."_cp},
         .answers = {{"Dem Glitzern durch den Gang folgen."_cp, 1010}},
         .script = "tor = true",
         .rewards = {1018},
         .picture = "tor_offen.jpg",
         .background = "fels.jpg",
         .comment = "mit Schlüssel"_cp},
        {.number = 1008,
         .heading = "Im Schein der Fackel"_cp,
         .story = {"Im Licht der Fackel entdeckst du einen schmalen Spalt neben dem Tor."_cp,
                   "Er ist eng, aber du könntest hindurchpassen."_cp},
         .answers = {{"Durch den Spalt kriechen."_cp, 1010},
                     {"Zur Lichtung zurückgehen."_cp, 1004}},
         .picture = "spalt.jpg",
         .background = "fels.jpg",
         .comment = "mit Fackel"},
        {.number = 1009,
         .heading = "Verschlossen"_cp,
         .story = {"Das Tor ist verschlossen, und in der Dunkelheit findest du keinen anderen Weg."_cp},
         .answers = {{"Zur Mühle zurückgehen."_cp, 1002},
                     {"Den Pfad noch einmal absuchen."_cp, 1001}},
         .picture = "steintor.jpg",
         .background = "fels.jpg",
         .comment = "weder noch"},
        {.number = 1010,
         .heading = "Die Quellgrotte"_cp,
         .story = {"In der Grotte schwebt der Quellgeist Liora über einem leeren Becken."_cp,
                   "„Man hat mir mein Herz genommen“, flüstert sie. „Was willst du tun?“"_cp},
         .answers = {{"Den Quellgeist um Rat bitten."_cp, 1011},
                     {"Das Becken für dich allein beanspruchen."_cp, 1012}},
         .picture = "grotte.jpg",
         .background = "grotte_licht.jpg",
         .comment = "Finale"},
        {.number = 1011,
         .heading = "Der Segen der Quelle"_cp,
         .story = {"Gemeinsam mit Liora findest du das Quellherz unter dem Becken."_cp,
                   "Wasser sprudelt empor, und fern im Tal jubelt Quellbrunn."_cp},
         .weiter = "Ende",
         .rewards = {1023, 1009, 1016},
         .medals = "3",
         .picture = "quelle.jpg",
         .background = "grotte_licht.jpg",
         .end = 1,
         .comment = "Sieg"},
        {.number = 1012,
         .heading = "Vom Düsterwald verschlungen"_cp,
         .story = {"Dunkelheit schließt sich um dich. Die Quelle bleibt stumm,"_cp,
                   "und niemand in Quellbrunn wird je erfahren, was aus dir geworden ist."_cp},
         .weiter = "Ende",
         .picture = "dunkel.jpg",
         .background = "nacht.jpg",
         .end = 2,
         .comment = "Niederlage"},
        {.number = 1013,
         .heading = "Heimkehr"_cp,
         .story = {"Du drehst dem Wald den Rücken zu. Zu Hause ist der Brunnen trocken,"_cp,
                   "und jeden Abend fragst du dich, was hinter den Bäumen gewesen wäre."_cp},
         .weiter = "Ende",
         .picture = "heimweg.jpg",
         .background = "dorfplatz.jpg",
         .end = 2,
         .comment = "Umkehr"},
        {.number = 1014,
         .heading = "Der Umweg am Bach"_cp,
         .story = {"irrlichter_gemieden = true;",
                   "def umweg = true"},
         .weiter = "1006",
         .scriptSection = true,
         .picture = "bachufer.jpg",
         .background = "bach.jpg",
         .comment = "Script: Umweg merken"},
        {.number = 1015,
         .heading = "Im Licht der Laterne"_cp,
         .story = {"Im ruhigen Licht der Laterne leuchten Runen im Fels neben dem Tor auf."_cp,
                   "Eine verborgene Treppe führt hinab, dorthin, wo das Wasser rauscht."_cp},
         .answers = {{"Die Treppe hinabsteigen."_cp, 1010},
                     {"Zur Lichtung zurückgehen."_cp, 1004}},
         .picture = "runen.jpg",
         .background = "fels.jpg",
         .comment = "mit Laterne, Umweg"},
    };
}
// clang-format on

DemoAdventure makeAdventure() {
    DemoAdventure adventure;
    adventure.fileName = "quelle_von_duesterwald.adv";
    adventure.name = "Die Quelle von Düsterwald"_cp;
    adventure.description =
        "Die Quelle von Quellbrunn ist versiegt.\r\n"
        "Finde ihr gestohlenes Herz im Düsterwald – mit Schlüssel, Fackel oder Mut."_cp;
    // Sections keep the order of pages(), starting with 1000.
    for (const Page& page : pages()) adventure.sections.push_back(toRecord(page));
    // The notes are plain text; adventureProblems does not compare them with the pages.
    adventure.notes =
        "Demo-Abenteuer für den Abenteuer Generator.\r\n"
        "Variablen: schluessel, fackel, tor, laterne_inv, irrlichter_gemieden (gesetzt in "
        "1000).\r\n"
        "Ausrüstung: laterne_inv und heilkraut_inv bekommst du in 1003.\r\n"
        "Das Duell in 1005 nutzt die Decks quellwaechter.dec und sumpfgeister.dec."_cp;
    return adventure;
}

// Compares text: "1004" matches section 1004, while "Ende", "01004" or " 1004" match none.
bool isSectionNumber(const DemoAdventure& adventure, const std::string& target) {
    return std::any_of(adventure.sections.begin(), adventure.sections.end(),
                       [&](const typAbschnitt& s) { return std::to_string(s.Nummer) == target; });
}

// The jump targets of a script section whose story is a conditional block: the
// last four characters of each statement that says "then".
std::vector<std::string> conditionTargets(const typAbschnitt& s) {
    std::vector<std::string> targets;
    // The "if"/"and" test uses a trimmed lower-case copy, so leading blanks or "IF" still qualify;
    // the split below works on the unchanged story.
    const std::string story = platform::lcase(platform::trim(s.Story));
    if (s.Flag != "1" || !(story.starts_with("if") || story.starts_with("and"))) return targets;
    // For 1006 the statements end in "then 1015", "then 1007" and "then 1008"; an empty piece
    // after the last semicolon fails the length test.
    for (const std::string& statement : platform::split(s.Story, ";")) {
        // Line breaks inside a statement are removed, so a statement spread over several story
        // lines still ends in its target.
        const std::string trimmed =
            platform::trim(platform::replace(platform::replace(statement, "\r", ""), "\n", ""));
        // Only the end is read: for "then 999" the last four characters are " 999", which
        // isSectionNumber matches to no section.
        if (trimmed.size() > 4 && platform::inStr(platform::lcase(trimmed), "then") > 0)
            targets.push_back(platform::right(trimmed, 4));
    }
    return targets;
}

}  // namespace

// makeAdventure runs once, on the first call, because C++ initialises a local static only once,
// even when first calls come at the same time; every caller shares that object.
const DemoAdventure& demoAdventure() {
    static const DemoAdventure adventure = makeAdventure();
    return adventure;
}

std::vector<std::string> adventureProblems(const DemoAdventure& adventure) {
    // Kept as text because rewards are stored as text, so card 1011 becomes "1011".
    std::set<std::string> cardNumbers;
    for (const CatalogueSet& set : demoCatalogue())
        for (const Card& card : set.cards) cardNumbers.insert(std::to_string(card.number));

    std::vector<std::string> problems;
    for (const typAbschnitt& s : adventure.sections) {
        const std::string at = "section " + std::to_string(s.Nummer) + ": ";
        const std::string* links[] = {&s.ZielA, &s.ZielB, &s.ZielC, &s.ZielD, &s.ZielWeiter};
        // A section leads on if it ends, or if any link below is not "0". A link to a missing
        // section still counts as a way on and is reported as missing.
        bool wayOn = s.ZielWeiter == "Ende";
        for (const std::string* target : links) {
            if (*target == "0" || (target == &s.ZielWeiter && *target == "Ende")) continue;
            if (!isSectionNumber(adventure, *target))
                problems.push_back(at + "link to missing section " + *target);
            wayOn = true;
        }
        // For example, a section whose four targets and Weiter are all "0" gets this message.
        if (!wayOn) problems.push_back(at + "no way on");
        // The preview follows Weiter only in script sections; a text section
        // leads on by its answers.
        if (s.Flag != "1" && s.ZielWeiter != "0" && s.ZielWeiter != "Ende")
            problems.push_back(at + "a text section that leads on by Weiter");
        for (const std::string& target : conditionTargets(s))
            if (!isSectionNumber(adventure, target))
                problems.push_back(at + "script jumps to missing section " + target);
        // Page 1011 has end type 1 together with "Ende"; a page with end type 0 must not name
        // "Ende".
        if ((s.Endtyp != 0) != (s.ZielWeiter == "Ende"))
            problems.push_back(at + "end type and \"Ende\" disagree");
        // Empty reward slots hold "0" from toRecord and are skipped.
        for (const std::string* reward : {&s.Belohnung1, &s.Belohnung2, &s.Belohnung3,
                                          &s.Belohnung4, &s.Belohnung5, &s.Belohnung6})
            if (*reward != "0" && !cardNumbers.count(*reward))
                problems.push_back(at + "reward " + *reward + " is no demo card");
    }
    return problems;
}

void writeDemoAdventure(std::string_view folder) {
    const DemoAdventure& adventure = demoAdventure();
    // The path is joined as text: folder "out" gives "out/quelle_von_duesterwald.adv"; the
    // adventure is written unlocked.
    writeAdventureFile(std::string(folder) + "/" + adventure.fileName,
                       {.name = adventure.name,
                        .description = adventure.description,
                        .locked = false,
                        .sections = adventure.sections,
                        .notes = adventure.notes});
}

}  // namespace demo
