#!/usr/bin/env bash
# Starts a program with a command line full of Qt's own options and other junk. The
# programs ignore their command line, so it must start and keep running as usual:
# `timeout` ending it gives status 124. Were "-platform xyz" read, Qt would stop at
# once for want of that platform plugin.
#
#   odd_arguments.sh PROGRAM
set -uo pipefail

export QT_QPA_PLATFORM=offscreen
timeout 2 "$1" -platform xyz --help -style foo -reverse -qwindowgeometry 1x1+0+0 \
    --version -session none /nonexistent/file.txt "" 2>&1 | grep -v XDG_RUNTIME_DIR
status=${PIPESTATUS[0]}
echo "$(basename "$1"): status $status (124: ran until stopped)"
[ "$status" -eq 124 ]
