#!/usr/bin/env bash
# Runs a Windows program under Wine in the test run's prefix (wine_prefix.sh), with no
# display, and exits with its status; 77 (skipped) where the run has no prefix because
# Wine is not installed.
#
#   wine_run.sh STATE PROGRAM.exe [ARGS...]
set -euo pipefail
state=$1
shift
[ -f "$state" ] || { echo "no Wine prefix for this run (is wine installed?)"; exit 77; }
WINEPREFIX=$(cat "$state")
export WINEPREFIX WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY
exec wine "$@"
