# SPDX-License-Identifier: GPL-2.0-or-later
# The hardening Debian builds its packages with: the flags `dpkg-buildflags`
# prints with DEB_BUILD_MAINT_OPTIONS=hardening=+all on Debian 12. On by
# default, so that the Release build the package is made from has them.
option(REELORA_HARDENING "Build with Debian's hardening flags" ON)
if(NOT REELORA_HARDENING)
  return()
endif()

# Every program position independent, linked as PIE.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-Wdate-time -fstack-protector-strong -Wformat -Werror=format-security)
add_link_options(-Wl,-z,relro -Wl,-z,now)
# _FORTIFY_SOURCE works from what the optimiser knows, and glibc warns when
# there is no optimiser; AddressSanitizer checks the same calls itself and
# does not go with the fortified ones.
if(NOT REELORA_SANITIZE)
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()
