#!/usr/bin/env bash
# Installs what the build needs on Debian 12 (as root) and configures the build.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-missing.sh build-essential cmake ninja-build qt6-base-dev libgtest-dev \
    libgmock-dev libbenchmark-dev qt6-translations-l10n fonts-liberation xvfb xauth x11-utils \
    clang-format

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
