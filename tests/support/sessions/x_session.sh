#!/usr/bin/env bash
# Runs a command on a private X server with a window manager, for the shell tests and
# benchmarks of the real programs: starts Xvfb on a free display, then openbox, waits
# until openbox manages the screen, runs the command with DISPLAY set, and stops both
# when the command ends, however it ends. Exits with the command's status.
#
#   x_session.sh COMMAND [ARGS...]
#
# The screen is 1024 x 768 unless X_SESSION_SCREEN gives another size, such as 2048x1536.
# X_SESSION_NEEDS names further programs that the command needs (setxkbmap, say): without
# them the whole test is skipped before it starts.
#
# The command sees X_SESSION set to its display, so that a script can start itself
# under this one when run on its own:
#   [ -n "${X_SESSION:-}" ] || exec .../x_session.sh "$0" "$@"
#
# Any number of sessions may start at the same moment. Each one shares nothing with the
# others or with the user's desktop: the server picks a display no other server holds,
# and the window manager and the command get a home of their own (session.sh);
# openbox registers with no session manager.
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=session.sh
source "$here/session.sh"
# shellcheck disable=SC2086 # a list of names
session_needs Xvfb openbox wmctrl ${X_SESSION_NEEDS:-}
session_begin x-session

session_xvfb "${X_SESSION_SCREEN:-1024x768}"
export DISPLAY=":$display" X_SESSION=":$display"

openbox --sm-disable >"$session_dir/openbox.log" 2>&1 &
openbox_pid=$!
session_started "$openbox_pid"
# wmctrl finds the window manager once openbox has taken over the screen.
session_wait openbox "$openbox_pid" wmctrl -m
session_run "$@"
