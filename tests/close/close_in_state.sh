#!/usr/bin/env bash
# Drives a game into a state under Xvfb with openbox, closes its window as the close
# button would (WM_DELETE_WINDOW through the window manager), and checks that the
# program ends at once with exit status 0. In a sanitizer build LeakSanitizer turns
# any leak into a failing status.
#
#   close_in_state.sh PROGRAM kestrafel|bindolay idle|playing|king|message
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ -n "${X_SESSION:-}" ] || exec "$here/../support/x_session.sh" "$0" "$@"
TMPDIR_CLOSE=$(mktemp -d)

program=$1 game=$2 state=$3
# How long the program may take to end before it counts as hanging, seconds.
exit_limit=3

export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
unset QT_QPA_PLATFORM

pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$TMPDIR_CLOSE"
}
trap cleanup EXIT

"$program" >"$TMPDIR_CLOSE/out" 2>&1 &
game_pid=$!
pids+=($game_pid)
window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$game_pid" | head -1)
timeout 5 xdotool windowactivate --sync "$window"

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
snapshot() { xwd -silent -id "$window" | md5sum; }
red_in() { xwd -silent -id "$window" | "$here/red_pixels.py" "$@"; }
wait_for_box() {
    timeout "$1" xdotool search --sync --onlyvisible --name "^$2\$" >/dev/null
}

# Client-area pixels of the controls (their places in twips divided by 15).
case $game in
    kestrafel) title=Kestrafel start=(292 212) lunatic=(440 260) banner=(304 8 273 41) ;;
    bindolay) title=Bindolay start=(260 152) ;;
esac

start_game() {
    local before
    before=$(snapshot)
    click "${start[@]}"
    sleep 1
    [ "$(snapshot)" != "$before" ] || { echo "the game did not start"; exit 1; }
}

case $state in
    idle) ;;
    playing) start_game ;;
    message)
        start_game
        # The ball falls within seconds; the mole countdown takes its 60 s.
        wait_for_box 80 "$title" || { echo "no message came up"; exit 1; }
        ;;
    king)
        [ "$game" = kestrafel ] || { echo "only the mole game has a king"; exit 2; }
        click "${lunatic[@]}"
        # Whether the king comes is up to the game's own random draws; on lunatic a game
        # without one is rare, so a few games are enough.
        found=
        for attempt in 1 2 3; do
            start_game
            for _ in $(seq 1 400); do
                if [ "$(red_in "${banner[@]}")" -gt 20 ]; then found=1; break; fi
                if xdotool search --onlyvisible --name "^$title\$" >/dev/null; then break; fi
                sleep 0.15
            done
            [ -n "$found" ] && break
            wait_for_box 5 "$title" && xdotool key Return && sleep 0.5
        done
        [ -n "$found" ] || { echo "no king came in three games"; exit 1; }
        ;;
    *) echo "unknown state $state"; exit 2 ;;
esac

started=$(date +%s%N)
wmctrl -i -c "$window"
status=
for _ in $(seq 1 $((exit_limit * 50))); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
        set +e; wait "$game_pid"; status=$?; set -e
        break
    fi
    sleep 0.02
done
elapsed_ms=$(( ($(date +%s%N) - started) / 1000000 ))
cat "$TMPDIR_CLOSE/out" | grep -v XDG_RUNTIME_DIR || true
if [ -z "$status" ]; then
    echo "$game ($state): still running ${exit_limit} s after the window was closed"
    exit 1
fi
echo "$game ($state): ended in ${elapsed_ms} ms with status $status"
[ "$status" -eq 0 ]
