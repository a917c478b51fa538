"""Writes the README's table of figures from the results of scripts/bench-readme.sh.

Usage: bench_readme.py RESULTS_FOLDER README
       bench_readme.py --model-filter   (prints the --benchmark_filter of the
                                         model's benchmarks that the table shows)
RESULTS_FOLDER holds model-*.json and window.json (Google Benchmark; each
figure is the median of its repetitions) and peak-started.txt /
peak-loaded.txt / peak-picture.txt (quel_window_bench --peak-memory). The
table replaces what stands between the two bench-table marks of the README.
"""

import json
import pathlib
import re
import statistics
import sys

BEGIN = "<!-- bench-table:begin (written by scripts/bench-readme.sh) -->"
END = "<!-- bench-table:end -->"

# Each row: what, data, the measured benchmark and its baseline, what the
# baseline is, and where it was measured.
ROWS = [
    ("column sort by name (the sort of the catalogue's lines)", "2,000 cards",
     "BM_Sort2000_ColumnSort", "BM_Sort2000_NeighbourExchange",
     "neighbour-exchange sort, both lines split at every comparison", "model"),
    ("column sort by name (the sort of the catalogue's lines)", "32,767 cards",
     "BM_DeckBuilder_SortLinesOnly", "BM_Baseline_StableSortWholeLines",
     "copy and `std::stable_sort` of the whole lines", "model"),
    ("open the deck builder: read, transform, decode, fill the list", "32,767 cards, 7.4 MB",
     "BM_DeckBuilder_Open", "BM_Baseline_ReadCatalogueLines",
     "read the file's lines", "model"),
    ("load an adventure (\"Abenteuer &laden\") over one of the same size", "9,000 sections, 2.4 MB",
     "BM_Adventure_LoadCommand", "BM_Baseline_ReadTransformSplit",
     "read the bytes, cut the lines, transform each, split it at TAB into texts that are kept",
     "model"),
    ("save the adventure (\"Abenteuer &speichern\")", "9,000 sections, 2.4 MB",
     "BM_Adventure_SaveCommand", "BM_Baseline_JoinTransformWriteSynced",
     "join the texts at TAB, transform each line, write a new file beside, sync, rename",
     "model"),
    ("preview: 1,000 runs of a chain to its end (its last Weiter link is \"Ende\")",
     "the last 1,000 of 9,000 script sections",
     "BM_ScriptChain_ToItsEnd/9000", "BM_ScriptChain_ToItsEnd/1000",
     "the same chain, the last 1,000 of 1,000 sections", "model"),
    ("preview: 1,000 runs of a chain, stopped by its bound, until the windows have painted",
     "5,000 script sections",
     "BM_Chain1000_RealWindow", "BM_Chain1000_Model",
     "the same chain in the model", "real window (offscreen)"),
    ("click a catalogue row whose card picture is a photograph, until painted",
     "5000 x 5000 JPEG, 2.6 MB",
     "BM_DeckWindow_ClickRowWithLargePicture", "BM_Baseline_QtDecodeLargePicture",
     "a plain Qt decode of the same bytes (`QImage::fromData`)", "real window (offscreen)"),
]

# The benchmarks that quel_window_bench runs; quel_bench runs the others.
WINDOW_BENCHMARKS = {"BM_Chain1000_RealWindow", "BM_Chain1000_Model",
                     "BM_DeckWindow_ClickRowWithLargePicture", "BM_Baseline_QtDecodeLargePicture"}


def model_filter():
    """The benchmark filter that selects quel_bench's benchmarks of the table."""
    names = dict.fromkeys(name for row in ROWS for name in row[2:4]
                          if name not in WINDOW_BENCHMARKS)
    return "^(" + "|".join(re.escape(name) for name in names) + ")(/|$)"


def medians(paths):
    runs = {}
    for path in paths:
        for bench in json.loads(path.read_text())["benchmarks"]:
            if bench.get("run_type") != "iteration" or bench.get("error_occurred"):
                continue
            scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[bench["time_unit"]]
            # "/real_time" and "/iterations:2" name how it was run, not what.
            name = re.sub(r"/(real_time|iterations:\d+)", "", bench["run_name"])
            runs.setdefault(name, []).append(bench["real_time"] * scale)
    return {name: statistics.median(times) for name, times in runs.items()}


def shown_time(ms):
    if ms >= 1000:
        return f"{ms / 1000:.2f} s"
    if ms >= 10:
        return f"{ms:.0f} ms"
    if ms >= 1:
        return f"{ms:.1f} ms"
    return f"{ms:.2f} ms"


def shown_ratio(ratio):
    if ratio < 0.01:
        return f"1/{1 / ratio:,.0f}"
    return f"{ratio:.2f}×"


def values_of(path):
    return dict(line.split() for line in path.read_text().splitlines() if line.strip())


def peak(path):
    values = values_of(path)
    return int(values["peak_kB"]) / 1024, int(values["data_bytes"]) / 1e6


def picture_peak(path):
    values = values_of(path)
    return (int(values["click_peak_kB"]) / 1024, int(values["plain_decode_peak_kB"]) / 1024,
            int(values["decoded_kB"]) / 1024)


def table(results):
    times = medians(sorted(results.glob("model-*.json")) + [results / "window.json"])
    lines = [
        "| what | data | time | baseline in the same run | time ÷ baseline | measured in |",
        "|---|---|---|---|---|---|",
    ]
    for what, data, measured, baseline, baseline_text, where in ROWS:
        time, base = times[measured], times[baseline]
        lines.append(f"| {what} | {data} | {shown_time(time)} | {baseline_text}: "
                     f"{shown_time(base)} | {shown_ratio(time / base)} | {where} |")
    started, _ = peak(results / "peak-started.txt")
    loaded, data_mb = peak(results / "peak-loaded.txt")
    lines.append(
        "| peak memory of the program (VmHWM): the catalogue in the deck builder and the "
        "editor's six reward lists, the adventure in the editor | 32,767 cards and 9,000 "
        f"sections, {data_mb:.1f} MB of files | {loaded:.0f} MB | the program started on an "
        f"empty program folder: {started:.0f} MB | {shown_ratio(loaded / started)} "
        "| real window (offscreen) |")
    click, decode, decoded = picture_peak(results / "peak-picture.txt")
    lines.append(
        "| peak memory a click adds: the catalogue row whose card picture is the photograph "
        f"(the box shows 194 x 269 of it) | 5000 x 5000 JPEG, {decoded:.0f} MB decoded | "
        f"{click:.1f} MB | the peak a plain Qt decode of the same bytes adds: {decode:.0f} MB | "
        f"{shown_ratio(click / decode)} | real window (offscreen) |")
    load = times["BM_Adventure_LoadCommand"]
    load_base = times["BM_Baseline_ReadTransformSplit"]
    lines.append("")
    lines.append(f"The load reaches {load_base / load:.2f} of its baseline's speed "
                 "(baseline time divided by load time).")
    return "\n".join(lines)


def main():
    if sys.argv[1:] == ["--model-filter"]:
        print(model_filter())
        return
    results, readme = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    text = readme.read_text(encoding="utf-8")
    block = re.compile(re.escape(BEGIN) + ".*?" + re.escape(END), re.S)
    if not block.search(text):
        sys.exit(f"{readme}: the bench-table marks are missing")
    new = BEGIN + "\n" + table(results) + "\n" + END
    readme.write_text(block.sub(lambda _: new, text), encoding="utf-8")


if __name__ == "__main__":
    main()
