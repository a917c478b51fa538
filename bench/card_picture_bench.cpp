// A click on a catalogue row whose card picture is a photograph of 5000 x 5000
// pixels, in the real window (offscreen unless QT_QPA_PLATFORM names another
// platform), from the click until the window has painted the card, beside a
// plain Qt decode of the same file. Each benchmark starts the program afresh.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QListView>
#include <QMouseEvent>
#include <memory>

#include "counted_messages.h"
#include "deck/deck_artwork.h"
#include "deck/frmDeckbuilder.h"
#include "deck_inputs.h"
#include "large_picture.h"
#include "platform/forms/application.h"
#include "qt/qt_front_end.h"
#include "shell/frmMain.h"

namespace {

void settle() {
    for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
}

// A fresh program with the deck builder open on 32,767 cards, the photograph
// the picture of its first two rows' cards.
struct PictureProgram {
    PictureProgram() {
        bench::useDeckProgramFolder();
        platform::Application& app = platform::Application::get();
        app.setMessageBoxHost(&messages);
        startProgram();
        app.runUserEvent([] { frmDeckbuilder::instance().show(); });
        settle();
        pictures = std::make_unique<bench::LargeCardPictures>(builder, 2);
        list = qobject_cast<QListView*>(frontEnd->widgetOf(builder.lstKartenliste));
        panel = frontEnd->widgetOf(builder.cardPanel.picKarte);
    }
    ~PictureProgram() {
        pictures.reset();
        frontEnd.reset();
        settle();
        platform::Application::reset();
    }

    // A mouse click on the row, then the window's paint.
    void clickRow(int row) {
        const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &event);
        }
        QCoreApplication::processEvents();
        panel->repaint();
    }

    // Starts the program anew before the members below take its windows.
    struct FreshStart {
        FreshStart() { platform::Application::reset(); }
    } freshStart;
    std::unique_ptr<QtFrontEnd> frontEnd = std::make_unique<QtFrontEnd>();
    bench::CountedMessages messages;
    frmDeckbuilder& builder = frmDeckbuilder::instance();
    std::unique_ptr<bench::LargeCardPictures> pictures;
    QListView* list = nullptr;
    QWidget* panel = nullptr;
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
        program.messages.shown != 0)
        state.SkipWithError("the click did not show the card's picture");
}
BENCHMARK(BM_DeckWindow_ClickRowWithLargePicture)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
