# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

# How a test is registered, one function per kind, so that every test of a kind is built
# and run alike.
#
#   cardshuffle_add_gtest(NAME SOURCES … LIBRARIES … [PREFIX p])
#       GoogleTest, each test case a CTest test of its own, its name led by p if given.
#   cardshuffle_add_qtest(NAME SOURCES … LIBRARIES … [XVFB] [TIMEOUT s] [DEFINITIONS …]
#                         [ENVIRONMENT …])
#       QtTest on Qt's offscreen platform; with XVFB the same binary once more as NAME_xvfb
#       on a private X server, for what only a window system delivers.
#   cardshuffle_add_xsession_test(NAME COMMAND … [EXCLUSIVE] [TIMEOUT s] [LABELS …])
#       A script that starts an X server (or an accessibility bus) of its own and exits 77
#       when a tool it needs is missing; EXCLUSIVE keeps it from running beside the other
#       exclusive ones, for tests whose timing a busy X server would spoil.
#   cardshuffle_add_script_test(NAME COMMAND … [TIMEOUT s])
#       A script that needs no X server, run as a user would run the program; it exits 77
#       when a tool it needs is missing.
#
# Labels, for `ctest -L` and `-LE`: x11 on every test that needs an X server, slow on
# those that take minutes, storm on the monkey storm (run once, in the sanitized build),
# wayland on those that start a Wayland compositor.

find_package(GTest REQUIRED)
include(GoogleTest)

set(CARDSHUFFLE_RUN_UNDER_XVFB ${CMAKE_CURRENT_LIST_DIR}/../tests/ui/window/run-under-xvfb.sh)

function(cardshuffle_add_gtest name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest_main cardshuffle_warnings)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${arg_PREFIX}")
endfunction()

function(cardshuffle_add_qtest name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "XVFB" "TIMEOUT" "SOURCES;LIBRARIES;DEFINITIONS;ENVIRONMENT")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  set(offscreen QT_QPA_PLATFORM=offscreen ${arg_ENVIRONMENT})
  set(xcb QT_QPA_PLATFORM=xcb ${arg_ENVIRONMENT})
  add_executable(${name} ${arg_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} Qt6::Test cardshuffle_warnings)
  target_compile_definitions(${name} PRIVATE QT_NO_KEYWORDS ${arg_DEFINITIONS})

  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${offscreen}" TIMEOUT ${arg_TIMEOUT})
  if(arg_XVFB)
    add_test(NAME ${name}_xvfb COMMAND sh ${CARDSHUFFLE_RUN_UNDER_XVFB} $<TARGET_FILE:${name}>)
    set_tests_properties(${name}_xvfb PROPERTIES
      ENVIRONMENT "${xcb}" SKIP_RETURN_CODE 77 RESOURCE_LOCK xvfb
      TIMEOUT ${arg_TIMEOUT} LABELS x11)
  endif()
endfunction()

function(cardshuffle_add_xsession_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "EXCLUSIVE" "TIMEOUT" "COMMAND;LABELS")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  add_test(NAME ${name} COMMAND ${arg_COMMAND})
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT ${arg_TIMEOUT}
    LABELS "x11;${arg_LABELS}")
  if(arg_EXCLUSIVE)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK xvfb)
  endif()
endfunction()

function(cardshuffle_add_script_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "COMMAND")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  add_test(NAME ${name} COMMAND ${arg_COMMAND})
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT ${arg_TIMEOUT})
endfunction()
