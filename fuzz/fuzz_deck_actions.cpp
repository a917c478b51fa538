// A catalogue and a deck file made from the input, then a series of what a
// user does in the deck builder and its detail view, chosen by the input: add
// a card, remove one, make the leader, the group options of both lists, the
// heading clicks, "&Neu", save and load, the detail view opened, sorted,
// filtered, clicked and closed. The input's work is bounded: at most 32
// catalogue lines, 7 deck file lines and 40 actions. What must hold after
// each action, against a model of the catalogue's order and of the deck:
//  - no message but the refusal the action expects;
//  - the catalogue list shows the rows of the decodable lines of its group in
//    the catalogue's order, and a heading click orders the catalogue as a
//    stable sort by the stored text of that heading's field;
//  - after every edit the deck list holds the row of each entry of its group,
//    in list order, and the counts beside the options count the entries of
//    their groups; another option and the chosen one again, which build the
//    list afresh, change neither rows, counts nor strength; a heading click
//    leaves them as they were;
//  - a deck saved and loaded again has the same cards, one leader, the first
//    leader it had, and its header values without blanks at their ends;
//  - the detail view lists a row for each row of the deck list, with the
//    catalogue line the view read for it, in the deck list's order until one
//    of its headings sorts them; a click on a row, in either window, shows
//    that row's card in the panel.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chosen_file.h"
#include "deck/card_columns.h"
#include "deck/card_groups.h"
#include "deck/card_row.h"
#include "deck/frmDeckDetailInfo.h"
#include "deck/frmDeckbuilder.h"
#include "fuzz_support.h"
#include "gamedata/card_catalogue.h"
#include "gamedata/card_line.h"
#include "platform/collation.h"
#include "platform/forms/application.h"
#include "platform/text.h"
#include "shell/modMain.h"
#include "support/driver.h"

namespace {

using fuzz::check;
using Rows = std::vector<std::string>;
namespace f = card_field;

constexpr int kMostCards = 32;
constexpr int kMostDeckLines = 7;
constexpr int kMostActions = 40;

// The input, a byte at a time; zeros once it is used up.
class Input {
  public:
    explicit Input(std::string_view bytes) : bytes_(bytes) {}
    int next() {
        return position_ < bytes_.size() ? static_cast<unsigned char>(bytes_[position_++]) : 0;
    }
    bool done() const { return position_ >= bytes_.size(); }
    template <std::size_t N>
    const char* pick(const char* const (&pool)[N]) {
        return pool[static_cast<std::size_t>(next()) % N];
    }

  private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

// Every message box answered OK, its text kept.
class RecordedMessages : public platform::MessageBoxHost {
  public:
    platform::MsgResult show(const platform::MessageBoxRequest& request) override {
        prompts.push_back(request.prompt);
        return platform::MsgResult::OK;
    }
    Rows prompts;
};

RecordedMessages messages;
bench::ChosenFile dialog;

// Ids that differ only in case or accent stand together in sorted lists.
const char* const kIds[] = {"1001", "1002", "2001", "10a1", "10A1", "10\xE4\x31", "3001", "4711"};
// A deck file may name cards the catalogue lacks.
const char* const kDeckIds[] = {"1001",       "1002", "2001", "10a1", "10A1",
                                "10\xE4\x31", "3001", "4711", "9999", "8888"};
const char* const kNumberEnds[] = {"", "", "0", "-b"};
const char* const kTypes[] = {"1",  "2",  "3",  "5", "8",  "9",  "10",  "11",  "12",  "13",
                              "14", "15", "16", "0", "17", "-1", "3.5", "1.5", "2.5", "x"};
// A code that is no number leaves the line out of the catalogue list.
const char* const kCodes[] = {"1", "2",  "3", "4",  "5",  "6",  "7",  "8",
                              "9", "12", "0", "01", " 3", "20", "-1", "x"};
const char* const kNames[] = {"Adler", "adler", "B\xE4r", "\xC4hre", "", "Zwerg", "A b", "Z"};
const char* const kValues[] = {"0", "1", "10", "2", " 2", "a", "B", "", "\xE4", "Z"};
const char* const kDeckNames[] = {"Deck", " Mein Deck ", ""};
const char* const kDeckIdTexts[] = {"7", " 42 ", "0"};
const char* const kUses[] = {"eig", "geg"};
const char* const kModes[] = {"adv", "adv", "adv", "duell"};

const std::string kNotAHero = "Nur Helden k\xF6nnen zum Anf\xFChrer gemacht werden.";
const std::string kNoRow = "Bitte erst eine Karte ausw\xE4hlen.";
const std::string kNoLeader = "Bitte erst einen Anf\xFChrer festlegen.";
const std::string kDuel = "Dieses Deck d\xFCrfen nur Mitglieder des Quelmarkteams speichern.";

// A catalogue line: mostly complete, sometimes short or empty.
std::string cardLine(Input& in) {
    const int kind = in.next() % 16;
    std::string number = in.pick(kIds);
    number += in.pick(kNumberEnds);
    if (kind == 15) return number + "\tkurz";
    if (kind == 14) return "";
    std::vector<std::string> fields(31);
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = "f" + std::to_string(i);
    fields[f::Nummer] = number;
    fields[f::Typ] = in.pick(kTypes);
    for (int code : {f::Selten, f::Max, f::Geschlecht, f::Farbe1, f::Farbe2, f::Farbe3})
        fields[static_cast<std::size_t>(code)] = in.pick(kCodes);
    fields[f::Name] = in.pick(kNames);
    for (int value : {f::Gold, f::Wert1, f::Wert2, f::Wert3, f::GFWert, f::SFWert})
        fields[static_cast<std::size_t>(value)] = in.pick(kValues);
    std::string line = fields[0];
    for (std::size_t i = 1; i < fields.size(); ++i) line += "\t" + fields[i];
    return line;
}

struct Entry {
    std::string id;
    bool leader;
    bool operator<(const Entry& other) const {
        return id != other.id ? id < other.id : leader < other.leader;
    }
    bool operator==(const Entry& other) const = default;
};

struct DeckFile {
    std::string bytes;
    std::vector<Entry> entries;
};

DeckFile deckFile(Input& in) {
    DeckFile file;
    const std::string header[] = {in.pick(kDeckIdTexts), in.pick(kDeckNames), "Beschreibung",
                                  in.pick(kUses),        in.pick(kModes),     "Rizurovare"};
    for (const std::string& value : header) file.bytes += "\t" + value + "\r\n";
    const int lines = in.next() % (kMostDeckLines + 1);
    for (int line = 0; line < lines; ++line) {
        const std::string id = in.pick(kDeckIds);
        const int count = in.next() % 6;
        if (count < 2) {
            file.bytes += id + (count == 0 ? "\tA\r\n" : "\ta\r\n");
            file.entries.push_back({id, true});
        } else {
            file.bytes += id + "\t" + std::to_string(count - 2) + "\r\n";
            for (int copy = 0; copy < count - 2; ++copy) file.entries.push_back({id, false});
        }
    }
    return file;
}

// What the windows should show, kept beside them.
struct Model {
    Rows catalogue;  // the catalogue's lines in their current order
    Rows fileOrder;  // as the files hold them
    std::vector<Entry> deck;
    int deckGroup = 0, catalogueGroup = 0;
    // the detail view: the lines it read, whether a heading sorted them, its group
    Rows stored;
    bool viewSorted = false;
    int viewGroup = 0;
};

int16_t groupOf(int index) {
    return static_cast<int16_t>(index);
}

Rows catalogueRows(const Model& model) {
    Rows rows;
    for (const std::string& line : model.catalogue) {
        const std::optional<CardListRow> row = cardListRow(line);
        if (row && (model.catalogueGroup == 0 ||
                    fctKarteInGruppe(groupOf(model.catalogueGroup), row->Kartentyp)))
            rows.push_back(row->Zeile);
    }
    return rows;
}

const std::string* firstLine(const Rows& lines, std::string_view id) {
    const int found = findCardLine(lines, id);
    return found < 0 ? nullptr : &lines[static_cast<std::size_t>(found)];
}

bool inGroup(int group, const std::string& line) {
    const std::optional<int16_t> type = cardType(line);
    return group == 0 || (type && fctKarteInGruppe(groupOf(group), *type));
}

// The deck list's rows of the model's deck: each entry's card by its first
// line, in list order; rows equal in that order keep the deck's order.
Rows deckRows(const Model& model) {
    Rows rows;
    for (const Entry& entry : model.deck) {
        const std::string marker = entry.leader ? "A;\t" : ";\t";
        const std::string* line = firstLine(model.catalogue, entry.id);
        if (line == nullptr) {
            if (model.deckGroup == 0) rows.push_back(entry.id + marker);
        } else if (inGroup(model.deckGroup, *line)) {
            rows.push_back(std::string(cardField(*line, f::Nummer)) + marker +
                           std::string(cardField(*line, f::Name)));
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const std::string& a, const std::string& b) {
        return platform::compareListText(a, b) < 0;
    });
    return rows;
}

// The counts compare the type as a whole number.
Rows deckCounts(const Model& model) {
    std::vector<int> counts(kKartengruppen, 0);
    counts[0] = static_cast<int>(model.deck.size());
    for (const Entry& entry : model.deck) {
        const std::string* line = firstLine(model.catalogue, entry.id);
        if (line == nullptr) continue;
        const std::optional<double> type = fieldNumber(cardField(*line, f::Typ));
        if (!type || *type < -32768 || *type > 32767 || *type != std::floor(*type)) continue;
        for (int group = 1; group < kKartengruppen; ++group)
            if (fctKarteInGruppe(groupOf(group), static_cast<int16_t>(*type))) ++counts[group];
    }
    Rows texts;
    for (int count : counts) texts.push_back(std::to_string(count));
    return texts;
}

// The detail view's rows for the deck list's rows of the moment.
Rows viewRows(const Model& model, const Rows& deckListRows) {
    if (model.stored.empty()) return {};
    std::vector<std::pair<std::size_t, std::string>> shown;  // stored line, id
    for (const std::string& row : deckListRows) {
        const std::string id = platform::left(row, 4);
        const int line = findCardLine(model.stored, id);
        shown.emplace_back(line < 0 ? model.stored.size() : static_cast<std::size_t>(line), id);
    }
    if (model.viewSorted)
        std::stable_sort(shown.begin(), shown.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    Rows rows;
    for (const auto& [line, id] : shown) {
        if (line == model.stored.size()) {
            if (model.viewGroup == 0) rows.push_back(id);
        } else if (inGroup(model.viewGroup, model.stored[line])) {
            rows.push_back(cardListRowOrBlanks(model.stored[line]));
        }
    }
    return rows;
}

void stableSortBy(Rows& lines, int field) {
    std::stable_sort(lines.begin(), lines.end(),
                     [field](const std::string& a, const std::string& b) {
                         return cardField(a, field) < cardField(b, field);
                     });
}

// The deck as the deck list shows it with every group: card id and leader
// mark of each row, in one order.
std::vector<Entry> entriesShown(const platform::ListBox& list) {
    std::vector<Entry> entries;
    for (const std::string& row : fuzz::rowsOf(list)) {
        const std::string beforeTab = row.substr(0, row.find('\t'));
        entries.push_back({platform::left(row, 4), beforeTab.ends_with("A;")});
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

class Session {
  public:
    Session(frmDeckbuilder& deck, harness::TempProgramFolder& folder)
        : deck_(deck), view_(frmDeckDetailInfo::instance()), folder_(folder) {}

    void start(Input& in);
    void act(Input& in);

  private:
    // Runs the action and checks that it showed exactly the expected messages.
    template <class Action>
    void expectMessages(const Rows& expected, Action action, std::string_view what) {
        messages.prompts.clear();
        action();
        check(messages.prompts == expected, what);
    }
    void load(const std::string& path) {
        dialog.path = path;
        harness::click(deck_.cmdLaden);
    }

    void checkCatalogueList() const {
        check(fuzz::rowsOf(deck_.lstKartenliste) == catalogueRows(model_),
              "the catalogue list shows the decodable lines of its group in the catalogue's order");
    }
    struct DeckListState {
        Rows rows, counts;
        std::string strength;
        bool operator==(const DeckListState&) const = default;
    };
    DeckListState deckListState() const {
        Rows counts;
        for (const platform::Label* label :
             {&deck_.Label25, &deck_.Label26, &deck_.Label27, &deck_.Label28, &deck_.Label29,
              &deck_.Label30, &deck_.Label31})
            counts.push_back(label->caption());
        return {fuzz::rowsOf(deck_.lstDeck), counts, deck_.lblDeckstaerke.caption()};
    }
    // After an edit: the rows and counts of the model's deck, the same as a
    // rebuild gives.
    void checkDeckList() {
        const DeckListState shown = deckListState();
        Rows rows = shown.rows, expected = deckRows(model_);
        for (std::size_t i = 1; i < rows.size(); ++i)
            check(platform::compareListText(rows[i - 1], rows[i]) <= 0,
                  "the deck list stands in list order");
        std::sort(rows.begin(), rows.end());
        std::sort(expected.begin(), expected.end());
        check(rows == expected, "the deck list holds the row of every entry of its group");
        check(shown.counts == deckCounts(model_), "the counts count the entries of their groups");
        check(model_.deck.empty() == (shown.strength == "0"),
              "the strength shows 0 exactly for the empty deck");
        // Another group and back: the list is built afresh.
        harness::click(deck_.optDeck[(model_.deckGroup + 1) % kKartengruppen]);
        harness::click(deck_.optDeck[model_.deckGroup]);
        check(deckListState() == shown, "the deck list built afresh shows the same");
        lastDeckList_ = shown;
    }
    void checkViewList() {
        lastViewRows_ = viewRows(model_, fuzz::rowsOf(deck_.lstDeck));
        check(fuzz::rowsOf(view_.lstKartenliste) == lastViewRows_,
              "the detail view lists the deck list's rows with the lines it read");
    }
    // What no action but its own changes.
    void checkUnchanged() const {
        checkCatalogueList();
        check(deckListState() == lastDeckList_, "the deck list changes only with the deck");
        if (view_.isLoaded())
            check(fuzz::rowsOf(view_.lstKartenliste) == lastViewRows_,
                  "the detail view changes only by its own clicks");
    }
    // The panel shows the card of the row's id: its first line, or the id alone.
    static void checkPanel(const CardPanel& panel, const Rows& lines, const std::string& row,
                           bool bothSfParts) {
        const std::string id = platform::left(row, 4);
        const std::string* line = firstLine(lines, id);
        if (line == nullptr) {
            check(panel.lblNummer.caption() == id && panel.lblName.caption().empty(),
                  "a card without a line shows its id alone");
            return;
        }
        std::string sf(cardField(*line, f::SFBeschreibung));
        if (bothSfParts) sf += "\r\n" + std::string(cardField(*line, f::SFBeschreibung2));
        check(panel.lblNummer.caption() == cardField(*line, f::Nummer) &&
                  panel.lblName.caption() == cardField(*line, f::Name) &&
                  panel.lblSFBeschreibung.caption() == sf,
              "the panel shows the row's card");
    }

    // A click on a row of one of the deck builder's lists: the panel shows its card.
    std::string clickRow(platform::ListBox& list, int row) {
        const std::string shown = list.list(row);
        expectMessages(
            {}, [&] { harness::select(list, row); }, "a click on a row");
        checkPanel(deck_.cardPanel, model_.catalogue, shown, true);
        return shown;
    }

    void addCard(int row);
    void removeCard(int row);
    void makeLeader(int row);
    void saveAndLoad(bool startAnew);
    void openView();
    void viewAction(int action, int argument);

    frmDeckbuilder& deck_;
    frmDeckDetailInfo& view_;
    harness::TempProgramFolder& folder_;
    Model model_;
    DeckFile file_;
    DeckListState lastDeckList_;
    Rows lastViewRows_;
};

void Session::start(Input& in) {
    view_.unload();
    deck_.unload();
    const int cards = 1 + in.next() % kMostCards;
    std::string catalogue = "Kopf\r\nKopf\r\n";
    for (int card = 0; card < cards; ++card) {
        model_.catalogue.push_back(cardLine(in));
        catalogue += fctZeileUmwandeln(model_.catalogue.back()) + "\r\n";
    }
    model_.fileOrder = model_.catalogue;
    folder_.write("Spieldaten/Karten/karten.txt", catalogue);
    file_ = deckFile(in);
    folder_.write("eingabe.dec", file_.bytes);
    expectMessages(
        {}, [this] { deck_.show(); }, "the deck builder opens without a message");
    expectMessages(
        {}, [this] { load(folder_.path("eingabe.dec")); }, "the deck file loads");
    model_.deck = file_.entries;
    checkCatalogueList();
    checkDeckList();
}

void Session::act(Input& in) {
    const int action = in.next() % 14;
    const int argument = in.next();
    switch (action) {
        case 0:
        case 1:
            return addCard(argument);
        case 2:
            return removeCard(argument);
        case 3:
            return makeLeader(argument);
        case 4:
            model_.deckGroup = argument % kKartengruppen;
            expectMessages(
                {}, [&] { harness::click(deck_.optDeck[model_.deckGroup]); }, "a deck group");
            checkDeckList();
            return checkUnchanged();
        case 5:
            model_.catalogueGroup = argument % kKartengruppen;
            expectMessages(
                {}, [&] { harness::click(deck_.optKarten[model_.catalogueGroup]); },
                "a catalogue group");
            return checkUnchanged();
        case 6: {
            const int heading = argument % kCardColumnCount;
            stableSortBy(model_.catalogue, kCardColumns[heading].field);
            expectMessages(
                {}, [&] { harness::click(deck_.lblueberschrifft[heading]); }, "a heading click");
            return checkUnchanged();
        }
        case 7:
            model_.deck.clear();
            expectMessages(
                {}, [this] { harness::click(deck_.cmdNeu); }, "\"Neu\"");
            check(deck_.txtName.text().empty() && deck_.cboModus.text() == "adv",
                  "\"Neu\" starts a deck of mode \"adv\" without a name");
            checkDeckList();
            return checkUnchanged();
        case 8:
            saveAndLoad(argument % 2 == 0);
            return checkUnchanged();
        case 9:
            model_.deck = file_.entries;
            expectMessages(
                {}, [this] { load(folder_.path("eingabe.dec")); }, "the deck file loads");
            checkDeckList();
            return checkUnchanged();
        case 10:
            openView();
            return checkUnchanged();
        default:
            viewAction(action, argument);
            return checkUnchanged();
    }
}

// A heading or an option of the open detail view, a click on one of its rows,
// or "Exit".
void Session::viewAction(int action, int argument) {
    if (!view_.isLoaded()) return;
    if (action == 11) {
        const int heading = argument % kCardColumnCount;
        model_.viewSorted = true;
        stableSortBy(model_.stored, kCardColumns[heading].field);
        expectMessages(
            {}, [&] { harness::click(view_.lblueberschrifft[heading]); },
            "a heading click in the detail view");
        checkViewList();
    } else if (action == 12) {
        model_.viewGroup = argument % kKartengruppen;
        expectMessages(
            {}, [&] { harness::click(view_.optKarten[model_.viewGroup]); },
            "a group in the detail view");
        checkViewList();
    } else if (argument % 4 == 0) {
        expectMessages(
            {}, [this] { harness::click(view_.cmdExit); }, "the detail view closes");
        check(!view_.isLoaded(), "\"Exit\" closes the detail view");
    } else if (view_.lstKartenliste.listCount() > 0) {
        const int row = argument % view_.lstKartenliste.listCount();
        expectMessages(
            {}, [&] { harness::select(view_.lstKartenliste, row); }, "a row of the detail view");
        checkPanel(view_.cardPanel, model_.stored, view_.lstKartenliste.list(row), false);
    }
}

void Session::addCard(int row) {
    const int rows = deck_.lstKartenliste.listCount();
    if (rows == 0) return checkUnchanged();
    const std::string shown = clickRow(deck_.lstKartenliste, row % rows);
    model_.deck.push_back({platform::left(shown, 4), false});
    expectMessages(
        {}, [&] { harness::click(deck_.Command2); }, "a card is added");
    checkDeckList();
    checkUnchanged();
}

// The leader's row removes the leader, any other row a plain copy of the card.
void Session::removeCard(int row) {
    const int rows = deck_.lstDeck.listCount();
    if (rows == 0) return checkUnchanged();
    const std::string shown = clickRow(deck_.lstDeck, row % rows);
    const std::string id = platform::left(shown, 4);
    const bool leaderRow = shown.size() > 4 && shown[4] == 'A';
    auto entry = std::find(model_.deck.begin(), model_.deck.end(), Entry{id, leaderRow});
    if (entry == model_.deck.end())
        entry = std::find_if(model_.deck.begin(), model_.deck.end(),
                             [&id](const Entry& e) { return e.id == id; });
    if (entry != model_.deck.end()) model_.deck.erase(entry);
    expectMessages(
        {}, [this] { harness::click(deck_.Command1); }, "a card is removed");
    checkDeckList();
    checkUnchanged();
}

// Only a hero may lead, or a card the catalogue lacks; the first entry of the
// card becomes the one leader.
void Session::makeLeader(int row) {
    const int rows = deck_.lstDeck.listCount();
    if (rows > 0 && row % 3 != 0) clickRow(deck_.lstDeck, row % rows);
    const int selected = deck_.lstDeck.listIndex();
    Rows expected;
    if (selected < 0) {
        expected = {kNoRow};
    } else {
        const std::string id = platform::left(deck_.lstDeck.list(selected), 4);
        const std::string* line = firstLine(model_.catalogue, id);
        const std::optional<double> type =
            line ? fieldNumber(cardField(*line, f::Typ)) : std::optional<double>(1);
        const auto entry = std::find_if(model_.deck.begin(), model_.deck.end(),
                                        [&id](const Entry& e) { return e.id == id; });
        if (!type || (*type != 1 && *type != 2)) {
            expected = {kNotAHero};
        } else {
            check(entry != model_.deck.end(), "every deck row has its entry");
            for (Entry& other : model_.deck) other.leader = false;
            entry->leader = true;
        }
    }
    expectMessages(
        expected, [this] { harness::click(deck_.cmdAnfuehrer); }, "the leader");
    if (expected.empty()) checkDeckList();
    checkUnchanged();
}

// Saved, then another deck in the window, then the saved one loaded again.
void Session::saveAndLoad(bool startAnew) {
    const auto leader = std::find_if(model_.deck.begin(), model_.deck.end(),
                                     [](const Entry& e) { return e.leader; });
    Rows expected;
    if (deck_.cboModus.text() == "duell")
        expected = {kDuel};
    else if (leader == model_.deck.end())
        expected = {kNoLeader};
    const std::string saved = folder_.path("gespeichert.dec");
    dialog.path = folder_.path("gespeichert");
    expectMessages(
        expected, [this] { harness::click(deck_.cmdSpeichern); }, "the save");
    if (!expected.empty()) return;

    const std::string header[] = {deck_.txtID.text(), deck_.txtName.text(),
                                  deck_.txtBeschreibung.text(), deck_.cboVerwendung.text(),
                                  deck_.cboModus.text()};
    std::vector<Entry> kept = {{leader->id, true}};
    for (auto entry = model_.deck.begin(); entry != model_.deck.end(); ++entry)
        if (entry != leader) kept.push_back({entry->id, false});
    expectMessages(
        {},
        [&] {
            if (startAnew)
                harness::click(deck_.cmdNeu);
            else
                load(folder_.path("eingabe.dec"));
            load(saved);
        },
        "the saved deck loads");
    model_.deck = kept;
    model_.deckGroup = 0;
    harness::click(deck_.optDeck[0]);
    std::sort(kept.begin(), kept.end());
    check(entriesShown(deck_.lstDeck) == kept,
          "the saved deck comes back with its cards and its first leader as the one leader");
    const std::string again[] = {deck_.txtID.text(), deck_.txtName.text(),
                                 deck_.txtBeschreibung.text(), deck_.cboVerwendung.text(),
                                 deck_.cboModus.text()};
    for (std::size_t i = 0; i < std::size(header); ++i)
        check(again[i] == platform::trim(header[i]),
              "the header comes back without blanks at its ends");
    checkDeckList();
}

// "Deck Detailinfo" lists every entry, then opens the view, which reads the
// catalogue's lines of the deck list's cards; an open view only comes to the front.
void Session::openView() {
    const bool wasOpen = view_.isLoaded();
    model_.deckGroup = 0;
    expectMessages(
        {}, [this] { harness::click(deck_.cmdDetailInfo); }, "\"Deck Detailinfo\"");
    checkDeckList();
    if (wasOpen) return;
    Rows ids;
    for (const std::string& row : fuzz::rowsOf(deck_.lstDeck))
        ids.push_back(platform::left(row, 4));
    model_.stored.clear();
    for (const std::string& line : model_.fileOrder)
        if (line.size() >= 5 &&
            std::find(ids.begin(), ids.end(), cardId(cardField(line, f::Nummer))) != ids.end())
            model_.stored.push_back(line);
    model_.viewSorted = false;
    model_.viewGroup = 0;
    checkViewList();
    if (!lastViewRows_.empty())
        checkPanel(view_.cardPanel, model_.stored, lastViewRows_.front(), false);
}

frmDeckbuilder& deckBuilder() {
    static frmDeckbuilder& deck = []() -> frmDeckbuilder& {
        fuzz::programFolder();
        platform::Application& app = platform::Application::get();
        app.setMessageBoxHost(&messages);
        app.setFileDialogHost(&dialog);
        return frmDeckbuilder::instance();
    }();
    return deck;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Input in(fuzz::bytes(data, size));
    Session session(deckBuilder(), fuzz::programFolder());
    session.start(in);
    for (int action = 0; action < kMostActions && !in.done(); ++action) session.act(in);
    return 0;
}
