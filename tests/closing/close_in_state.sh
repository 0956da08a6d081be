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
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/sessions/session.sh
source "$here/../support/sessions/session.sh"
session_needs xdotool wmctrl xwd
[ -n "${X_SESSION:-}" ] || exec "$here/../support/sessions/x_session.sh" "$0" "$@"
program=$1 game=$2 state=$3
# How long the program may take to end after the close, LeakSanitizer's check at the
# exit included. Seconds; a limit only to tell a hang from a slow machine.
exit_limit=30

export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
unset QT_QPA_PLATFORM

# shellcheck source=../support/sessions/x_game.sh
source "$here/../support/sessions/x_game.sh"
x_game_start "$program" "$game"
case $state in
    idle) ;;
    playing) x_game_play ;;
    message) x_game_play; x_game_box ;;
    *) echo "unknown state $state"; exit 2 ;;
esac

started=$(date +%s%N)
wmctrl -i -c "$window"
status=
deadline=$((SECONDS + exit_limit))
while [ "$SECONDS" -lt "$deadline" ]; do
    if ! kill -0 "$game_pid" 2>/dev/null; then
        set +e; wait "$game_pid"; status=$?; set -e
        x_game_forget
        break
    fi
    sleep 0.02
done
elapsed_ms=$(( ($(date +%s%N) - started) / 1000000 ))
cat "$x_game_dir/out"
if [ -z "$status" ]; then
    echo "$game ($state): still running ${exit_limit} s after the window was closed"
    exit 1
fi
echo "$game ($state): ended in ${elapsed_ms} ms with status $status"
[ "$status" -eq 0 ]
