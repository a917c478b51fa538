#!/usr/bin/env bash
# Runs the benchmarks behind the README's table of figures side by side and
# writes the table into README.md, between its two bench-table marks.
#   scripts/bench-readme.sh [repetitions]   (default 5; each figure is the median)
# The model's benchmarks and the real window's chain and peak memory live in
# two binaries (quel_bench, quel_window_bench): this script runs both.
set -euo pipefail
cd "$(dirname "$0")/.."
repetitions="${1:-5}"

scripts/install-missing.sh python3
[ -f build/build.ninja ] || scripts/setup.sh
cmake --build build --target quel_bench quel_window_bench

results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT
# The model's benchmarks share the program's windows and run in their order:
# the binary runs once per repetition, so a figure and its baseline are
# measured seconds apart in each pass. The real window's benchmarks start the
# program afresh each, and their repetitions are interleaved. Either way a load
# on the machine falls on a figure and its baseline alike. The table's rows
# (bench_readme.py) name the model's benchmarks that run.
model_benchmarks="$(python3 scripts/bench_readme.py --model-filter)"
for pass in $(seq "$repetitions"); do
    build/bench/quel_bench --benchmark_format=json --benchmark_filter="$model_benchmarks" \
        >"$results/model-$pass.json"
done
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" build/bench/quel_window_bench \
    --benchmark_format=json --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true >"$results/window.json"
for state in started loaded picture; do
    QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" \
        build/bench/quel_window_bench --peak-memory="$state" >"$results/peak-$state.txt"
done
python3 scripts/bench_readme.py "$results" README.md
echo "README.md: figures written"
