#!/usr/bin/env bash
# Runs the Windows benchmarks under Wine in a prefix and a private X session of their own,
# and prints the programs' sizes.
#
#   bench/win32/run_bench.sh BUILD_DIR [startup|countdown|ballgame|sizes]...
#
# With no names it runs them all; the countdown takes a real minute. The start-up takes
# STARTUP_ROUNDS rounds (15 by default); STARTUP_BEFORE=OTHER_BUILD_DIR starts that
# build's programs too, in the same rounds, each before this build's, to compare two
# builds.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
shift
if [ -n "${STARTUP_BEFORE:-}" ]; then
    STARTUP_BEFORE=$(cd "$STARTUP_BEFORE" && pwd)
    export STARTUP_BEFORE
fi
[ $# -gt 0 ] || set -- sizes startup ballgame countdown
if [ -z "${X_SESSION:-}" ]; then
    state=$(mktemp)
    "$here/../../tests/runtime/win32/wine_prefix.sh" setup "$state" >/dev/null
    status=0
    "$here/../../tests/support/sessions/x_session.sh" env BENCH_WINE_STATE="$state" "$0" "$build" "$@" ||
        status=$?
    "$here/../../tests/runtime/win32/wine_prefix.sh" cleanup "$state"
    exit "$status"
fi
WINEPREFIX=$(cat "$BENCH_WINE_STATE")
export WINEPREFIX WINEDEBUG=-all
bench=$build/bench/win32/win32_bench.exe
kestrafel=$build/molegame/kestrafel.exe
bindolay=$build/ballgame/bindolay.exe
empty=$build/bench/win32/bench_empty_window.exe
floor=$build/bench/win32/bench_controls_floor.exe
# Wine's paths for the programs that the benchmark starts itself.
winpath() { winepath -w "$1" 2>/dev/null; }
for name in "$@"; do
    case "$name" in
        sizes)
            for f in "$kestrafel" "$bindolay" "$empty" "$floor"; do
                awk -v n="$(basename "$f")" -v s="$(stat -c %s "$f")" \
                    'BEGIN { printf "size  %-24s %8d bytes  %.2f MiB\n", n, s, s / 1048576 }'
            done
            ;;
        startup)
            programs=()
            for game in molegame/kestrafel ballgame/bindolay; do
                [ -z "${STARTUP_BEFORE:-}" ] || programs+=("$(winpath "$STARTUP_BEFORE/$game.exe")")
                programs+=("$(winpath "$build/$game.exe")")
            done
            wine "$bench" startup "${STARTUP_ROUNDS:-15}" "$(winpath "$empty")" \
                "$(winpath "$floor")" "${programs[@]}"
            ;;
        countdown) wine "$bench" countdown "$(winpath "$kestrafel")" ;;
        ballgame) wine "$bench" ballgame 5 "$(winpath "$bindolay")" ;;
        *) echo "unknown benchmark $name" >&2; exit 2 ;;
    esac
done
