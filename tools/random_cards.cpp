/*
 * Generates any number of random cards for large catalogue tests. CardDice wraps one Mersenne
 * Twister engine that is seeded once, and randomCards draws every field of every card from it in a
 * fixed order. The same seed and count therefore repeat the same draws, while moving or adding a
 * draw changes every later card. The word lists are built once on first use and supply the names,
 * rule texts and descriptions.
 */
#include "tools/random_cards.h"

#include <random>
#include <string>

#include "platform/text.h"

namespace demo {

using platform::operator""_cp;

namespace {

class CardDice {
  public:
    explicit CardDice(std::uint32_t seed) : engine_(seed) {}

    int between(int lowest, int highest) {
        // Needs highest >= lowest; between(1, 6) takes the engine value modulo 6 and adds 1.
        return lowest +
               static_cast<int>(engine_() % static_cast<std::uint32_t>(highest - lowest + 1));
    }
    const std::string& pick(const std::vector<std::string>& words) {
        // Needs a non-empty list.
        return words[static_cast<std::size_t>(between(0, static_cast<int>(words.size()) - 1))];
    }
    // chance(20) is true for rolls 1 to 20 out of 100.
    bool chance(int percent) { return between(1, 100) <= percent; }

  private:
    std::mt19937 engine_;
};

const std::vector<std::string>& namePrefixes() {
    static const std::vector<std::string> words = {
        "Glut"_cp,   "Quell"_cp, "Stein"_cp,  "Nebel"_cp,  "Schatten"_cp, "Sturm"_cp,
        "Dorn"_cp,   "Eis"_cp,   "Moor"_cp,   "Sonnen"_cp, "Nacht"_cp,    "Fluß"_cp,
        "Gräber"_cp, "Weiß"_cp,  "Düster"_cp, "Kupfer"_cp, "Riff"_cp,     "Asche"_cp,
    };
    return words;
}

const std::vector<std::string>& nameSuffixes() {
    static const std::vector<std::string> words = {
        "drache"_cp, "geist"_cp,   "wächter"_cp, "läufer"_cp, "krähe"_cp,   "bär"_cp,
        "ranke"_cp,  "schlund"_cp, "funke"_cp,   "hexe"_cp,   "ritter"_cp,  "käfer"_cp,
        "klinge"_cp, "segen"_cp,   "fluch"_cp,   "trank"_cp,  "aurikel"_cp, "elementar"_cp,
    };
    return words;
}

const std::vector<std::string>& epithets() {
    static const std::vector<std::string> words = {
        ""_cp, ""_cp, " der Alte"_cp, " aus der Tiefe"_cp, " vom Grenzfluß"_cp, " des Nordens"_cp,
    };
    return words;
}

const std::vector<std::string>& sentences() {
    static const std::vector<std::string> words = {
        "Ziehe eine Karte."_cp,
        "Füge einem Wesen 2 Schaden zu."_cp,
        "Dein Held heilt 1 Schaden."_cp,
        "Kostet 1 Gold weniger, wenn du einen Helden im Spiel hast."_cp,
        "Kann nicht von fliegenden Wesen geblockt werden."_cp,
        "Erhält +1 auf alle Werte, solange eine Quelle im Spiel ist."_cp,
        "Dein Gegner wirft eine zufällige Karte ab."_cp,
        "Kehrt am Ende des Zuges auf die Hand zurück."_cp,
    };
    return words;
}

const std::vector<std::string>& descriptions() {
    static const std::vector<std::string> words = {
        "Aus den Quellen von Quelmark."_cp,
        "Niemand weiß, woher es kam."_cp,
        "Alt wie die Berge."_cp,
        "Geboren im stygischen Dunkel."_cp,
        "Es lauert am Ufer."_cp,
        "Ein Geschenk der Ahnen."_cp,
    };
    return words;
}

// Kinds as the card groups use them: heroes, creatures, everything else.
int kindFor(int type, CardDice& dice) {
    if (type <= 2) {
        static const int heroKinds[] = {1, 2, 3, 20};
        // Types 1 and 2 draw one of these four kinds.
        return heroKinds[dice.between(0, 3)];
    }
    if (type == 13 || type == 14) return dice.between(4, 19);
    // Other types get kind 0 nine times in ten, and otherwise any kind from 0 to 20.
    return dice.chance(90) ? 0 : dice.between(0, 20);
}

}  // namespace

std::vector<Card> randomCards(int count, std::uint32_t seed) {
    CardDice dice(seed);
    std::vector<Card> cards;
    // A negative count reserves nothing, and the loop does not run.
    cards.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) {
        Card card;
        // Numbers run from 1000 to 9999 and then repeat: card 9000 gets 1000 again, like card 0.
        card.number = 1000 + i % 9000;
        card.type = dice.between(1, 16);
        card.rarity = dice.between(1, 8);
        // Types 1 and 2 get at most one copy and, below, no gold.
        card.maxCount = card.type <= 2 ? 1 : dice.between(1, 8);
        card.name = dice.pick(namePrefixes()) + dice.pick(nameSuffixes()) + dice.pick(epithets());
        card.kind = kindFor(card.type, dice);
        card.gold = card.type <= 2 ? 0 : dice.between(1, 12);
        card.description = dice.pick(descriptions());
        card.first = {dice.between(1, 6), dice.between(1, 6)};
        card.second = {dice.between(1, 12), dice.between(1, 3)};
        card.third = {dice.between(1, 12), dice.between(1, 3)};
        card.gfValue = dice.between(1, 7);
        card.gfText = dice.pick(sentences()) + " " + dice.pick(sentences());
        // About half the cards get an sf value from 1 to 9, and only those cards also get an sf
        // text.
        card.sfValue = dice.chance(50) ? dice.between(1, 9) : 0;
        if (card.sfValue > 0) card.sfText = dice.pick(sentences());
        if (dice.chance(20)) card.sfTextMore = dice.pick(sentences());
        // About two cards in five get a quoted description as their special text.
        if (dice.chance(40)) card.special = "„"_cp + dice.pick(descriptions()) + "“"_cp;
        cards.push_back(std::move(card));
    }
    return cards;
}

}  // namespace demo
