#!/usr/bin/env bash
# Builds the program and starts it on the display of this session.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display: start this from a graphical desktop session (or over 'ssh -X'), so that DISPLAY is set." >&2
    exit 1
fi
scripts/setup.sh
exec build/app/quelabenteuer
