# One Debian package that holds both games: `cpack -G DEB` in the build directory.
# The shared-library dependencies come from dpkg-shlibdeps (package dpkg-dev).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME worblandex-games)
set(CPACK_PACKAGE_VENDOR WORBLANDEX)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Two small desktop games: Kestrafel and Bindolay")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "WORBLANDEX <games@worblandex.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps adds its list to this. Qt loads its platform plugins at run time, so
# dpkg-shlibdeps cannot see the Wayland one; without it the games reach a Wayland
# desktop only through Xwayland. The program reaches Qt's Wayland connection through
# Qt's private native interface, whose layout may change with any release of Qt: Debian
# names the release that such a program was built against with qt6-base-abi.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland, qt6-base-abi (= ${Qt6_VERSION})")
# The windows name a Song (Ming) typeface; without one the Chinese captions fall back
# to whatever face fontconfig finds. The games also take Noto Serif CJK SC, so the
# face is recommended rather than required (apt installs recommended packages unless
# told not to).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-arphic-uming)
# CPack puts the summary first and indents these lines; an empty line becomes " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Kestrafel is a whack-a-mole game on a lawn: pick one of four levels and
click the mole as often as you can in 60 seconds; now and then a mole king
with several hit points comes instead.

Bindolay is a paddle-and-ball game: move the paddle with the A and D keys
and keep a red ball from falling; every fifth catch makes it faster.")

include(CPack)
