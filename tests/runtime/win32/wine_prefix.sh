#!/usr/bin/env bash
# Makes or removes the Wine prefix that one test run shares.
#
#   wine_prefix.sh setup STATE [DPI [COLOURS.reg]]
#                                  makes a prefix in a temporary folder, starts its
#                                  wineserver to stay until the clean-up, and writes
#                                  the prefix's path into the file STATE; DPI sets the
#                                  system's dots per inch (96 by default), COLOURS the
#                                  desktop's colour scheme (HKCU\Control Panel\Colors),
#                                  which every program started later reads
#   wine_prefix.sh cleanup STATE   ends the prefix's wineserver and removes it
#
# The prefix's desktop process (explorer.exe) starts with the prefix and stays as long
# as its wineserver. It takes the X display it was started on as the desktop of every
# program in the prefix, and Wine keeps windows within that desktop's screen, so it gets
# an X server of its own for the whole run, as large as a test session's screen
# (x_session.sh); each test's programs still show on the test's own display.
# Exits with 77 (skipped) where Wine is not installed.
set -euo pipefail
action=$1 state=$2 dpi=${3:-96} colours=${4:-}
# The screen of the prefix's desktop, as large as the test sessions' (x_session.sh).
screen=1024x768
[ "$dpi" -le 96 ] || screen=2048x1536
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

case "$action" in
    setup)
        for tool in wine wineserver Xvfb; do
            command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
        done
        folder=$(mktemp -d -t wine-prefix.XXXXXX)
        exec 3< <(exec Xvfb -displayfd 1 -screen 0 ${screen}x24 -nolisten tcp -noreset \
            2>"$folder/xvfb.log" </dev/null)
        echo $! >"$folder/xvfb.pid"
        display=
        read -r -t 60 display <&3 || true
        exec 3<&-
        [ -n "$display" ] || { echo "Xvfb did not start" >&2; cat "$folder/xvfb.log" >&2; exit 1; }
        export DISPLAY=:$display
        export WINEPREFIX=$folder/prefix
        mkdir -m 700 "$WINEPREFIX"
        # The server stays up for the whole run (-p), so that no test pays for its start;
        # its output goes to a log, not to CTest's pipe, which would wait for it.
        wineserver -p >"$folder/wineserver.log" 2>&1 </dev/null
        if ! wineboot --init >"$folder/wineboot.log" 2>&1 </dev/null; then
            cat "$folder/wineboot.log" >&2
            exit 1
        fi
        if [ "$dpi" != 96 ]; then
            wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
                >>"$folder/wineboot.log" 2>&1 </dev/null
        fi
        if [ -n "$colours" ]; then
            # Colours set since the server started (Wine's theme sets its own) are kept
            # apart from the registry's, and come before them.
            if ! { wine reg import "Z:$colours" &&
                wine reg delete 'HKCU\Software\Wine\Temporary System Parameters\Control Panel\Colors' /f
            } >>"$folder/wineboot.log" 2>&1 </dev/null; then
                cat "$folder/wineboot.log" >&2
                exit 1
            fi
        fi
        echo "$WINEPREFIX" >"$state"
        echo "Wine prefix $WINEPREFIX"
        ;;
    cleanup)
        [ -f "$state" ] || exit 0
        WINEPREFIX=$(cat "$state")
        export WINEPREFIX
        wineserver -k 2>/dev/null || true
        folder=$(dirname "$WINEPREFIX")
        if [ -f "$folder/xvfb.pid" ]; then
            kill "$(cat "$folder/xvfb.pid")" 2>/dev/null || true
        fi
        rm -rf "$(dirname "$WINEPREFIX")" "$state"
        ;;
    *)
        echo "usage: $0 setup|cleanup STATE" >&2
        exit 2
        ;;
esac
