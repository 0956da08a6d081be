#!/usr/bin/env bash
# Runs a command on a private X server with a window manager, for the shell tests and
# benchmarks of the real programs: starts Xvfb on a free display, then openbox, waits
# until openbox manages the screen, runs the command with DISPLAY set, and stops both
# when the command ends, however it ends. Exits with the command's status.
#
#   x_session.sh COMMAND [ARGS...]
#
# The command sees X_SESSION set to its display, so that a script can start itself
# under this one when run on its own:
#   [ -n "${X_SESSION:-}" ] || exec .../x_session.sh "$0" "$@"
#
# Any number of sessions may start at the same moment. Each one shares nothing with the
# others or with the user's desktop: the server picks a display no other server holds,
# and the window manager and the command get a home of their own (session.sh);
# openbox registers with no session manager.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)

# How long the server and the window manager may take to come up, seconds. A loaded
# two-core machine starting several sessions at once needs far more than an idle one.
start_limit=30

# shellcheck source=session.sh
source "$here/session.sh"
session_begin x-session

# X_SESSION_SCREEN sets the screen's size, for windows of twice the pixel density.
session_xvfb "${X_SESSION_SCREEN:-1024x768}"
export DISPLAY=":$display" X_SESSION=":$display"

openbox --sm-disable >"$session_dir/openbox.log" 2>&1 &
openbox_pid=$!
session_started "$openbox_pid"
# wmctrl finds the window manager once openbox has taken over the screen.
session_wait openbox "$openbox_pid" wmctrl -m

# Under LeakSanitizer, what the window system's libraries keep is not a leak of ours.
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
status=0
"$@" || status=$?
exit "$status"
