#!/usr/bin/env bash
# Runs a command as a native Wayland client of a private mutter, GNOME's compositor,
# nested in a private X server: see nested_session.sh.
#
#   mutter_session.sh COMMAND [ARGS...]
exec "$(dirname "$0")/nested_session.sh" mutter "$@"
