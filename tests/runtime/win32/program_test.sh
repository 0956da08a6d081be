#!/usr/bin/env bash
# Runs a game program under Wine on a private X server with a window manager, drives it
# with real input through XTest (xdotool), and checks what Windows has in the program's
# window tree, read by window_reader.exe in the same Wine prefix.
#
#   program_test.sh STATE READER PROGRAM CASE
#
# STATE names the test run's Wine prefix (wine_prefix.sh). The cases:
#   kestrafel_window   the window's client size, title, styles, controls and focus
#   bindolay_window    the same for Bindolay
#   *_window_hidpi     the same in a prefix at 192 dpi: every size and place doubled
#   kestrafel_names    the text boxes' accessible names, as a screen reader gets them
#   kestrafel_game     a level and Start begin a game, the countdown runs, the mole scores
#   bindolay_game      the untouched first game ends with the box over its window, with
#                      the program's title and its text; OK closes it
#   close_GAME_STATE   the close in state idle, playing or message ends the program with 0
#   GAME_box_keys_WAY_KEY
#                      the game window activated under its box (WAY: a click on its title
#                      bar, or minimised and restored) gives the keyboard back to the box's
#                      OK, and KEY (Return, space or Escape, as xdotool names them) closes
#                      the box, after which the game goes on as after OK
# Exits with 77 (skipped) where Wine, Xvfb or xdotool is missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in wine Xvfb openbox xdotool wmctrl xprop; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
[ -f "$1" ] || { echo "no Wine prefix for this run"; exit 77; }
# Twice the pixel density needs twice the screen.
scale=1
if [[ $4 == *_hidpi ]]; then
    scale=2
    export X_SESSION_SCREEN=2048x1536
fi
[ -n "${X_SESSION:-}" ] || exec "$here/../../support/sessions/x_session.sh" "$0" "$@"

state=$1 reader=$2 program=$3 case=$4
WINEPREFIX=$(cat "$state")
export WINEPREFIX WINEDEBUG=-all
work=$(mktemp -d)
program_pid=
cleanup() {
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Every wait has a limit only to tell a hang from a slow machine, seconds.
limit=60

fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/tree" ] && { echo "--- the window tree:" >&2; cat "$work/tree" >&2; }
    exit 1
}

case "$case" in
    kestrafel_*) title="Kestrafel by WORBLANDEX" ;;
    bindolay_*) title="Bindolay by WORBLANDEX" ;;
    close_kestrafel_*) title="Kestrafel by WORBLANDEX" ;;
    close_bindolay_*) title="Bindolay by WORBLANDEX" ;;
    *) echo "unknown case $case" >&2; exit 2 ;;
esac

start_program() {
    wine "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    # Shown and active: the window manager has given it the focus, which the program
    # has put on its first control.
    wait_for "the window" tree_has focus
}

# Reads the window tree into $work/tree; fails (as a wait's step) if the window is not there.
read_tree() {
    # Wine writes the C runtime's text mode line ends, CR LF.
    wine "$reader" tree "$title" 2>/dev/null | tr -d '\r' >"$work/tree"
    [ "${PIPESTATUS[0]}" = 0 ]
}

# A wait may be given more patience than $limit for a wait that lasts a game
# (patience=SECONDS wait_for ...).
wait_for() {
    local what=$1 deadline=$((SECONDS + ${patience:-$limit}))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$what did not come within ${patience:-$limit} s"
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended while waiting for $what"
        sleep 0.1
    done
}

# The value of KEY= in the line of the tree that starts with PATTERN (text= runs to the
# end of the line).
field() {
    local line
    line=$(grep -m1 -E "^$1" "$work/tree") || return 1
    if [ "$2" = text ]; then
        sed -E 's/.* text=//' <<<"$line"
    else
        sed -E "s/.* $2=([^ ]*).*/\1/" <<<"$line"
    fi
}
control() { field "control class=[A-Za-z]+ id=$1 " "$2"; }

# The middle of a rectangle "l,t,r,b" moved by "x,y", for xdotool.
middle() {
    local l t r b ox oy
    IFS=, read -r l t r b <<<"$1"
    IFS=, read -r ox oy <<<"${2:-0,0}"
    echo "$((ox + (l + r) / 2)) $((oy + (t + b) / 2))"
}

# The conditions that the waits poll for, each on a fresh reading of the tree.
tree_has() { read_tree && grep -q "^$1 " "$work/tree"; }
tree_lacks() { read_tree && ! grep -q "^$1 " "$work/tree"; }
control_is() { read_tree && [ "$(control "$1" "$2")" = "$3" ]; }
# The time box shows none of the texts given.
time_is_not() {
    local text seen
    read_tree || return 1
    text=$(control 107 text)
    for seen in "$@"; do
        [ "$text" != "$seen" ] || return 1
    done
}

click_control() {
    local origin rect
    origin=$(field window origin)
    rect=$(control "$1" rect)
    # shellcheck disable=SC2046
    xdotool mousemove --sync $(middle "$rect" "$origin") click 1
}

form_xid() {
    xdotool search --onlyvisible --name "^$title\$" | head -1
}

# A key typed on the keyboard (XTest) into the game window, made the active one first.
press_key() {
    xdotool windowactivate --sync "$(form_xid)"
    xdotool key "$1"
}

# Whether the window manager's state of a window (xdotool's id) holds a _NET_WM_STATE_ name.
wm_state_has() { xprop -id "$1" _NET_WM_STATE | grep -q "$2"; }
wm_state_lacks() { ! wm_state_has "$@"; }

# Waits until the window manager has handled every request before this one: it handles
# them in order, so once it has marked the window to be left out of a pager (which the
# session does not have) at this request, it has handled a click before it. The mark
# comes off again at once.
wm_caught_up() {
    wmctrl -i -r "$1" -b add,skip_pager
    wait_for "the window manager" wm_state_has "$1" _NET_WM_STATE_SKIP_PAGER
    wmctrl -i -r "$1" -b remove,skip_pager
}

expect_eq() {
    [ "$2" = "$3" ] || fail "$1: got '$2', expected '$3'"
}

# The controls in z-order, front to back: class, id, visibility, check, place, text.
controls_summary() {
    grep '^control ' "$work/tree" |
        sed -E 's/^control class=([^ ]*) id=([^ ]*) visible=([^ ]*) check=([^ ]*) .* rect=([^ ]*) text=(.*)$/\1 \2 \3 \4 \5 \6/' |
        awk '{ $1 = $1; print }'
}

# A table of controls at 96 dpi (as controls_summary writes it), at the test's scale.
scaled_table() {
    awk -v s="$scale" '{
        split($5, r, ",")
        $5 = r[1] * s "," r[2] * s "," r[3] * s "," r[4] * s
        print
    }'
}

# "WxH" at the test's scale.
scaled_size() {
    echo "$((${1%x*} * scale))x$((${1#*x} * scale))"
}

check_frame() {
    local client=$1 style
    expect_eq "client area" "$(field window client)" "$client"
    expect_eq "title" "$(field window text)" "$title"
    style=$(field window style)
    # A caption and the system menu; no sizing border, minimise or maximise box.
    (( (style & 0x00C00000) == 0x00C00000 )) || fail "no caption: style $style"
    (( (style & 0x00080000) != 0 )) || fail "no system menu: style $style"
    (( (style & 0x00070000) == 0 )) || fail "a sizing border, minimise or maximise box: style $style"
}

case "$case" in
    kestrafel_window | kestrafel_window_hidpi)
        start_program
        check_frame "$(scaled_size 684x420)"
        expect_eq "controls" "$(controls_summary)" "$(scaled_table <<'TABLE'
Button 100 1 0 424,248,497,273 lunatic
Button 101 1 0 424,216,497,241 hard
Button 102 1 1 424,184,497,209 normal
Button 103 1 0 424,152,497,177 easy
Button 104 1 0 184,152,401,273 Start
GamePicture 105 0 0 248,216,321,297 
Edit 107 1 0 80,40,233,73 3
GamePicture 110 0 0 320,120,369,177 
Edit 111 1 0 80,0,233,33 0
TABLE
)"
        # Option buttons of one group, a push button, read-only boxes with a sunken edge.
        for id in 100 101 102 103; do
            (( ($(control $id style) & 0xF) == 9 )) || fail "option button $id is no BS_AUTORADIOBUTTON"
        done
        (( ($(control 100 style) & 0x00020000) != 0 )) || fail "the first option button opens no group"
        (( ($(control 104 style) & 0xF) == 0 )) || fail "Start is no BS_PUSHBUTTON"
        for id in 107 111; do
            (( ($(control $id style) & 0x0800) != 0 )) || fail "text box $id is not read-only"
            (( ($(control $id exstyle) & 0x0200) != 0 )) || fail "text box $id has no sunken edge"
        done
        expect_eq "the focus" "$(field focus id)" "111"
        ;;
    kestrafel_names)
        start_program
        # A screen reader names each text box after the label before it on screen.
        wine "$reader" names "$title" 2>/dev/null | tr -d '\r' | grep '^Edit ' >"$work/names" ||
            fail "no names read"
        expect_eq "the text boxes' names" "$(cat "$work/names")" "$(cat <<'NAMES'
Edit 107 name=Time：
Edit 111 name=Score：
NAMES
)"
        ;;
    bindolay_window | bindolay_window_hidpi)
        start_program
        check_frame "$(scaled_size 527x337)"
        expect_eq "controls" "$(controls_summary)" \
            "$(scaled_table <<<"Button 101 1 0 168,112,353,193 start")"
        expect_eq "the focus" "$(field focus id)" "101"
        ;;
    kestrafel_game)
        start_program
        click_control 101  # hard
        wait_for "the level's selection" control_is 101 check 1
        expect_eq "normal after hard is chosen" "$(control 102 check)" 0
        click_control 104  # Start
        wait_for "the countdown" time_is_not 3 60
        for id in 100 101 102 103 104; do
            expect_eq "control $id in a game" "$(control $id visible)" 0
        done
        first=$(control 107 text)
        wait_for "the countdown to go on" time_is_not "$first"
        # The mole jumps at the level's pace, so a click may come just after it moved:
        # each round reads its place anew until a click has scored 15 on it. Now and then
        # the mole king comes instead and the mole hides until the king is clicked down.
        deadline=$((SECONDS + limit))
        while :; do
            read_tree
            before=$(control 111 text)
            if [ "$(control 110 visible)" = 1 ]; then
                click_control 110
                read_tree
                [ "$(control 111 text)" -eq $((before + 15)) ] && break
            elif [ "$(control 105 visible)" = 1 ]; then
                click_control 105
            fi
            [ "$SECONDS" -lt "$deadline" ] || fail "no click on the mole scored within $limit s"
        done
        ;;
    bindolay_game)
        start_program
        # Space presses the focused button: the game starts and runs untouched.
        press_key space
        wait_for "the message box" tree_has box
        expect_eq "the box's title" "$(field box text)" "Bindolay"
        expect_eq "the box's text" "$(field 'boxitem class=Static' text)" "game over!"
        expect_eq "the box's button" "$(field 'boxitem class=Button' text)" "OK"
        expect_eq "the owner, able to close" "$(field window enabled)" 1
        # Over its window: the two centres meet (within a pixel of rounding).
        read -r wx wy <<<"$(middle "$(field window rect)")"
        read -r bx by <<<"$(middle "$(field box rect)")"
        (( wx - bx <= 1 && bx - wx <= 1 && wy - by <= 1 && by - wy <= 1 )) ||
            fail "the box's centre $bx,$by is not its window's $wx,$wy"
        # The whole title fits beside an icon and three caption buttons, which a window
        # manager may draw whatever the box's styles (openbox does).
        (( $(field box client_width) >= $(field box title_extent) + 4 * $(field box close_button) )) ||
            fail "the box is too narrow for its title"
        # shellcheck disable=SC2046
        xdotool mousemove --sync $(middle "$(field 'boxitem class=Button' rect)") click 1
        wait_for "the box to close" tree_lacks box
        wait_for "the button back" control_is 101 visible 1
        expect_eq "the button after a game" "$(control 101 text)" "restart"
        ;;
    *_box_keys_*)
        start_program
        way_key=${case#*_box_keys_}
        way=${way_key%_*} key=${way_key#*_}
        form=$(form_xid)
        if [[ $case == kestrafel_* ]]; then
            click_control 104  # Start; the box comes when the countdown has run out
            patience=$((limit + 60)) wait_for "the game's end" tree_has box
        else
            press_key space
            wait_for "the message box" tree_has box
        fi
        wait_for "the box's OK to take the keyboard" tree_has "focus class=Button id=1"
        # The game window becomes the active one, as the player makes it: the window
        # manager hands it the focus, and the program has it when it next reads its queue.
        case "$way" in
            title)
                IFS=, read -r ox oy <<<"$(field window origin)"
                client=$(field window client)
                # The middle of the title bar that the window manager draws above the
                # client area.
                extents=$(xprop -id "$form" _NET_FRAME_EXTENTS | sed -E 's/.*= //; s/ //g')
                IFS=, read -r _ _ bar _ <<<"$extents"
                xdotool mousemove --sync $((ox + ${client%x*} / 2)) $((oy - bar / 2)) click 1
                wm_caught_up "$form"
                ;;
            minimise)
                xdotool windowminimize --sync "$form"
                xdotool windowactivate "$form"
                wait_for "the window restored" wm_state_lacks "$form" _NET_WM_STATE_HIDDEN
                ;;
            *) echo "unknown way $way" >&2; exit 2 ;;
        esac
        wait_for "the box's OK to take the keyboard back" tree_has "focus class=Button id=1"
        # The key as the player types it, to whichever window has the focus.
        xdotool key "$key"
        wait_for "the box to close on $key" tree_lacks box
        # As after OK: the game's end shows its buttons again.
        if [[ $case == kestrafel_* ]]; then
            wait_for "the levels and Start back" control_is 104 visible 1
            for id in 100 101 102 103; do
                expect_eq "level $id after the game" "$(control $id visible)" 1
            done
            expect_eq "the time after the game" "$(control 107 text)" 0
        else
            wait_for "the button back" control_is 101 visible 1
            expect_eq "the button after a game" "$(control 101 text)" "restart"
        fi
        ;;
    close_*)
        start_program
        state_name=${case##*_}
        case "$state_name" in
            idle) ;;
            playing)
                if [[ $case == *kestrafel* ]]; then
                    click_control 104
                    wait_for "a game" control_is 104 visible 0
                else
                    press_key space
                    wait_for "a game" control_is 101 visible 0
                fi
                ;;
            message)
                press_key space
                wait_for "the message box" tree_has box
                ;;
        esac
        # The window manager's close, as the close box sends it.
        wmctrl -i -c "$(form_xid)"
        deadline=$((SECONDS + limit))
        while kill -0 "$program_pid" 2>/dev/null; do
            [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end within $limit s of the close"
            sleep 0.1
        done
        status=0
        wait "$program_pid" || status=$?
        program_pid=
        expect_eq "the exit status" "$status" 0
        ;;
esac
echo "ok: $case"
