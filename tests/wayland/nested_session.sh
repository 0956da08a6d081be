#!/usr/bin/env bash
# Runs a command as a native Wayland client of a private compositor nested in a private
# X server, so that the compositor's screen can be read and real input sent to it through
# XTest: starts Xvfb on a free display, a D-Bus session bus of its own, and the
# compositor (mutter, GNOME's, or weston) in a window that fills the X screen, runs the
# command with WAYLAND_DISPLAY set and no DISPLAY, and stops all three when the command
# ends, however it ends. Exits with the command's status. Every session is private, so
# any number can run at once.
#
#   nested_session.sh mutter|weston COMMAND [ARGS...]
#
# The command sees GAMES_TEST_COMPOSITOR set to the compositor's name, and
# GAMES_TEST_SCREEN set to the X display that shows the compositor's whole screen
# (1200 x 760, at 0,0). Like GNOME Shell, mutter is told to attach modal dialogs to their
# parents; weston runs with its own defaults, whatever the user's weston.ini says.
set -euo pipefail
[ $# -gt 1 ] || { echo "usage: $0 mutter|weston COMMAND [ARGS...]" >&2; exit 2; }
compositor=$1
shift
width=1200 height=760
socket=wayland-test
case "$compositor" in
    mutter)
        compositor_command=(env MUTTER_DEBUG_DUMMY_MODE_SPECS="${width}x${height}"
            mutter --nested --wayland --no-x11 --wayland-display="$socket")
        ;;
    weston)
        compositor_command=(weston --backend=x11-backend.so --width="$width"
            --height="$height" --socket="$socket" --idle-time=0 --no-config)
        ;;
    *) echo "$0: no such compositor: $compositor" >&2; exit 2 ;;
esac

runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
xvfb_pid= bus_pid= compositor_pid=
stop() {
    local pid
    for pid in "$compositor_pid" "$bus_pid" "$xvfb_pid"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$runtime_dir"
}
trap stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
    echo "$1" >&2
    [ -f "$runtime_dir/compositor.log" ] && cat "$runtime_dir/compositor.log" >&2
    exit 1
}

# Xvfb writes the number of the display it chose once it accepts connections.
exec 3< <(exec Xvfb -displayfd 1 -screen 0 "${width}x${height}x24" -nolisten tcp 2>/dev/null)
xvfb_pid=$!
display=
read -r -t 30 display <&3 || true
[ -n "$display" ] || fail "Xvfb did not start"

# A bus of the session's own: the compositor registers its names there, and no other
# session sees them. dbus-daemon prints its address once it listens.
exec 4< <(exec dbus-daemon --session --nofork --print-address=1 2>/dev/null)
bus_pid=$!
bus=
read -r -t 30 bus <&4 || true
[ -n "$bus" ] || fail "dbus-daemon did not start"

# Settings from a key file of the session's own, not from the user's.
mkdir -p "$runtime_dir/config/glib-2.0/settings"
printf '[org/gnome/mutter]\nattach-modal-dialogs=true\n' \
    >"$runtime_dir/config/glib-2.0/settings/keyfile"

env DISPLAY=":$display" XDG_RUNTIME_DIR="$runtime_dir" DBUS_SESSION_BUS_ADDRESS="$bus" \
    XDG_CONFIG_HOME="$runtime_dir/config" GSETTINGS_BACKEND=keyfile \
    "${compositor_command[@]}" >"$runtime_dir/compositor.log" 2>&1 &
compositor_pid=$!
# The compositor creates its socket once it accepts clients; on a busy machine that can
# take a while, so the wait is long and ends as soon as the socket is there.
for _ in $(seq 600); do
    [ -S "$runtime_dir/$socket" ] && break
    kill -0 "$compositor_pid" 2>/dev/null || fail "$compositor ended before it accepted clients"
    sleep 0.05
done
[ -S "$runtime_dir/$socket" ] || fail "$compositor did not start"

here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="suppressions=$here/../support/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
status=0
env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$runtime_dir" \
    WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland \
    GAMES_TEST_COMPOSITOR="$compositor" GAMES_TEST_SCREEN=":$display" "$@" || status=$?
exit "$status"
