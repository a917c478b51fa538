"""Writes the README's tables of figures from the results of scripts/bench-readme.sh.

Usage: bench_readme.py RESULTS_FOLDER README
       bench_readme.py --filter model|window   (prints the --benchmark_filter
                                               of that binary's benchmarks
                                               that the tables show)
RESULTS_FOLDER holds model.json (quel_bench), window-offscreen.json and, when
Xvfb was there, window-xvfb.json (quel_window_bench), each with repetitions
whose median is the figure, and peak-<state>-<display>.txt for the states
started, loaded and picture (quel_window_bench --peak-memory). The tables
replace what stands between the two bench-table marks of the README.
"""

import json
import pathlib
import re
import statistics
import sys

BEGIN = "<!-- bench-table:begin (written by scripts/bench-readme.sh) -->"
END = "<!-- bench-table:end -->"

DISPLAYS = ("offscreen", "xvfb")

# What the user waits for, in the real window (quel_window_bench): what the
# user does, the data, the benchmark, then the physical limit (what it is,
# its benchmark) and the plain Qt program doing the same (its benchmark);
# None where there is none.
WAITS = [
    ("1,000-jump script chain in the preview, until the windows have painted",
     "5,000 script sections", "BM_Chain1000_RealWindow",
     ("the same chain in the model", "BM_Chain1000_Model"), None),
    ("click on the heading \"Name\"", "32,767 cards", "BM_DeckWindow_HeadingClickName",
     ("stable sort of the lines by the name field", "BM_Limit_StableSortLinesByName"),
     "BM_QtProgram_HeadingClickName"),
    ("click on the group option \"Alle\" (from \"Kreaturen\")", "32,767 cards",
     "BM_DeckWindow_GroupSwitchToAlle",
     ("the group's rows picked from the decoded cards and copied into a new list",
      "BM_Limit_PickGroupRows/0"),
     "BM_QtProgram_GroupClickAlle"),
    ("\"&Deck Generator\" to a painted window", "32,767 cards, 7.4 MB",
     "BM_DeckWindow_OpenFromMenu",
     ("read + ROT13 + split of the same file", "BM_Limit_ReadTransformSplitCatalogue"),
     "BM_QtProgram_OpenCatalogueWindow"),
    ("add a card (\"Karte in aktuelles Deck aufnehmen\")", "deck of 5,000, 32,767 cards",
     "BM_DeckWindow_AddCard",
     ("sorted list insert + counts", "BM_Limit_DeckEdit/add/5000"),
     "BM_QtProgram_DeckEdit/add/5000"),
    ("remove a card (\"Karte aus Deck entfernen\")", "deck of 5,000, 32,767 cards",
     "BM_DeckWindow_RemoveCard",
     ("sorted list erase + counts", "BM_Limit_DeckEdit/remove/5000"),
     "BM_QtProgram_DeckEdit/remove/5000"),
    ("\"Deck Detailinfo\" to a painted view", "deck of 32,767, 32,767 cards",
     "BM_DeckWindow_DetailInfo",
     ("read again + list of the deck's rows", "BM_Limit_ReadAgainListDeck"),
     "BM_QtProgram_DetailInfo"),
    ("start to a painted main window (a process started)", "empty program folder",
     "BM_Start_ProgramToPaintedWindow", None, "BM_QtProgram_StartPlainMainWindow"),
    ("start to a painted main window (a process started)", "32,767 cards",
     "BM_Start_ProgramWithCatalogueToPaintedWindow", None, "BM_QtProgram_StartPlainMainWindow"),
    ("click on a catalogue row whose card picture is a photograph, until painted",
     "5000 x 5000 JPEG, 2.6 MB", "BM_DeckWindow_ClickRowWithLargePicture",
     ("a Qt decode of the same bytes (`QImage::fromData`)", "BM_Baseline_QtDecodeLargePicture"),
     None),
]

# The model (quel_bench): what, data, the benchmark, what the baseline is, its benchmark.
MODEL = [
    ("open the deck builder: read, transform, decode, fill the list", "32,767 cards, 7.4 MB",
     "BM_DeckBuilder_Open",
     "read + ROT13 + split of the same file", "BM_Limit_ReadTransformSplitCatalogue"),
    ("click on the heading \"Name\": sort, list rebuilt", "32,767 cards",
     "BM_DeckBuilder_SortByName",
     "stable sort of the lines by the name field", "BM_Limit_StableSortLinesByName"),
    ("click on the group option \"Alle\": list rebuilt", "32,767 cards",
     "BM_DeckBuilder_GroupSwitch/0",
     "the group's rows picked from the decoded cards and copied into a new list",
     "BM_Limit_PickGroupRows/0"),
    ("\"Deck Detailinfo\": the view loaded", "deck of 32,767, 32,767 cards",
     "BM_DeckDetail_Open/32767",
     "read again + list of the deck's rows", "BM_Limit_ReadAgainListDeck"),
    ("the editor opens: its six reward lists offer every card", "32,767 cards",
     "BM_Editor_OpenWithCatalogue",
     "read + ROT13 + split, names sorted once in the list order", "BM_Limit_SortedRewardRows"),
    ("load an adventure (\"Abenteuer &laden\") over one of the same size",
     "9,000 sections, 2.4 MB", "BM_Adventure_LoadCommand",
     "read the bytes, cut the lines, transform each, split it at TAB into texts that are kept",
     "BM_Baseline_ReadTransformSplit"),
    ("save the adventure (\"Abenteuer &speichern\")", "9,000 sections, 2.4 MB",
     "BM_Adventure_SaveCommand",
     "join the texts at TAB, transform each line, write a new file beside, sync, rename",
     "BM_Baseline_JoinTransformWriteSynced"),
    ("preview: 1,000 runs of a chain to its end (its last Weiter link is \"Ende\")",
     "the last 1,000 of 9,000 script sections", "BM_ScriptChain_ToItsEnd/9000",
     "the same chain, the last 1,000 of 1,000 sections", "BM_ScriptChain_ToItsEnd/1000"),
]

# The note on the sort the program does not use (quel_bench).
NEIGHBOUR_EXCHANGE = ("BM_Sort2000_NeighbourExchange", "BM_Sort2000_ColumnSort")


def benchmarks(part):
    if part == "model":
        names = [name for row in MODEL for name in (row[2], row[4])] + list(NEIGHBOUR_EXCHANGE)
    else:
        names = []
        for _, _, measured, limit, qt in WAITS:
            names += [measured] + ([limit[1]] if limit else []) + ([qt] if qt else [])
    return list(dict.fromkeys(names))


def benchmark_filter(part):
    return "^(" + "|".join(re.escape(name) for name in benchmarks(part)) + ")(/|$)"


def medians(path):
    if not path.exists():
        return {}
    runs = {}
    for bench in json.loads(path.read_text())["benchmarks"]:
        if bench.get("run_type") != "iteration" or bench.get("error_occurred"):
            continue
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[bench["time_unit"]]
        # "/real_time" and "/iterations:2" name how it was run, not what.
        name = re.sub(r"/(real_time|iterations:\d+)", "", bench["run_name"])
        runs.setdefault(name, []).append(bench["real_time"] * scale)
    return {name: statistics.median(times) for name, times in runs.items()}


def shown_time(ms):
    if ms is None:
        return "–"
    if ms >= 1000:
        return f"{ms / 1000:.2f} s"
    if ms >= 10:
        return f"{ms:.0f} ms"
    if ms >= 1:
        return f"{ms:.1f} ms"
    return f"{ms:.2f} ms"


def shown_ratio(ratio):
    if ratio is None:
        return "–"
    if ratio < 0.01:
        return f"1/{1 / ratio:,.0f}"
    return f"{ratio:.2f}×"


def ratio(time, base):
    return time / base if time is not None and base else None


def per_display(values, show):
    """'offscreen / Xvfb', or the offscreen value alone when Xvfb did not run."""
    shown = [show(value) for value in values]
    return shown[0] if len(shown) == 1 else " / ".join(shown)


def values_of(path):
    return dict(line.split() for line in path.read_text().splitlines() if line.strip())


def waits_table(results, displays):
    times = [medians(results / f"window-{display}.json") for display in displays]
    lines = [
        "| what the user does | data | real window | physical limit in the same run | "
        "÷ limit | plain Qt program in the same run | ÷ Qt program |",
        "|---|---|---|---|---|---|---|",
    ]
    for what, data, measured, limit, qt in WAITS:
        real = [t.get(measured) for t in times]
        limit_cell = limit_ratio = qt_cell = qt_ratio = "–"
        if limit:
            base = [t.get(limit[1]) for t in times]
            limit_cell = f"{limit[0]}: {per_display(base, shown_time)}"
            limit_ratio = per_display([ratio(r, b) for r, b in zip(real, base)], shown_ratio)
        if qt:
            base = [t.get(qt) for t in times]
            qt_cell = per_display(base, shown_time)
            qt_ratio = per_display([ratio(r, b) for r, b in zip(real, base)], shown_ratio)
        lines.append(f"| {what} | {data} | {per_display(real, shown_time)} | {limit_cell} | "
                     f"{limit_ratio} | {qt_cell} | {qt_ratio} |")
    peaks = [(values_of(results / f"peak-started-{display}.txt"),
              values_of(results / f"peak-loaded-{display}.txt")) for display in displays]
    started = [int(s["peak_kB"]) / 1024 for s, _ in peaks]
    loaded = [int(l["peak_kB"]) / 1024 for _, l in peaks]
    data_bytes = int(peaks[0][1]["data_bytes"])
    per_byte = [(l - s) * 1024 * 1024 / data_bytes for s, l in zip(started, loaded)]
    lines.append(
        "| peak memory (VmHWM): the catalogue in the deck builder and the editor's six reward "
        "lists, the adventure in the editor | 32,767 cards and 9,000 sections, "
        f"{data_bytes / 1e6:.1f} MB of files | {per_display(loaded, lambda v: f'{v:.0f} MB')} | "
        f"the program started on an empty program folder: "
        f"{per_display(started, lambda v: f'{v:.0f} MB')} | "
        f"{per_display(per_byte, lambda v: f'{v:.1f} bytes per byte on disk')} | – | – |")
    pictures = [values_of(results / f"peak-picture-{display}.txt") for display in displays]
    click = [int(p["click_peak_kB"]) / 1024 for p in pictures]
    decode = [int(p["plain_decode_peak_kB"]) / 1024 for p in pictures]
    decoded = int(pictures[0]["decoded_kB"]) / 1024
    lines.append(
        "| peak memory a click adds: the catalogue row whose card picture is the photograph "
        f"(the box shows 194 x 269 of it) | 5000 x 5000 JPEG, {decoded:.0f} MB decoded | "
        f"{per_display(click, lambda v: f'{v:.1f} MB')} | the peak a plain Qt decode of the "
        f"same bytes adds: {per_display(decode, lambda v: f'{v:.0f} MB')} | "
        f"{per_display([c / d for c, d in zip(click, decode)], shown_ratio)} | – | – |")
    return lines


def model_table(results):
    times = medians(results / "model.json")
    lines = [
        "| what (model, no window) | data | time | baseline in the same run | "
        "time ÷ baseline |",
        "|---|---|---|---|---|",
    ]
    for what, data, measured, baseline_text, baseline in MODEL:
        time, base = times.get(measured), times.get(baseline)
        lines.append(f"| {what} | {data} | {shown_time(time)} | {baseline_text}: "
                     f"{shown_time(base)} | {shown_ratio(ratio(time, base))} |")
    naive, keyed = (times.get(name) for name in NEIGHBOUR_EXCHANGE)
    lines.append("")
    lines.append(
        "Not used by the program, for the record: a neighbour-exchange sort of 2,000 card lines "
        f"that splits both lines at every comparison takes {shown_time(naive)}; the keyed "
        f"stable sort the program uses takes {shown_time(keyed)} for the same lines.")
    return lines


def tables(results):
    displays = [d for d in DISPLAYS if (results / f"window-{d}.json").exists()]
    shown = " / ".join({"offscreen": "offscreen", "xvfb": "Xvfb"}[d] for d in displays)
    lines = [f"What the user waits for, from the input event to the end of the last paint, "
             f"in the real window ({shown}); each ratio is taken within the run of its display:",
             ""]
    lines += waits_table(results, displays)
    lines += ["", "The model alone, beside plain code doing the same in the same run:", ""]
    lines += model_table(results)
    return "\n".join(lines)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--filter":
        print(benchmark_filter(sys.argv[2]))
        return
    results, readme = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    text = readme.read_text(encoding="utf-8")
    block = re.compile(re.escape(BEGIN) + ".*?" + re.escape(END), re.S)
    if not block.search(text):
        sys.exit(f"{readme}: the bench-table marks are missing")
    new = BEGIN + "\n" + tables(results) + "\n" + END
    readme.write_text(block.sub(lambda _: new, text), encoding="utf-8")


if __name__ == "__main__":
    main()
