#!/usr/bin/env bash
# Runs a command as a native Wayland client of a private headless weston, a compositor
# that leaves title bars to its clients: starts weston on a socket of its own, runs the
# command with WAYLAND_DISPLAY set and no DISPLAY, and stops weston when the command
# ends, however it ends. Exits with the command's status.
#
#   weston_session.sh COMMAND [ARGS...]
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }

runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
weston_pid=
stop() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime_dir"
}
trap stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

socket=wayland-test
XDG_RUNTIME_DIR=$runtime_dir weston --backend=headless-backend.so --width=1280 --height=800 \
    --socket=$socket --idle-time=0 >"$runtime_dir/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 200); do
    [ -S "$runtime_dir/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || { cat "$runtime_dir/weston.log" >&2; exit 1; }
    sleep 0.05
done
[ -S "$runtime_dir/$socket" ] || { echo "weston did not start" >&2; exit 1; }

here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="suppressions=$here/../support/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
env -u DISPLAY XDG_RUNTIME_DIR="$runtime_dir" WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland \
    "$@"
