# SPDX-License-Identifier: GPL-2.0-or-later
# Tests of the picture loader and of reelora-render.
add_executable(reelora_picture_tests
  "${CMAKE_CURRENT_LIST_DIR}/picture_test.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/picture_limits_test.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/picture_density_test.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/render_test.cpp")
find_package(JPEG REQUIRED)
find_package(ZLIB REQUIRED)
# libjpeg and zlib write the JPEG and PNG streams that standard encoders do
# not: progressions of repeated scans, compressed text chunks.
target_link_libraries(reelora_picture_tests PRIVATE
  reelora_platform reelora_qt_test_main Qt6::Svg GTest::gtest JPEG::JPEG ZLIB::ZLIB)
target_compile_definitions(reelora_picture_tests PRIVATE
  REELORA_RENDER_TOOL="$<TARGET_FILE:reelora-render>" REELORA_VERSION="${PROJECT_VERSION}")
if(REELORA_SANITIZE)
  target_compile_definitions(reelora_picture_tests PRIVATE REELORA_SANITIZED)
endif()
add_dependencies(reelora_picture_tests reelora-render)
gtest_discover_tests(reelora_picture_tests DISCOVERY_MODE PRE_TEST)
