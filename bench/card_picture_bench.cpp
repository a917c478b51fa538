// A click on a catalogue row whose card picture is a photograph of 5000 x 5000
// pixels, in the real window (offscreen unless QT_QPA_PLATFORM names another
// platform), from the click until the window has painted the card, beside a
// plain Qt decode of the same file. Each benchmark starts the program afresh.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QListView>

#include "deck/deck_artwork.h"
#include "deck_window.h"
#include "large_picture.h"
#include "real_program.h"

namespace {

// The deck builder open on 32,767 cards, the photograph the picture of its
// first two rows' cards.
struct PictureProgram {
    PictureProgram() : pictures(builder, 2), list(deck.catalogueList()) {}

    // A mouse click on the row, until painted.
    void clickRow(int row) const {
        bench::clickAndPaint(list->viewport(), {},
                             list->visualRect(list->model()->index(row, 0)).center());
    }

    bench::DeckWindow deck;
    frmDeckbuilder& builder = bench::DeckWindow::builder();
    bench::LargeCardPictures pictures;
    QListView* list;
};

void BM_Baseline_QtDecodeLargePicture(benchmark::State& state) {
    const QByteArray& bytes = bench::largePictureFile();
    for (auto _ : state) benchmark::DoNotOptimize(QImage::fromData(bytes));
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK(BM_Baseline_QtDecodeLargePicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first and the second row in turn: the card's texts and its picture.
void BM_DeckWindow_ClickRowWithLargePicture(benchmark::State& state) {
    PictureProgram program;
    int row = 0;
    for (auto _ : state) {
        row = 1 - row;
        program.clickRow(row);
    }
    if (program.builder.lstKartenliste.listIndex() != row ||
        program.builder.cardPanel.picKarte.picture() == cardBackPicture() ||
        program.deck.program.messages.shown != 0)
        state.SkipWithError("the click did not show the card's picture");
}
BENCHMARK(BM_DeckWindow_ClickRowWithLargePicture)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
