#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display found: starting on a virtual X display (xvfb-run)." >&2
    exec xvfb-run -a build/app/quelabenteuer
fi
exec build/app/quelabenteuer
