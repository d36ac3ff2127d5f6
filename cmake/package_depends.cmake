# SPDX-License-Identifier: GPL-2.0-or-later
# Read by cpack as the project's configuration: sets the package's Depends
# to what dpkg-shlibdeps finds the packaged programs and modules need.
if(NOT CPACK_GENERATOR STREQUAL "DEB" OR DEFINED CPACK_DEBIAN_PACKAGE_DEPENDS)
  return()
endif()
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT DPKG_SHLIBDEPS)
  message(FATAL_ERROR "dpkg-shlibdeps is missing: install dpkg-dev to build the package")
endif()
# dpkg-shlibdeps wants a source package's debian/control beside it.
file(MAKE_DIRECTORY "${REELORA_PACKAGE_WORK_DIR}/debian")
file(WRITE "${REELORA_PACKAGE_WORK_DIR}/debian/control" "")
set(arguments)
foreach(binary IN LISTS REELORA_PACKAGED_BINARIES)
  list(APPEND arguments "-e${binary}")
endforeach()
execute_process(COMMAND "${DPKG_SHLIBDEPS}" -O ${arguments}
                WORKING_DIRECTORY "${REELORA_PACKAGE_WORK_DIR}"
                OUTPUT_VARIABLE found ERROR_VARIABLE problems RESULT_VARIABLE status
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0 OR NOT found MATCHES "^shlibs:Depends=(.+)$")
  message(FATAL_ERROR "dpkg-shlibdeps failed: ${problems}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${REELORA_PACKAGE_EXTRA_DEPENDS}, ${CMAKE_MATCH_1}")
