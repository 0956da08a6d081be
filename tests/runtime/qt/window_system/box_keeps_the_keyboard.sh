#!/usr/bin/env bash
# The game-over box keeps the keyboard when the player turns to the game window under it,
# under Xvfb with openbox: after a click on the window's title bar, and after the window
# is minimised and restored, the window manager activates the game window; the box must
# take the keyboard back, and Enter, Space and Esc, typed as keys through the X server,
# must each close it. Each case plays a game to its end and closes its box one way.
#
#   box_keeps_the_keyboard.sh PROGRAM        (Bindolay, whose ball falls within seconds)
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
change_limit=30
unset QT_QPA_PLATFORM

# shellcheck source=../../../support/sessions/x_game.sh
source "$sessions/x_game.sh"
x_game_start "$program" bindolay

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
        # The window manager activates the game window, and the program hands the
        # keyboard back to the box; either way the key must close it.
        sleep 0.3
        wait_for "the box did not take the keyboard back ($way, $key): the active window is $(active)" box_active
        xdotool key "$key"
        wait_for "$key did not close the box after the player turned to the window ($way)" box_gone
        wait_for "the game window did not get the keyboard back ($way, $key)" game_active
        kill -0 "$game_pid" || x_game_fail "the program ended ($way, $key)"
        echo "$way, $key: the box kept the keyboard and closed"
    done
done
