// The deck builder's figures done by a straightforward Qt program: the same
// catalogue read and transformed in plain code (plain_catalogue.h), its rows
// in a plain QListWidget (uniform row heights, the program's list font and
// size) in a window of its own, from the action to the end of the last
// paint. In quel_window_bench, beside the program's real window.

#include <benchmark/benchmark.h>

#include <QLabel>
#include <QListWidget>
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "deck_inputs.h"
#include "plain_catalogue.h"
#include "qt/appearance.h"
#include "real_program.h"

namespace {

constexpr int kNameField = 4;
constexpr int kNumberField = 0;
constexpr int kAlle = 0;
constexpr int kKreaturen = 3;

QStringList shown(const std::vector<std::string>& rows) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(rows.size()));
    for (const std::string& row : rows)
        list << QString::fromLatin1(row.data(), static_cast<qsizetype>(row.size()));
    return list;
}

std::vector<std::string> rowsOf(const std::vector<bench::PlainCard>& cards, int group) {
    std::vector<std::string> rows;
    rows.reserve(cards.size());
    for (const bench::PlainCard& card : cards)
        if (bench::plainInGroup(group, card.type)) rows.push_back(card.row);
    return rows;
}

// A window with a list widget and seven count labels, of the deck builder's size.
class PlainListWindow {
  public:
    PlainListWindow() {
        window_.resize(1000, 640);
        list = new QListWidget(&window_);
        list->setGeometry(8, 400, 897, 186);
        list->setUniformItemSizes(true);
        list->setFont(qtfront::toQFont({"Courier New", 8.25}));
        for (std::size_t i = 0; i < counts.size(); ++i) {
            counts[i] = new QLabel(&window_);
            counts[i]->setGeometry(8 + 40 * static_cast<int>(i), 8, 36, 16);
        }
    }
    void show() {
        bench::paintedAfter([this] { window_.show(); }, [this] { return &window_; });
    }
    void fill(const std::vector<std::string>& rows) {
        list->clear();
        list->addItems(shown(rows));
    }
    void showCounts(const std::array<int, 7>& perGroup) {
        for (std::size_t i = 0; i < counts.size(); ++i)
            counts[i]->setText(QString::number(perGroup[i]));
    }

    QListWidget* list;
    std::array<QLabel*, 7> counts{};

  private:
    QWidget window_;
};

// The catalogue read, its rows listed, the window shown and painted. The
// window is closed after each, untimed.
void BM_QtProgram_OpenCatalogueWindow(benchmark::State& state) {
    std::size_t rows = 0;
    for (auto _ : state) {
        auto window = std::make_unique<PlainListWindow>();
        window->fill(rowsOf(bench::readPlainCards(bench::deckCatalogueFile()), kAlle));
        window->show();
        state.PauseTiming();
        rows = static_cast<std::size_t>(window->list->count());
        window.reset();
        bench::paintedAfter([] {});
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_QtProgram_OpenCatalogueWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// A click on the name heading: the cards stably sorted by name, the list
// filled again and painted. Before each, untimed, the number order is back.
void BM_QtProgram_HeadingClickName(benchmark::State& state) {
    std::vector<bench::PlainCard> cards = bench::readPlainCards(bench::deckCatalogueFile());
    PlainListWindow window;
    window.fill(rowsOf(cards, kAlle));
    window.show();
    for (auto _ : state) {
        state.PauseTiming();
        bench::stableSortByField(cards, kNumberField);
        bench::paintedAfter([&] { window.fill(rowsOf(cards, kAlle)); });
        state.ResumeTiming();
        bench::paintedAfter([&] {
            bench::stableSortByField(cards, kNameField);
            window.fill(rowsOf(cards, kAlle));
        });
    }
}
BENCHMARK(BM_QtProgram_HeadingClickName)->Unit(benchmark::kMillisecond)->UseRealTime();

// A click on "Alle" after "Kreaturen" (untimed): the group's rows picked,
// the list filled again and painted.
void BM_QtProgram_GroupClickAlle(benchmark::State& state) {
    const std::vector<bench::PlainCard> cards = bench::readPlainCards(bench::deckCatalogueFile());
    PlainListWindow window;
    window.show();
    for (auto _ : state) {
        state.PauseTiming();
        bench::paintedAfter([&] { window.fill(rowsOf(cards, kKreaturen)); });
        state.ResumeTiming();
        bench::paintedAfter([&] { window.fill(rowsOf(cards, kAlle)); });
    }
}
BENCHMARK(BM_QtProgram_GroupClickAlle)->Unit(benchmark::kMillisecond)->UseRealTime();

// A card added to a deck of 5,000 entries (its row inserted in its sorted
// place) or removed (a row in the middle taken out), the counts shown again,
// until painted; the other step, untimed, puts the deck back.
void BM_QtProgram_DeckEdit(benchmark::State& state, bool add) {
    bench::PlainDeck deck(static_cast<int>(state.range(0)));
    PlainListWindow window;
    std::vector<std::string> rows;
    for (const bench::PlainDeck::Entry& entry : deck.rows) rows.push_back(entry.row);
    window.fill(rows);
    window.showCounts(deck.counts());
    window.show();
    const auto middle = static_cast<std::ptrdiff_t>(deck.rows.size() / 2);
    const bench::PlainDeck::Entry removed = deck.rows[static_cast<std::size_t>(middle)];
    const auto insert = [&](std::vector<bench::PlainDeck::Entry>::iterator at,
                            const bench::PlainDeck::Entry& entry) {
        window.list->insertItem(
            static_cast<int>(at - deck.rows.begin()),
            QString::fromLatin1(entry.row.data(), static_cast<qsizetype>(entry.row.size())));
        deck.rows.insert(at, entry);
        window.showCounts(deck.counts());
    };
    const auto erase = [&](std::vector<bench::PlainDeck::Entry>::iterator at) {
        delete window.list->takeItem(static_cast<int>(at - deck.rows.begin()));
        deck.rows.erase(at);
        window.showCounts(deck.counts());
    };
    for (auto _ : state) {
        if (add)
            bench::paintedAfter([&] { insert(deck.placeOfAdded(), deck.added); });
        else
            bench::paintedAfter([&] { erase(deck.rows.begin() + middle); });
        state.PauseTiming();
        if (add)
            bench::paintedAfter([&] { erase(deck.placeOfAdded() - 1); });
        else
            bench::paintedAfter([&] { insert(deck.rows.begin() + middle, removed); });
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_QtProgram_DeckEdit, add, true)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_QtProgram_DeckEdit, remove, false)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The detail view of the largest deck: the catalogue read again, the deck's
// rows listed in a new window, shown and painted; closed after each, untimed.
void BM_QtProgram_DetailInfo(benchmark::State& state) {
    const std::vector<std::string> ids =
        bench::deckEntryIds(bench::largestDeckFile(bench::deckCardLines()));
    for (auto _ : state) {
        auto window = std::make_unique<PlainListWindow>();
        window->fill(bench::readAgainAndListDeck(ids));
        window->show();
        state.PauseTiming();
        window.reset();
        bench::paintedAfter([] {});
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(ids.size());
}
BENCHMARK(BM_QtProgram_DetailInfo)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
