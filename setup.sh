#!/usr/bin/env bash
# Installs what is missing on Debian 12, builds, and then starts a game or runs the tests.
#
#   ./setup.sh play [kestrafel|bindolay]   build and start a game (Kestrafel by default)
#   ./setup.sh test                        build and run the whole test suite, then again
#                                          under AddressSanitizer and UBSan
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-private-dev qt6-wayland libwayland-dev libgl-dev libgtest-dev
    libx11-dev libxtst-dev libxcb-damage0-dev
    fonts-arphic-uming
    xvfb xauth openbox xdotool wmctrl x11-utils x11-apps x11-xkb-utils xkb-data python3
    weston
    desktop-file-utils appstream dpkg-dev file
    lintian man-db groff-base
    locales
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
    local missing=() p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        as_root apt-get update
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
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
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j "$(nproc)"
}

case "${1:-play}" in
    play)
        install_missing
        build
        cmake --install build --prefix "$PWD/out" >/dev/null
        exec "out/bin/${2:-kestrafel}"
        ;;
    test)
        install_missing
        ensure_comma_locale
        build
        ctest --test-dir build --output-on-failure -j "$(nproc)"
        cmake --preset sanitize
        cmake --build --preset sanitize -j "$(nproc)"
        ctest --preset sanitize -j "$(nproc)"
        # The Debian package, from its own build directory. Last, as the check installs
        # and removes the package when run as root.
        rm -f build-package/worblandex-games_*.deb
        cmake --workflow --preset package
        bash packaging/check_package.sh build-package/worblandex-games_*.deb
        ;;
    *)
        echo "usage: $0 play [kestrafel|bindolay] | $0 test" >&2
        exit 2
        ;;
esac
