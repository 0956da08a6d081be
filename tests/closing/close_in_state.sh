#!/usr/bin/env bash
# Drives a game into a state under Xvfb with openbox, closes its window as the close
# button would (WM_DELETE_WINDOW through the window manager), and checks that the
# program ends with exit status 0. In a sanitizer build LeakSanitizer turns any leak
# into a failing status.
#
#   close_in_state.sh PROGRAM kestrafel|bindolay idle|playing|message
#
# The message state waits for the game to end by itself, which Bindolay's falling ball
# does within seconds.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/sessions/session.sh
source "$here/../support/sessions/session.sh"
session_needs xdotool wmctrl xwd
[ -n "${X_SESSION:-}" ] || exec "$here/../support/sessions/x_session.sh" "$0" "$@"
TMPDIR_CLOSE=$(mktemp -d)

program=$1 game=$2 state=$3
# Every wait below has a limit only to tell a hang from a slow start; a sanitizer build
# on a busy two-core machine takes many times what an idle one does, so the limits are
# far above what any run needs. Seconds.
window_limit=60
change_limit=30
box_limit=60
# How long the program may take to end after the close, LeakSanitizer's check at the
# exit included.
exit_limit=30

export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
unset QT_QPA_PLATFORM

# The program's id is forgotten once it has ended, so that the clean-up never signals
# another process that has been given the same id since.
game_pid=''
cleanup() {
    if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
    rm -rf "$TMPDIR_CLOSE"
}
trap cleanup EXIT

"$program" >"$TMPDIR_CLOSE/out" 2>&1 &
game_pid=$!
window=$(timeout "$window_limit" xdotool search --sync --onlyvisible --pid "$game_pid" | head -1)
timeout "$change_limit" xdotool windowactivate --sync "$window"

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
snapshot() { xwd -silent -id "$window" | md5sum; }

# Client-area pixels of the start button (its place in twips divided by 15), and the
# caption of the game-over box.
case $game in
    kestrafel) title=Kestrafel start=(292 212) ;;
    bindolay) title=Bindolay start=(260 152) ;;
    *) echo "unknown game $game"; exit 2 ;;
esac

# The window changes once the start click is handled, and again as the game moves on:
# after two changes the game runs, even where the button's press drew the first one.
start_game() {
    local seen deadline changes=0
    seen=$(snapshot)
    click "${start[@]}"
    deadline=$((SECONDS + change_limit))
    while [ "$changes" -lt 2 ]; do
        [ "$SECONDS" -lt "$deadline" ] || { echo "the game did not start"; exit 1; }
        sleep 0.05
        local now
        now=$(snapshot)
        if [ "$now" != "$seen" ]; then
            changes=$((changes + 1))
            seen=$now
        fi
    done
}

case $state in
    idle) ;;
    playing) start_game ;;
    message)
        start_game
        timeout "$box_limit" xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null ||
            { echo "no message came up"; exit 1; }
        ;;
    *) echo "unknown state $state"; exit 2 ;;
esac

started=$(date +%s%N)
wmctrl -i -c "$window"
status=
deadline=$((SECONDS + exit_limit))
while [ "$SECONDS" -lt "$deadline" ]; do
    if ! kill -0 "$game_pid" 2>/dev/null; then
        set +e; wait "$game_pid"; status=$?; set -e
        game_pid=''
        break
    fi
    sleep 0.02
done
elapsed_ms=$(( ($(date +%s%N) - started) / 1000000 ))
cat "$TMPDIR_CLOSE/out"
if [ -z "$status" ]; then
    echo "$game ($state): still running ${exit_limit} s after the window was closed"
    exit 1
fi
echo "$game ($state): ended in ${elapsed_ms} ms with status $status"
[ "$status" -eq 0 ]
