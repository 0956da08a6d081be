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
# and the window manager and the command get a home of their own (session_home.sh);
# openbox registers with no session manager.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)

# How long the server and the window manager may take to come up, seconds. A loaded
# two-core machine starting several sessions at once needs far more than an idle one.
start_limit=30

session_dir=$(mktemp -d -t x-session.XXXXXX)
xvfb_pid='' openbox_pid=''
stop() {
    if [ -n "$openbox_pid" ]; then
        kill "$openbox_pid" 2>/dev/null || true
        wait "$openbox_pid" 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$session_dir"
}
trap stop EXIT
# A signal ends the script through its exit trap.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Shows what the server and the window manager said, for a session that did not come up.
fail_start() {
    echo "$1" >&2
    for log in xvfb openbox; do
        if [ -s "$session_dir/$log.log" ]; then
            echo "--- $log's output:" >&2
            cat "$session_dir/$log.log" >&2
        fi
    done
    exit 1
}

source "$here/session_home.sh"
session_home "$session_dir"

# Xvfb writes the number of the display it chose once it accepts connections; it takes
# the first number whose abstract socket no other server has bound, which no two
# servers can both win. By default an X server resets itself whenever its last client
# disconnects, and a reset drops every connection that has not yet finished its set-up:
# a readiness probe that connects and leaves while openbox is still connecting would
# take openbox's connection with it. -noreset keeps the server as it is.
exec 3< <(exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset \
    2>"$session_dir/xvfb.log")
xvfb_pid=$!
display=
read -r -t "$start_limit" display <&3 || true
exec 3<&-
[ -n "$display" ] || fail_start "Xvfb did not start within $start_limit s"
export DISPLAY=":$display" X_SESSION=":$display"

openbox --sm-disable >"$session_dir/openbox.log" 2>&1 &
openbox_pid=$!
# wmctrl finds the window manager once openbox has taken over the screen.
deadline=$((SECONDS + start_limit))
until wmctrl -m >/dev/null 2>&1; do
    kill -0 "$openbox_pid" 2>/dev/null || fail_start "openbox did not start"
    [ "$SECONDS" -lt "$deadline" ] || fail_start "openbox did not take over the screen within $start_limit s"
    sleep 0.05
done

# Under LeakSanitizer, what the window system's libraries keep is not a leak of ours.
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
status=0
"$@" || status=$?
exit "$status"
