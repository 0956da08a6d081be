#!/usr/bin/env bash
# Checks a built worblandex-games package: lintian, and the AppStream data and the
# launcher entries as the package lays them out. As root, and only where the package is
# not installed already, it then installs the package with apt, starts each program
# once, removes the package and checks that none of its files are left. With
# --no-install it checks the package's files alone, as the release's build does: a build
# installs nothing on the machine it runs on.
#
#   packaging/check_package.sh [--no-install] build-package/worblandex-games_1.0.0_amd64.deb
set -euo pipefail
install=yes
if [ "${1:-}" = --no-install ]; then
    install=no
    shift
fi
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    echo "usage: $0 [--no-install] PACKAGE.deb" >&2
    exit 2
fi
deb=$(realpath "$1")
package=$(dpkg-deb -f "$deb" Package)

lintian --fail-on error,warning --display-info --pedantic "$deb"

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
# Both validators report some faults with a zero exit status.
report=$(appstreamcli validate-tree --pedantic --no-net "$tree") || { echo "$report"; exit 1; }
echo "$report"
if grep -q '^ *[EWIP]: ' <<<"$report"; then exit 1; fi
report=$(desktop-file-validate "$tree"/usr/share/applications/*.desktop) || { echo "$report"; exit 1; }
if [ -n "$report" ]; then echo "$report"; exit 1; fi

if [ "$install" = no ]; then
    echo "$package: not installed (--no-install)"
    exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "$package: not installed (that needs root)"
    exit 0
fi
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    echo "$package: installed already, so it is neither installed nor removed here"
    exit 0
fi

# Waits, as set-up does, for another apt or dpkg run to let go of the dpkg lock.
apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"; }
trap 'apt_get remove -y "$package" >/dev/null || true; rm -rf "$tree"' EXIT
apt_get install -y "$deb"
# Each launcher's Exec line, with the PATH of a user's session (Debian puts /usr/games on
# it for every user but root). Still running after two seconds: the program found its
# libraries and plugins.
for entry in "$tree"/usr/share/applications/*.desktop; do
    command=$(sed -n 's/^Exec=//p' "$entry")
    status=0
    env PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games QT_QPA_PLATFORM=offscreen \
        timeout 2 $command || status=$?
    if [ "$status" -ne 124 ]; then
        echo "$(basename "$entry"): Exec=$command stopped with status $status" >&2
        exit 1
    fi
done

apt_get remove -y "$package"
trap 'rm -rf "$tree"' EXIT
left=0
while read -r path; do
    if [ -e "/$path" ]; then
        echo "left behind: /$path" >&2
        left=1
    fi
done < <(cd "$tree" && find . -type f -printf '%P\n'; echo usr/share/doc/"$package")
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'config-files'; then
    echo "$package: its configuration files are left behind" >&2
    left=1
fi
exit "$left"
