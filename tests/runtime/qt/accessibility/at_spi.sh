#!/usr/bin/env bash
# Runs in a private X session with a D-Bus session bus of its own, on which the
# accessibility bus starts when it is first asked for (D-Bus activation of
# at-spi-bus-launcher); Qt's programs run with their accessibility on.
#
#   at_spi.sh PROGRAM kestrafel|bindolay   at_spi_reader.py reads the game over AT-SPI
#   at_spi.sh --run COMMAND...             runs the command there
#
# Skipped where AT-SPI's bus or its Python bindings (python3-gi, gir1.2-atspi-2.0) are
# missing. The bindings belong to Debian's own Python, which the reader runs on whatever
# python3 comes first on the path.
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sessions=$here/../../../support/sessions
# shellcheck source=../../../support/sessions/session.sh
source "$sessions/session.sh"
session_needs xdotool dbus-run-session dbus-send
python=/usr/bin/python3
if [ ! -x /usr/libexec/at-spi-bus-launcher ] ||
    ! "$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
    echo "skipped: AT-SPI (at-spi2-core, python3-gi, gir1.2-atspi-2.0) is not installed" >&2
    exit "$session_skip_status"
fi
[ -n "${X_SESSION:-}" ] || exec "$sessions/x_session.sh" "$0" "$@"
unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# A session bus that ends with the command, and the accessibility bus's launcher with it.
if [ -z "${AT_SPI_SESSION:-}" ]; then
    export AT_SPI_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi
# Qt joins an accessibility bus that is up, as on a desktop where one runs from the
# start, and starts none: asking for its address starts it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null
if [ "$1" = --run ]; then
    shift
    exec "$@"
fi
exec "$python" "$here/at_spi_reader.py" "$@"
