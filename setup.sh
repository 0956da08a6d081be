#!/usr/bin/env bash
# Installs what is missing on Debian 12, builds, and then starts a game or runs the tests.
#
#   ./setup.sh play [kestrafel|bindolay]   build and start a game (Kestrafel by default)
#   ./setup.sh test                        build and run the whole test suite, then again
#                                          under AddressSanitizer and UBSan, then the
#                                          web pages' build and tests and the Windows
#                                          build's under Wine, the Debian package's
#                                          check, and the release built twice and
#                                          compared (in a git checkout)
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-private-dev qt6-wayland libwayland-dev libwayland-bin
    wayland-protocols libgl-dev libgtest-dev
    libx11-dev libxtst-dev libxcb-damage0-dev libfontconfig-dev
    fonts-arphic-uming
    xvfb xauth openbox xdotool wmctrl x11-utils x11-apps x11-xkb-utils xkb-data python3
    weston mutter dbus-daemon
    at-spi2-core python3-gi gir1.2-atspi-2.0
    desktop-file-utils appstream dpkg-dev file
    lintian man-db groff-base
    locales
    stress-ng
)
# What only the tests of the other hosts need: the web pages' build and browsers, the
# Windows build with its installer (NSIS) and Wine; and diffoscope, which shows where two
# releases differ.
test_packages=(
    emscripten zopfli googletest nodejs chromium firefox-esr webkit2gtk-driver
    g++-mingw-w64-x86-64 wine wine64 nsis
    diffoscope-minimal
)
# Debian's npm, unless the node in use brings its own (a nodejs package from elsewhere
# holds npm and conflicts with Debian's).
command -v npm >/dev/null || test_packages+=(npm)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# How long to wait for another apt or dpkg run to let go of its lock, seconds.
apt_lock_wait=600

# apt waits for the dpkg lock by itself when told to; every apt-get run goes through here.
apt_get() {
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout="$apt_lock_wait" "$@"
}

# apt-get update takes the lock of the package lists, which apt's wait does not cover:
# it is tried again while another run holds that lock, and any other failure ends it.
update_package_lists() {
    local log deadline=$((SECONDS + apt_lock_wait))
    log=$(mktemp)
    until apt_get update 2>"$log"; do
        if ! grep -q 'Could not get lock' "$log" || [ "$SECONDS" -ge "$deadline" ]; then
            cat "$log" >&2
            rm -f "$log"
            return 1
        fi
        echo "waiting for another apt run to finish..." >&2
        sleep 5
    done
    cat "$log" >&2
    rm -f "$log"
}

# Installs those of the packages named that are missing.
install_missing() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        update_package_lists
        apt_get install -y "${missing[@]}"
    fi
}

# The number conversions are tested under a locale whose decimal separator is a comma.
ensure_comma_locale() {
    locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return
    as_root sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    as_root locale-gen
}

build() {
    cmake --preset dev
    cmake --build --preset dev -j "$(nproc)"
}

case "${1:-play}" in
    play)
        install_missing "${packages[@]}"
        build
        cmake --install build --prefix "$PWD/out" >/dev/null
        exec "out/bin/${2:-kestrafel}"
        ;;
    test)
        install_missing "${packages[@]}" "${test_packages[@]}"
        ensure_comma_locale
        build
        ctest --preset dev -j "$(nproc)"
        cmake --preset sanitize
        cmake --build --preset sanitize -j "$(nproc)"
        ctest --preset sanitize -j "$(nproc)"
        # The pages: built with Emscripten, tested under node and in the browsers (the
        # workflow installs the tests' node modules first).
        cmake --workflow --preset web
        # Both programs for Windows, built with MinGW-w64, tested under Wine and packed.
        cmake --workflow --preset windows
        # The Debian package, from its own build directory. Last, as the check installs
        # and removes the package when run as root.
        rm -f build-package/worblandex-games_*.deb
        cmake --workflow --preset package
        bash packaging/check_package.sh build-package/worblandex-games_*.deb
        # The release of the commit, built and checked twice from clones, must be the
        # same bytes (docs/release.md); it needs the commit, so a git checkout.
        if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
            tools/release/check_reproducible.sh
        else
            echo "not a git checkout: the release's reproducibility is not checked" >&2
        fi
        ;;
    *)
        echo "usage: $0 play [kestrafel|bindolay] | $0 test" >&2
        exit 2
        ;;
esac
