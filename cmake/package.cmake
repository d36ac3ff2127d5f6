# SPDX-License-Identifier: GPL-2.0-or-later
# The Debian package: `cpack -G DEB` in the build folder writes
# reelora_VERSION_ARCH.deb, which `apt-get install ./reelora_*.deb` installs
# together with the libraries it links.
set(REELORA_MAINTAINER "Reelora maintainers <maintainers@reelora.example.org>" CACHE STRING
    "The maintainer named in the package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME reelora)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${REELORA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reel game of chance played for play money")
set(CPACK_PACKAGE_DESCRIPTION
    "${REELORA_TITLE} is a gaming machine on the screen: five reels of three cells, nine paylines, \
bets per line that scale by powers of ten, wins in one or both directions, a two-page pay table \
and a table of ten winners kept between games. Credits are play money; nothing is ever bought \
or sold.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${REELORA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the font the windows are drawn in
# is loaded by name, which it cannot see, and so is Qt's catalogue of its own
# texts in the languages the game speaks.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")

include(CPack)
