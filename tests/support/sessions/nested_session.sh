#!/usr/bin/env bash
# Runs a command as a native Wayland client of a private compositor nested in a private
# X server, so that the test can read the compositor's screen and send it real input
# through XTest: starts Xvfb on a free display, a D-Bus session bus of its own, and the
# compositor (mutter, GNOME's, or weston) in a window that fills the X screen; waits
# until the compositor answers a client, runs the command with WAYLAND_DISPLAY set and
# no DISPLAY, and stops all three when the command ends, however it ends. Exits with the
# command's status.
#
#   nested_session.sh mutter|weston COMMAND [ARGS...]
#
# The command sees GAMES_TEST_COMPOSITOR set to the compositor's name and
# GAMES_TEST_SCREEN set to the X display that shows the compositor's whole screen
# (1200 x 760, at 0,0). Like GNOME Shell, mutter attaches modal dialogs to their parents;
# weston reads no weston.ini, so it runs with its defaults (a close fades a window out).
#
# Any number of sessions may start at the same moment: the X server picks a display no
# other server holds, and everything else (the bus, the compositor's socket, its
# settings) lies in a home and a runtime folder of the session's own (session.sh).
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
[ $# -gt 1 ] || { echo "usage: $0 mutter|weston COMMAND [ARGS...]" >&2; exit 2; }
compositor=$1
shift
case "$compositor" in
    mutter | weston) ;;
    *) echo "$0: no such compositor: $compositor" >&2; exit 2 ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
width=1200 height=760

# shellcheck source=session.sh
source "$here/session.sh"
session_needs Xvfb dbus-daemon weston-info "$compositor"
session_begin nested-session
unset DISPLAY

session_xvfb "${width}x${height}"

# The compositor registers its names on a bus of the session's own; dbus-daemon prints
# its address once it listens.
exec 4< <(exec dbus-daemon --session --nofork --print-address=1 2>"$session_dir/bus.log")
bus_pid=$!
session_started "$bus_pid"
bus=
read -r -t "$start_limit" bus <&4 || true
exec 4<&-
[ -n "$bus" ] || fail_start "dbus-daemon did not start within $start_limit s"

export WAYLAND_DISPLAY=wayland-test
case "$compositor" in
    mutter)
        # GNOME Shell attaches modal dialogs to their parents; mutter on its own does not.
        mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
        printf '[org/gnome/mutter]\nattach-modal-dialogs=true\n' \
            >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
        DISPLAY=":$display" DBUS_SESSION_BUS_ADDRESS="$bus" GSETTINGS_BACKEND=keyfile \
            MUTTER_DEBUG_DUMMY_MODE_SPECS="${width}x${height}" \
            mutter --nested --wayland --no-x11 --wayland-display="$WAYLAND_DISPLAY" \
            >"$session_dir/compositor.log" 2>&1 &
        ;;
    weston)
        DISPLAY=":$display" DBUS_SESSION_BUS_ADDRESS="$bus" \
            weston --backend=x11-backend.so --width="$width" --height="$height" \
            --socket="$WAYLAND_DISPLAY" --idle-time=0 --no-config \
            >"$session_dir/compositor.log" 2>&1 &
        ;;
esac
compositor_pid=$!
session_started "$compositor_pid"
# weston-info's round trip succeeds once the compositor serves clients.
session_wait "$compositor" "$compositor_pid" weston-info

GAMES_TEST_COMPOSITOR=$compositor GAMES_TEST_SCREEN=":$display" QT_QPA_PLATFORM=wayland \
    session_run "$@"
