// Script sections that lead on without a choice, played in the preview: an
// adventure of 5,000 script sections, each leading to the next, alternately
// by an assignment story and its Weiter link or by a condition that holds.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "adventure/frmAbenteuerbuilder.h"
#include "adventure/section_rows.h"
#include "adventure/sorted_rows.h"
#include "counted_messages.h"
#include "platform/forms/application.h"
#include "preview/frmStati.h"
#include "preview/frmVorschau.h"

namespace {

constexpr int kSections = 5000;
constexpr int kFirst = 1000;
// The runs of one chain before the preview stops it.
constexpr int kBound = 1000;

bench::CountedMessages& messages() {
    static bench::CountedMessages host;
    platform::Application::get().setMessageBoxHost(&host);
    return host;
}

typAbschnitt chainSection(int index) {
    typAbschnitt s;
    s.Nummer = kFirst + index;
    s.Flag = "1";
    const bool last = index == kSections - 1;
    const std::string next = last ? "Ende" : std::to_string(s.Nummer + 1);
    if (index % 2 == 0 || last) {
        s.Story = "schritt = true;\r\nzaehler = " + std::to_string(index);
        s.ZielWeiter = next;
    } else {
        s.Story = "and schritt = true, tor = false then " + next + ";\r\n";
        s.ZielWeiter = "0";
    }
    s.Script = "def tor = false";
    s.Ueberschrift = "Gang " + std::to_string(index);
    s.Kommentar = "Kette";
    return s;
}

// The chain in the editor, the preview open on it.
frmVorschau& previewOnChain() {
    messages();
    frmAbenteuerbuilder& editor = frmAbenteuerbuilder::instance();
    if (editor.intAnzahlAbschnitte != kSections) {
        editor.load();
        std::vector<typAbschnitt> sections;
        std::vector<ListRow> rows;
        for (int index = 0; index < kSections; ++index) {
            sections.push_back(chainSection(index));
            const typAbschnitt& s = sections.back();
            rows.push_back(ListRow{createdRow(std::to_string(s.Nummer), s.Kommentar, s.Story)});
        }
        sortInListOrder(rows);
        editor.lstKnoten.setRows(rows);
        editor.arrAbschnitte = std::move(sections);
        editor.intAnzahlAbschnitte = kSections;
        editor.subFuelleZiele();
    }
    frmVorschau& preview = frmVorschau::instance();
    preview.load();
    return preview;
}

// Selects the section (its row index is its place in the chain) with an empty
// status list, then runs its chain.
void runChainFrom(benchmark::State& state, int firstIndex, int expectedLastIndex,
                  int expectedMessages) {
    frmVorschau& preview = previewOnChain();
    frmAbenteuerbuilder& editor = frmAbenteuerbuilder::instance();
    const int before = messages().shown;
    for (auto _ : state) {
        state.PauseTiming();
        frmStati::instance().lstStatis.clear();
        editor.lstKnoten.setListIndex(firstIndex);
        state.ResumeTiming();
        preview.subBehandleScript();
    }
    const auto iterations = static_cast<int>(state.iterations());
    if (messages().shown - before != expectedMessages * iterations)
        state.SkipWithError("wrong number of message boxes");
    if (editor.lstKnoten.listIndex() != expectedLastIndex)
        state.SkipWithError("the chain stopped at the wrong section");
    state.counters["runs"] = expectedLastIndex - firstIndex + (expectedMessages ? 0 : 1);
}

// From the first of 5,000 sections: 1,000 runs, then the preview stops the
// chain with its message.
void BM_ScriptChain_ToTheBound(benchmark::State& state) {
    runChainFrom(state, 0, kBound, 1);
}
BENCHMARK(BM_ScriptChain_ToTheBound)->Unit(benchmark::kMillisecond);

// From the 1,000th section before the end: 1,000 runs up to the last
// section, whose Weiter link is "Ende".
void BM_ScriptChain_ToItsEnd(benchmark::State& state) {
    runChainFrom(state, kSections - kBound, kSections - 1, 0);
}
BENCHMARK(BM_ScriptChain_ToItsEnd)->Unit(benchmark::kMillisecond);

}  // namespace
