// Creating, deleting and renumbering one section of an adventure of 9,000
// sections through the editor's own operations, and opening the new-section
// dialog where its proposal has to walk past every section.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "adventure/frmAbenteuerbuilder.h"
#include "adventure/frmNeuerAbschnitt.h"
#include "bench_editor.h"
#include "common/sorted_rows.h"
#include "fresh_model.h"
#include "platform/forms/application.h"
#include "platform/text.h"

namespace {

using platform::operator""_cp;

constexpr int kSections = 9000;  // every four-digit number, 1000 to 9999
constexpr int kFirst = 1000;
const std::string kTouched = "5000";

// Says Yes to every question and counts the other boxes, which must not show.
class AnswerYes : public platform::MessageBoxHost {
  public:
    platform::MsgResult show(const platform::MessageBoxRequest& request) override {
        if (request.buttons == platform::MsgButtons::YesNo) return platform::MsgResult::Yes;
        ++messages;
        return platform::MsgResult::OK;
    }
    int messages = 0;
};

AnswerYes& hosts() {
    static AnswerYes made;
    platform::Application::get().setMessageBoxHost(&made);
    return made;
}

std::string story(int number) {
    return "Abschnitt " + std::to_string(number) +
           ": Der Weg führt weiter durch den Düsterwald, vorbei an moosigen Steinen.\r\n"
           "Was tust du?"_cp;
}

// The sections 1000 to 999 + count in the editor, in number order.
frmAbenteuerbuilder& editorWith(int count) {
    hosts().messages = 0;
    std::vector<typAbschnitt> sections(count);
    for (int index = 0; index < count; ++index) {
        typAbschnitt& s = sections[index];
        s.Nummer = kFirst + index;
        s.Story = story(s.Nummer);
        s.Ueberschrift = "Kapitel " + std::to_string(index / 20);
        s.Kommentar = "Messung " + std::to_string(index);
        s.ZielA = std::to_string(kFirst + (index + 1) % count);
        s.ZielWeiter = "0";
    }
    bench::putSectionsIntoEditor(std::move(sections));
    return frmAbenteuerbuilder::instance();
}

void selectSection(frmAbenteuerbuilder& editor, const std::string& number) {
    const int row = lastRowWhere(editor.lstKnoten, [&](const platform::ItemList::RowView& r) {
        return r.text.compare(0, 4, number) == 0;
    });
    editor.lstKnoten.setListIndex(row);
}

void deleteSection(frmAbenteuerbuilder& editor, const std::string& number) {
    selectSection(editor, number);
    editor.cmdAbschnittLoeschen_Click();
}

void createSection(frmAbenteuerbuilder& editor, const std::string& number) {
    editor.fctNeuerAbschnitt(number, "Kapitel neu", "neu", story(5000));
}

void finish(benchmark::State& state, const frmAbenteuerbuilder& editor, int expectedCount) {
    if (hosts().messages) state.SkipWithError("a message box was shown");
    if (editor.intAnzahlAbschnitte != expectedCount) state.SkipWithError("wrong section count");
    state.counters["sections"] = editor.intAnzahlAbschnitte;
}

// Creates the 9,000th section; the one it replaces is deleted untimed.
void BM_Section_Create(benchmark::State& state) {
    const bench::FreshModel model;
    frmAbenteuerbuilder& editor = editorWith(kSections);
    for (auto _ : state) {
        state.PauseTiming();
        deleteSection(editor, kTouched);
        state.ResumeTiming();
        createSection(editor, kTouched);
    }
    finish(state, editor, kSections);
}
BENCHMARK(BM_Section_Create)->Unit(benchmark::kMillisecond);

// Deletes one of 9,000 sections after its row was selected; it is created again untimed.
void BM_Section_Delete(benchmark::State& state) {
    const bench::FreshModel model;
    frmAbenteuerbuilder& editor = editorWith(kSections);
    for (auto _ : state) {
        state.PauseTiming();
        selectSection(editor, kTouched);
        state.ResumeTiming();
        editor.cmdAbschnittLoeschen_Click();
        state.PauseTiming();
        createSection(editor, kTouched);
        state.ResumeTiming();
    }
    finish(state, editor, kSections);
}
BENCHMARK(BM_Section_Delete)->Unit(benchmark::kMillisecond);

// Leaves the number field of a section among 9,000: the number unchanged
// (every number is in use), which still rebuilds every row.
void BM_Section_RenumberUnchanged(benchmark::State& state) {
    const bench::FreshModel model;
    frmAbenteuerbuilder& editor = editorWith(kSections);
    selectSection(editor, kTouched);
    for (auto _ : state) editor.txtNummer_LostFocus();
    finish(state, editor, kSections);
}
BENCHMARK(BM_Section_RenumberUnchanged)->Unit(benchmark::kMillisecond);

// Moves a section back and forth between two numbers, among 8,999 sections.
void BM_Section_RenumberToAFreeNumber(benchmark::State& state) {
    const bench::FreshModel model;
    frmAbenteuerbuilder& editor = editorWith(kSections - 1);
    selectSection(editor, kTouched);
    const std::string numbers[] = {"9999", kTouched};
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editor.txtNummer.setText(numbers[turn++ % 2]);
        state.ResumeTiming();
        editor.txtNummer_LostFocus();
    }
    finish(state, editor, kSections - 1);
}
BENCHMARK(BM_Section_RenumberToAFreeNumber)->Unit(benchmark::kMillisecond);

// Opens the new-section dialog on the first of 8,999 sections numbered without
// a gap: the proposal walks past all of them, and the heading list is filled.
void BM_NewSectionDialog_Open(benchmark::State& state) {
    const bench::FreshModel model;
    frmAbenteuerbuilder& editor = editorWith(kSections - 1);
    frmNeuerAbschnitt& dialog = frmNeuerAbschnitt::instance();
    selectSection(editor, std::to_string(kFirst));
    for (auto _ : state) {
        dialog.load();
        state.PauseTiming();
        if (dialog.txtNummer.text() != "9999") state.SkipWithError("wrong proposal");
        dialog.unload();
        state.ResumeTiming();
    }
    finish(state, editor, kSections - 1);
}
BENCHMARK(BM_NewSectionDialog_Open)->Unit(benchmark::kMillisecond);

}  // namespace
