#!/usr/bin/env bash
# Bindolay's game-over box under Xvfb with openbox, asked to fill the screen and to be
# maximised as a script or a key of the window manager asks it: the box must come back
# to its normal state at its own size and place, with the window manager's title bar.
#
#   box_keeps_normal_state.sh PROGRAM        (Bindolay)
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sessions=$here/../../../support/sessions
# shellcheck source=../../../support/sessions/session.sh
source "$sessions/session.sh"
session_needs xdotool wmctrl xprop xwininfo xwd
[ -n "${X_SESSION:-}" ] || exec "$sessions/x_session.sh" "$0" "$@"
program=$1
# A limit only to tell a hang from a slow machine. Seconds.
state_limit=30
unset QT_QPA_PLATFORM

# shellcheck source=../../../support/sessions/x_game.sh
source "$sessions/x_game.sh"
x_game_start "$program" bindolay
# The ball falls within seconds.
x_game_play
x_game_box

geometry() { xwininfo -id "$box" | grep -E 'Absolute|Width|Height'; }
large() { xprop -id "$box" _NET_WM_STATE | grep -qE 'FULLSCREEN|MAXIMIZED'; }
normal=$(geometry)
# openbox deals with requests in order: once it has set the state asked for after one,
# it has dealt with that one too.
mark() {
    local deadline=$((SECONDS + state_limit))
    wmctrl -ir "$box" -b "$1",above
    until xprop -id "$box" _NET_WM_STATE | grep -q "$2"; do
        [ "$SECONDS" -lt "$deadline" ] || { echo "openbox did not answer"; exit 1; }
        sleep 0.05
    done
}
for request in fullscreen maximized_vert,maximized_horz; do
    wmctrl -ir "$box" -b add,$request
    mark add ABOVE
    deadline=$((SECONDS + state_limit))
    # The window manager takes the request first; the box then asks to leave the state.
    while large || [ "$(geometry)" != "$normal" ]; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "the box stayed in the state asked for ($request):"
            xprop -id "$box" _NET_WM_STATE
            geometry
            exit 1
        fi
        sleep 0.05
    done
    wmctrl -ir "$box" -b remove,above
done
kill -0 "$game_pid" || { echo "the program ended"; exit 1; }
echo "the box came back to its normal state, at its size"
