// The real window: a multi-line text box shows a story of one line of 1 MB or
// 10 MB and takes a typed key, beside a story of the same size in lines of 80
// characters (what the widget costs for that much text anyway). Runs offscreen
// unless QT_QPA_PLATFORM names another platform; each benchmark with a fresh
// forms model and a Qt front end of its own.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <string>

#include "platform/forms/application.h"
#include "platform/forms/controls.h"
#include "real_program.h"

namespace {

class BenchStoryForm : public platform::GlobalForm<BenchStoryForm> {
  public:
    BenchStoryForm() : GlobalForm("BenchStoryForm") {
        setKind(platform::FormKind::TopLevel);
        setClientSize(7500, 4500);
        txtStory.place(0, 0, 7500, 4500);
        txtStory.setMultiLine(true);
        txtStory.setScrollBars(platform::ScrollBars::Vertical);
    }
    platform::TextBox txtStory{*this, "txtStory"};
};

// A story of `bytes` letters; with `lineBytes`, in lines of that many.
std::string storyOf(std::size_t bytes, std::size_t lineBytes) {
    std::string story(bytes, 'x');
    for (std::size_t i = lineBytes; lineBytes > 0 && i + 1 < story.size(); i += lineBytes) {
        story[i - 1] = '\r';
        story[i] = '\n';
    }
    return story;
}

void showAndType(benchmark::State& state, std::size_t lineBytes) {
    bench::RealProgram program(false);
    BenchStoryForm& form = BenchStoryForm::instance();
    bench::asUser([&form] { form.show(); });
    QPlainTextEdit& box = *program.widget<QPlainTextEdit>(form.txtStory);
    const auto bytes = static_cast<std::size_t>(state.range(0));
    const std::string story = storyOf(bytes, lineBytes);
    platform::TextBox& model = form.txtStory;
    for (auto _ : state) {
        model.setText("");
        box.repaint();
        model.setText(story);
        box.repaint();
        box.setFocus();
        box.moveCursor(QTextCursor::End);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(&box, &key);
        box.repaint();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_TextBox_OneUnbrokenLine(benchmark::State& state) {
    showAndType(state, 0);
}
BENCHMARK(BM_TextBox_OneUnbrokenLine)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_TextBox_SameSizeInLines(benchmark::State& state) {
    showAndType(state, 80);
}
BENCHMARK(BM_TextBox_SameSizeInLines)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
