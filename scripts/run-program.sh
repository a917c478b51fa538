#!/usr/bin/env bash
# Builds the program and starts it on the display of this session. The display
# is asked first, so that nothing is built for a session that cannot show it.
set -euo pipefail
cd "$(dirname "$0")/.."

no_display() {
    echo "No display: $1; start this from a graphical desktop session (or over 'ssh -X')." >&2
    exit 1
}

if [[ -n "${WAYLAND_DISPLAY:-}" ]]; then
    socket="$WAYLAND_DISPLAY"
    [[ "$socket" == /* ]] || socket="${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/$socket"
    [[ -S "$socket" ]] || no_display "the Wayland display '$WAYLAND_DISPLAY' does not answer"
elif [[ -n "${DISPLAY:-}" ]]; then
    scripts/install-missing.sh x11-utils >/dev/null
    timeout 10 xdpyinfo >/dev/null 2>&1 || no_display "the X display '$DISPLAY' does not answer"
else
    no_display "neither DISPLAY nor WAYLAND_DISPLAY is set"
fi

scripts/setup.sh
exec build/app/quelabenteuer
