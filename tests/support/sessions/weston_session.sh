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
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=session.sh
source "$here/session.sh"
session_needs weston weston-info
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

QT_QPA_PLATFORM=wayland session_run "$@"
