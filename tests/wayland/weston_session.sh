#!/usr/bin/env bash
# Runs a command as a native Wayland client of a private headless weston, a compositor
# that leaves title bars to its clients: starts weston on a socket of its own, waits
# until it answers a client, runs the command with WAYLAND_DISPLAY set and no DISPLAY,
# and stops weston when the command ends, however it ends. Exits with the command's
# status.
#
#   weston_session.sh COMMAND [ARGS...]
#
# Any number of sessions may start at the same moment: each has a home and a runtime
# folder of its own (session.sh), and the socket, whose name is the same in every
# session, lies in that runtime folder. weston reads no weston.ini, so the user's
# settings change nothing.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }
support=$(cd "$(dirname "$0")/../support" && pwd)

# How long weston may take to come up, seconds. A loaded two-core machine starting
# several sessions at once needs far more than an idle one.
start_limit=30

# shellcheck source=../support/session.sh
source "$support/session.sh"
session_begin weston-session
unset DISPLAY

export WAYLAND_DISPLAY=wayland-test
weston --backend=headless-backend.so --width=1280 --height=800 --socket="$WAYLAND_DISPLAY" \
    --idle-time=0 --no-config >"$session_dir/weston.log" 2>&1 &
weston_pid=$!
session_started "$weston_pid"
# The socket file appears a moment before weston listens on it, so its presence says
# little; weston-info's round trip succeeds once weston serves clients.
session_wait weston "$weston_pid" weston-info

export LSAN_OPTIONS="suppressions=$support/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
QT_QPA_PLATFORM=wayland "$@"
