#!/usr/bin/env bash
# Runs a Windows program under Wine in the test run's prefix (wine_prefix.sh) on a private
# X server with a window manager (x_session.sh), for tests that open windows in their own
# process; exits with its status, or 77 (skipped) where Wine or Xvfb is missing.
#
#   wine_run_in_session.sh STATE PROGRAM.exe [ARGS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in wine Xvfb openbox; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
[ -f "$1" ] || { echo "no Wine prefix for this run"; exit 77; }
[ -n "${X_SESSION:-}" ] || exec "$here/../../support/sessions/x_session.sh" "$0" "$@"
WINEPREFIX=$(cat "$1")
export WINEPREFIX WINEDEBUG=-all
shift
exec wine "$@"
