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
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }

xvfb_pid= openbox_pid=
stop() {
    if [ -n "$openbox_pid" ]; then kill "$openbox_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}
trap stop EXIT
# A signal ends the script through its exit trap.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Xvfb writes the number of the display it chose once it accepts connections.
exec 3< <(exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
display=
read -r -t 10 display <&3 || true
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display" X_SESSION=":$display"

openbox >/dev/null 2>&1 &
openbox_pid=$!
# wmctrl finds the window manager once openbox has taken over the screen.
for _ in $(seq 1 200); do
    wmctrl -m >/dev/null 2>&1 && break
    kill -0 "$openbox_pid" 2>/dev/null || { echo "openbox did not start" >&2; exit 1; }
    sleep 0.05
done
wmctrl -m >/dev/null 2>&1 || { echo "openbox did not take over the screen" >&2; exit 1; }

# Under LeakSanitizer, what the window system's libraries keep is not a leak of ours.
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
status=0
"$@" || status=$?
exit "$status"
