# shellcheck shell=bash
# Sourced by the session scripts: gives everything started after it a home of its own
# inside the folder $1, with its own configuration, cache, data and runtime folders, so
# that sessions started at the same moment share no file with each other or with the
# user's desktop, and no program in them reads the user's settings. It also cuts the
# ties to the user's desktop that come through the environment: the session manager,
# the X authority file, the message bus and the Wayland compositor.
session_home() {
    local home=$1
    mkdir -p "$home/config" "$home/cache" "$home/data"
    mkdir -m 700 "$home/runtime"
    export HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
        XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/runtime
    unset SESSION_MANAGER XAUTHORITY DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY WAYLAND_SOCKET
}
