# shellcheck shell=bash
# Sourced by the scripts that drive a real game in an X session (x_session.sh): start it,
# find its window, start a game with a click on the start button, wait for the game-over
# box. Each wait has a limit only to tell a hang from a slow machine (a sanitizer build
# on a busy two-core machine takes many times what an idle one does), and says what it
# waited for when it runs out.
#
#   x_game_start PROGRAM kestrafel|bindolay
#                     starts the program, its output in $x_game_dir/out, and sets
#                     $game_pid, $window (active, with the focus) and $box_title
#   x_game_play       clicks the start button and waits until the game runs
#   x_game_box        waits for the game-over box and sets $box to its window
#   x_game_forget     notes that the program has ended, so that the clean-up signals
#                     no other process that has been given the same id since
x_game_window_limit=60
x_game_change_limit=30
x_game_box_limit=60

x_game_dir=$(mktemp -d)
game_pid=''
x_game_cleanup() {
    if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
    rm -rf "$x_game_dir"
}
trap x_game_cleanup EXIT

x_game_start() {
    local program=$1
    case $2 in
        # The start button's client-area pixels (its place in twips divided by 15).
        kestrafel) box_title=Kestrafel x_game_button=(292 212) ;;
        bindolay) box_title=Bindolay x_game_button=(260 152) ;;
        *) echo "unknown game $2"; exit 2 ;;
    esac
    "$program" >"$x_game_dir/out" 2>&1 &
    game_pid=$!
    window=$(timeout "$x_game_window_limit" xdotool search --sync --onlyvisible \
        --pid "$game_pid" | head -1) || true
    [ -n "$window" ] || x_game_fail "no window showed within $x_game_window_limit s"
    timeout "$x_game_change_limit" xdotool windowactivate --sync "$window" ||
        x_game_fail "the window was not activated within $x_game_change_limit s"
}

x_game_snapshot() { xwd -silent -id "$window" | md5sum; }

# The window changes once the click is handled, and again as the game moves on: after
# two changes the game runs, even where the button's press drew the first one.
x_game_play() {
    local seen now deadline changes=0
    seen=$(x_game_snapshot)
    xdotool mousemove --window "$window" "${x_game_button[@]}" click 1
    deadline=$((SECONDS + x_game_change_limit))
    while [ "$changes" -lt 2 ]; do
        [ "$SECONDS" -lt "$deadline" ] ||
            x_game_fail "the game did not start within $x_game_change_limit s of the click"
        sleep 0.05
        now=$(x_game_snapshot)
        if [ "$now" != "$seen" ]; then
            changes=$((changes + 1))
            seen=$now
        fi
    done
}

x_game_box() {
    box=$(timeout "$x_game_box_limit" xdotool search --sync --onlyvisible \
        --name "^$box_title\$" | head -1) || true
    [ -n "$box" ] || x_game_fail "no game-over box came up within $x_game_box_limit s"
}

x_game_forget() { game_pid=''; }

x_game_fail() {
    echo "$1"
    if [ -s "$x_game_dir/out" ]; then
        echo "--- the program's output:"
        cat "$x_game_dir/out"
    fi
    exit 1
}
