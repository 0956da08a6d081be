# shellcheck shell=bash
# Sourced by the session scripts: what every private session does alike.
#
#   session_needs PROGRAM...
#                          ends the script as skipped (status 77, which the tests take
#                          as a skip) when one of the programs is not installed
#   session_begin NAME     makes the session's folder ($session_dir), stops the session's
#                          servers and removes the folder when the script ends, however
#                          it ends, and gives everything started after it a home there
#   session_started PID    notes a server of the session; they stop in reverse order
#   session_xvfb WxH       starts the session's X server, and sets $display to its number
#   session_wait NAME PID COMMAND...
#                          waits until COMMAND succeeds, while the server PID lives
#   session_run COMMAND... runs the command in the session and exits with its status
#   fail_start MESSAGE     ends a session that did not come up, with the message and
#                          what each server wrote to its log ($session_dir/NAME.log)
#
# The home has its own configuration, cache, data and runtime folders, so that sessions
# started at the same moment share no file with each other or with the user's desktop,
# and no program in them reads the user's settings. The ties to the user's desktop that
# come through the environment are cut too: the session manager, the X authority file,
# the message bus and the Wayland compositor.

# How long each server may take to come up, seconds. A loaded two-core machine starting
# several sessions at once needs far more than an idle one; the limit only tells a hang
# from a slow start.
start_limit=30

# The status that tells CTest a test was skipped (its SKIP_RETURN_CODE).
session_skip_status=77

session_needs() {
    local program
    for program in "$@"; do
        if ! command -v "$program" >/dev/null 2>&1; then
            echo "skipped: $program is not installed" >&2
            exit "$session_skip_status"
        fi
    done
}

session_servers=()
session_support=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

session_stop() {
    local pid
    for pid in "${session_servers[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$session_dir"
}

session_begin() {
    session_dir=$(mktemp -d -t "$1.XXXXXX")
    trap session_stop EXIT
    # A signal ends the script through its exit trap.
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
    local home=$session_dir
    mkdir -p "$home/config" "$home/cache" "$home/data"
    mkdir -m 700 "$home/runtime"
    export HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
        XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/runtime
    unset SESSION_MANAGER XAUTHORITY DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY WAYLAND_SOCKET
}

# Xvfb writes the number of the display it chose once it accepts connections; it takes
# the first number whose abstract socket no other server has bound, which no two servers
# can both win. By default an X server resets itself whenever its last client
# disconnects, and a reset drops every connection that has not yet finished its set-up:
# a readiness probe that connects and leaves while a window manager or compositor is
# still connecting would take that connection with it. -noreset keeps the server as it is.
session_xvfb() {
    exec 3< <(exec Xvfb -displayfd 1 -screen 0 "$1x24" -nolisten tcp -noreset \
        2>"$session_dir/xvfb.log")
    session_started $!
    display=
    read -r -t "$start_limit" display <&3 || true
    exec 3<&-
    [ -n "$display" ] || fail_start "Xvfb did not start within $start_limit s"
}

# The limit is $start_limit seconds: a loaded two-core machine starting several
# sessions at once needs far more than an idle one.
session_wait() {
    local name=$1 pid=$2 deadline=$((SECONDS + start_limit))
    shift 2
    until "$@" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || fail_start "$name did not start"
        [ "$SECONDS" -lt "$deadline" ] || fail_start "$name did not come up within $start_limit s"
        sleep 0.05
    done
}

# Under LeakSanitizer, what the window system's libraries keep is not a leak of ours.
session_run() {
    local status=0
    export LSAN_OPTIONS="suppressions=$session_support/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
    "$@" || status=$?
    exit "$status"
}

session_started() {
    session_servers=("$1" "${session_servers[@]}")
}

fail_start() {
    local log
    echo "$1" >&2
    for log in "$session_dir"/*.log; do
        if [ -s "$log" ]; then
            echo "--- $(basename "$log" .log)'s output:" >&2
            cat "$log" >&2
        fi
    done
    exit 1
}
