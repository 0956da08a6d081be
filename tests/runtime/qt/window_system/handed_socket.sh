#!/usr/bin/env bash
# A game started the way a compositor or a launcher starts a client: with a connection
# to the compositor already made and handed over in WAYLAND_SOCKET, and no
# WAYLAND_DISPLAY. It must run natively on that compositor (starts_natively.sh), also
# where DISPLAY names an X display, which it must not fall back to.
#
#   handed_socket.sh PROGRAM [X_DISPLAY]        (run under weston_session.sh)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
x_display=${2:-}
socket="$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
exec python3 - "$socket" "$here/starts_natively.sh" "$program" "$x_display" <<'PY'
import os, socket, sys
path, check, program, x_display = sys.argv[1:5]
connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
connection.connect(path)
fd = connection.detach()
os.set_inheritable(fd, True)
env = dict(os.environ)
env.pop("WAYLAND_DISPLAY", None)
env["WAYLAND_SOCKET"] = str(fd)
env.pop("QT_QPA_PLATFORM", None)
if x_display:
    env["DISPLAY"] = x_display
else:
    env.pop("DISPLAY", None)
os.execve(check, [check, program], env)
PY
