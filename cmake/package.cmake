# SPDX-License-Identifier: GPL-2.0-or-later
# The Debian package: `cpack -G DEB` in the build folder writes
# reelora_VERSION_ARCH.deb, which `apt-get install ./reelora_*.deb` installs
# together with the libraries it links. The maintainer (REELORA_MAINTAINER)
# and the web page (REELORA_HOMEPAGE) are set where the project is.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME reelora)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${REELORA_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${REELORA_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reel game of chance played for play money")
# Wrapped as the control file shows it; an empty line parts paragraphs.
set(CPACK_PACKAGE_DESCRIPTION "\
${REELORA_TITLE} is a gaming machine on the screen: five reels of three
cells, nine paylines, bets per line that scale by powers of ten, wins in one
or both directions, a two-page pay table, a recall of the last ten spins and
a table of ten winners kept between games.

Credits are play money: nothing is ever bought or sold. The package also
holds reelora-par, which prints the exact return of the pay schedule, and
reelora-render, which draws a symbol picture as the game does.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${REELORA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# The libraries the programs and the modules link, as dpkg-shlibdeps names
# them. CPack's own step for this would also add ldconfig calls to the
# package, for any module under usr/lib, which the game's private module
# folder has no use for; so they are worked out when cpack starts, from the
# very files it packages (cmake/package_depends.cmake). The font the windows
# are drawn in is loaded by name, which dpkg-shlibdeps cannot see, and so is
# Qt's catalogue of its own texts in the languages the game speaks.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(REELORA_PACKAGE_EXTRA_DEPENDS "fonts-liberation, qt6-translations-l10n")
set(REELORA_PACKAGED_PROGRAMS reelora reelora-par reelora-render reelora_sound)
set(binaries)
foreach(target IN LISTS REELORA_PACKAGED_PROGRAMS)
  list(APPEND binaries "$<TARGET_FILE:${target}>")
endforeach()
file(GENERATE OUTPUT "${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake" CONTENT "\
set(REELORA_PACKAGED_BINARIES [[${binaries}]])
set(REELORA_PACKAGE_EXTRA_DEPENDS [[${REELORA_PACKAGE_EXTRA_DEPENDS}]])
set(REELORA_PACKAGE_WORK_DIR [[${PROJECT_BINARY_DIR}/package-depends]])
include([[${PROJECT_SOURCE_DIR}/cmake/package_depends.cmake]])
")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake")

include(CPack)
