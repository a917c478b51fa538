#!/usr/bin/env bash
# Builds the fuzz targets (clang 14, libFuzzer) in build-fuzz/ and runs each for
# the given seconds (default 20), starting from its seed corpus in
# fuzz/corpus/<target>/. Inputs found on the way go to build-fuzz/corpus/, a
# finding to build-fuzz/findings/ and ends the script with a failure.
#   scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-20}"
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
    targets=(fuzz_adventure_file fuzz_load_and_display fuzz_status_script fuzz_platform_text
        fuzz_catalogue fuzz_deck_file fuzz_status_list fuzz_heading_file fuzz_deck_actions)
fi

scripts/install-missing.sh clang-14 libclang-rt-14-dev cmake ninja-build

CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DQUEL_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz -j"$(nproc)"

# The targets save into temporary program folders: in memory, the saves' syncs
# do not wait for the disk.
if [[ -z "${TMPDIR:-}" && -d /dev/shm && -w /dev/shm ]]; then
    export TMPDIR=/dev/shm
fi

mkdir -p build-fuzz/findings
for target in "${targets[@]}"; do
    corpus="build-fuzz/corpus/$target"
    mkdir -p "$corpus"
    echo "== $target: ${seconds} s"
    build-fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/findings/$target-" "$corpus" "fuzz/corpus/$target"
done
