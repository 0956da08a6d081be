#!/usr/bin/env bash
# A game started with a Wayland compositor and no X display runs natively on it: it
# hands the compositor a drawn window through the Wayland protocol, it is still running
# then, and it has said nothing about a missing platform.
#
#   starts_natively.sh PROGRAM        (run under weston_session.sh)
set -euo pipefail
program=$1
# How long the program may take to show its window, seconds: far above what a
# sanitizer build on a busy two-core machine needs, to tell a failure from a slow start.
window_limit=60

log=$(mktemp)
pid=
cleanup() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -f "$log"
}
trap cleanup EXIT

ended() {
    local status=0
    wait "$pid" || status=$?
    pid=
    echo "the program ended with status $status:" >&2
    cat "$log" >&2
    exit 1
}

# The client side of the protocol, logged by libwayland, shows the window's first
# buffer attached to its surface: the window is up, drawn on the compositor natively.
WAYLAND_DEBUG=client "$program" >"$log" 2>&1 &
pid=$!
deadline=$((SECONDS + window_limit))
until grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' "$log"; do
    kill -0 "$pid" 2>/dev/null || ended
    [ "$SECONDS" -lt "$deadline" ] || { echo "no window within $window_limit s" >&2; exit 1; }
    sleep 0.05
done
kill -0 "$pid" 2>/dev/null || ended

# What the program itself said, without the protocol log's lines.
if grep -v '^\[' "$log" | grep -qi 'platform plugin\|xcb'; then
    grep -v '^\[' "$log" >&2
    exit 1
fi
