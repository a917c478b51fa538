#!/usr/bin/env bash
# Runs the benchmarks behind the README's tables of figures and writes the
# tables into README.md, between its two bench-table marks.
#   scripts/bench-readme.sh [repetitions]   (default 5; each figure is the median)
# The model's benchmarks are in quel_bench, the real window's in
# quel_window_bench; the real window is measured offscreen and on a virtual
# display (Xvfb, which the script installs when it is missing).
set -euo pipefail
cd "$(dirname "$0")/.."

# Every benchmark sets up and tears down what it needs, so the repetitions of
# all figures and of their baselines run interleaved in a random order: a load
# on the machine falls on a figure and its baseline alike. Only the tables'
# benchmarks run (bench_readme.py names them).
run_benchmarks() {
    local binary="$1" part="$2"
    "build/bench/$binary" --benchmark_format=json --benchmark_repetitions="$repetitions" \
        --benchmark_enable_random_interleaving=true \
        --benchmark_filter="$(python3 scripts/bench_readme.py --filter "$part")"
}

# The real window on the display that QT_QPA_PLATFORM names: its benchmarks,
# then the peak memory of each state in a process of its own.
window_runs() {
    local display="$1"
    run_benchmarks quel_window_bench window >"$results/window-$display.json"
    for state in started loaded picture; do
        build/bench/quel_window_bench --peak-memory="$state" >"$results/peak-$state-$display.txt"
    done
}

# Called again by itself on the virtual display.
if [ "${1:-}" = "--window-runs" ]; then
    results="$3" repetitions="$4"
    window_runs "$2"
    exit
fi

repetitions="${1:-5}"
scripts/install-missing.sh python3 xvfb xauth
[ -f build/build.ninja ] || scripts/setup.sh
cmake --build build --target quel_bench quel_window_bench

results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT
run_benchmarks quel_bench model >"$results/model.json"
QT_QPA_PLATFORM=offscreen window_runs offscreen
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1200x24" \
    "$0" --window-runs xvfb "$results" "$repetitions"
python3 scripts/bench_readme.py "$results" README.md
echo "README.md: figures written"
