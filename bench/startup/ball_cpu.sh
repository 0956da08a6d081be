#!/usr/bin/env bash
# CPU use of Bindolay while a ball game runs, under Xvfb with openbox. Nobody steers the
# paddle, so each game lasts the two seconds or so until the ball falls; the script
# starts game after game with Space, closes each game-over box with Return, and adds up
# the program's user and system time over the time the ball was in play. Prints
# figures; asserts nothing.
#
# Given FLOOR (build/bench/startup/ball_floor), it then measures that plain Qt window
# with one moving circle for as long, polling the X server as often, and prints the
# ratio: what the game costs beyond what any Qt Widgets window with a moving ball does.
#
#   bench/startup/ball_cpu.sh BINDOLAY [SECONDS [FLOOR]]     (default 20 s of wall time)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ -n "${X_SESSION:-}" ] || exec "$here/../../tests/support/sessions/x_session.sh" "$0" "$@"
program=$1 seconds=${2:-20} floor=${3:-}
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT

"$program" 2>/dev/null &
pid=$!
pids+=($pid)
# Limits that only tell a hang from a slow start on a busy machine.
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" | head -1)
timeout 30 xdotool windowactivate --sync "$window"
sleep 0.5

ticks_per_s=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
now_ns() { date +%s%N; }
box_up() { xdotool search --onlyvisible --name '^Bindolay$' >/dev/null 2>&1; }

# Idle first: the window open, no game.
t0=$(now_ns) c0=$(cpu_ticks)
sleep 3
idle_pct=$(awk -v c="$(( $(cpu_ticks) - c0 ))" -v ns="$(( $(now_ns) - t0 ))" -v hz="$ticks_per_s" \
    'BEGIN { print c * 100 / hz / (ns / 1e9) }')

play_ns=0 play_ticks=0 games=0
end=$(( $(now_ns) + seconds * 1000000000 ))
while [ "$(now_ns)" -lt "$end" ]; do
    xdotool key space
    t0=$(now_ns) c0=$(cpu_ticks)
    while ! box_up; do sleep 0.05; done
    play_ns=$((play_ns + $(now_ns) - t0))
    play_ticks=$((play_ticks + $(cpu_ticks) - c0))
    games=$((games + 1))
    xdotool key Return
    sleep 0.3
done
play_pct=$(awk -v c="$play_ticks" -v ns="$play_ns" -v hz="$ticks_per_s" \
    'BEGIN { print c * 100 / hz / (ns / 1e9) }')
printf 'idle window: %.2f %% of a core\n' "$idle_pct"
printf 'ball in play: %.2f %% of a core over %d games, %.1f s of play (goal 1.5 %%)\n' \
    "$play_pct" "$games" "$(awk -v ns="$play_ns" 'BEGIN { print ns / 1e9 }')"
if [ -n "$floor" ]; then
    # Let the game's windows go before searching for the floor's: xdotool stops at a
    # window that vanishes under it.
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    sleep 0.5
    "$floor" 2>/dev/null &
    pid=$!
    pids+=($pid)
    timeout 60 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null
    sleep 0.5
    t0=$(now_ns) c0=$(cpu_ticks)
    while [ $(( $(now_ns) - t0 )) -lt "$play_ns" ]; do
        box_up || true
        sleep 0.05
    done
    floor_pct=$(awk -v c="$(( $(cpu_ticks) - c0 ))" -v ns="$(( $(now_ns) - t0 ))" \
        -v hz="$ticks_per_s" 'BEGIN { print c * 100 / hz / (ns / 1e9) }')
    printf 'floor, a plain Qt window with one moving circle: %.2f %% of a core; ratio %.2f\n' \
        "$floor_pct" "$(awk -v a="$play_pct" -v b="$floor_pct" 'BEGIN { print (b > 0 ? a / b : 0) }')"
fi
echo "(CPU time from /proc/<pid>/stat in ${ticks_per_s} Hz ticks; the sampling polls add little to the program's own time)"
