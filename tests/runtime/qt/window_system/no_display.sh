#!/usr/bin/env bash
# A game started where there is no display to open: it must say so in one line, naming
# the variables it tried with their values, and end with status 1, not abort.
#
#   no_display.sh PROGRAM
set -uo pipefail
program=$1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
# A crash must not leave a core file behind in the build.
ulimit -c 0

# No server listens on this X display, and no compositor on this socket.
dead_x=:65519
failed=0
# case name | WAYLAND_DISPLAY | DISPLAY   ("-" leaves the variable unset)
while read -r name wayland x; do
    args=(env -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DISPLAY
          XDG_RUNTIME_DIR="$runtime")
    [ "$wayland" = - ] || args+=(WAYLAND_DISPLAY="$wayland")
    [ "$x" = - ] || args+=(DISPLAY="$x")
    "${args[@]}" "$program" >"$runtime/out" 2>"$runtime/err" </dev/null
    status=$?
    shown_wayland=$wayland shown_x=$x
    [ "$wayland" != - ] || shown_wayland="unset"
    [ "$x" != - ] || shown_x="unset"
    lines=$(wc -l <"$runtime/err")
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || [ -s "$runtime/out" ] ||
        ! grep -q 'no display' "$runtime/err" ||
        ! grep -qF "WAYLAND_DISPLAY=$shown_wayland," "$runtime/err" ||
        ! grep -q 'WAYLAND_SOCKET=unset' "$runtime/err" ||
        ! grep -qF " DISPLAY=$shown_x)" "$runtime/err"; then
        echo "$name: status $status, $lines line(s) on stderr:"
        cat "$runtime/out" "$runtime/err"
        failed=1
    else
        echo "$name: $(cat "$runtime/err")"
    fi
done <<CASES
no-wayland-socket-no-x   missing-socket -
nothing-set              -              -
no-wayland-socket-dead-x missing-socket $dead_x
dead-x-alone             -              $dead_x
CASES
exit "$failed"
