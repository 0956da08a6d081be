#!/usr/bin/env bash
# A game started with a Wayland compositor and no X display runs natively on it: after
# two seconds it is still running, and it has said nothing about a missing platform.
#
#   starts_natively.sh PROGRAM        (run under weston_session.sh)
set -euo pipefail
program=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$program" >"$log" 2>&1 &
pid=$!
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" && status=0 || status=$?
    echo "the program ended with status $status:" >&2
    cat "$log" >&2
    exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
if grep -qi 'platform plugin\|xcb' "$log"; then
    cat "$log" >&2
    exit 1
fi
