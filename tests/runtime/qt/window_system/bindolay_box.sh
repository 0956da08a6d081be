#!/usr/bin/env bash
# Bindolay's game-over box under Xvfb with openbox, as a player and the window manager
# meet it; the ball falls within seconds.
#
#   bindolay_box.sh PROGRAM normal_state   asked to fill the screen and to be maximised, as
#                                          a script or a key of the window manager asks
#                                          it, the box comes back to its normal state at
#                                          its own size and place, with its title bar
#   bindolay_box.sh PROGRAM keyboard       after a click on the game window's title bar,
#                                          and after the window is minimised and restored,
#                                          the window manager activates the game window;
#                                          the box takes the keyboard back, and Enter,
#                                          Space and Esc, typed as keys through the X
#                                          server, each close it (a game played to its
#                                          end for each)
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sessions=$here/../../../support/sessions
# shellcheck source=../../../support/sessions/session.sh
source "$sessions/session.sh"
session_needs xdotool wmctrl xprop xwininfo xwd
[ -n "${X_SESSION:-}" ] || exec "$sessions/x_session.sh" "$0" "$@"
program=$1
case=$2
# Limits only to tell a hang from a slow machine. Seconds.
state_limit=30
change_limit=30
unset QT_QPA_PLATFORM

# shellcheck source=../../../support/sessions/x_game.sh
source "$sessions/x_game.sh"
x_game_start "$program" bindolay

normal_state() {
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
}

keyboard() {
    active() { xdotool getactivewindow 2>/dev/null || true; }

    # Waits until COMMAND succeeds, or fails the case with the message.
    wait_for() {
        local message=$1 deadline=$((SECONDS + change_limit))
        shift
        until "$@"; do
            [ "$SECONDS" -lt "$deadline" ] || x_game_fail "$message"
            sleep 0.05
        done
    }
    box_gone() { ! xdotool search --onlyvisible --name "^$box_title\$" >/dev/null 2>&1; }
    game_active() { [ "$(active)" = "$window" ]; }
    box_active() { [ "$(active)" = "$box" ]; }
    marked() { xprop -id "$window" _NET_WM_STATE | grep -q SKIP_PAGER; }

    # The player turns to the game window: a click on its title bar, which openbox draws
    # above the client area, or a minimise and a restore.
    turn_to_window() {
        case $1 in
            title)
                eval "$(xdotool getwindowgeometry --shell "$window")"
                # X and Y are the client area's top-left corner; the bar lies just above it.
                xdotool mousemove $((X + 40)) $((Y - 8)) click 1
                ;;
            restore)
                xdotool windowminimize --sync "$window"
                wmctrl -ia "$window"
                ;;
        esac
    }

    for way in title restore; do
        for key in Return space Escape; do
            x_game_play
            x_game_box
            wait_for "the box never had the keyboard ($way, $key)" box_active
            turn_to_window "$way"
            # openbox deals with requests in order: once it has marked the window, it has
            # activated it too. The program then hands the keyboard back to the box.
            wmctrl -ir "$window" -b add,skip_pager
            wait_for "openbox did not answer ($way, $key)" marked
            wmctrl -ir "$window" -b remove,skip_pager
            wait_for "the box did not take the keyboard back ($way, $key)" box_active
            xdotool key "$key"
            wait_for "$key did not close the box after the player turned to the window ($way)" box_gone
            wait_for "the game window did not get the keyboard back ($way, $key)" game_active
            kill -0 "$game_pid" || x_game_fail "the program ended ($way, $key)"
            echo "$way, $key: the box kept the keyboard and closed"
        done
    done
}

case $case in
    normal_state | keyboard) "$case" ;;
    *) echo "unknown case $case"; exit 2 ;;
esac
