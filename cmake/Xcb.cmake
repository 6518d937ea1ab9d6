# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

# libxcb (it comes with Qt's X11 bits), found once for the whole project: the clipboard
# reader, the window tests, the monkey storm and the start-up benchmark talk to the X
# server through it. Each defines nothing when it is missing and its users do without.
find_path(CARDSHUFFLE_XCB_INCLUDE_DIR xcb/xcb.h)
find_library(CARDSHUFFLE_XCB_LIBRARY xcb)
if(CARDSHUFFLE_XCB_INCLUDE_DIR AND CARDSHUFFLE_XCB_LIBRARY)
  add_library(cardshuffle_xcb INTERFACE IMPORTED GLOBAL)
  target_include_directories(cardshuffle_xcb INTERFACE ${CARDSHUFFLE_XCB_INCLUDE_DIR})
  target_link_libraries(cardshuffle_xcb INTERFACE ${CARDSHUFFLE_XCB_LIBRARY})
endif()

find_path(CARDSHUFFLE_XCB_DAMAGE_INCLUDE_DIR xcb/damage.h)
find_library(CARDSHUFFLE_XCB_DAMAGE_LIBRARY xcb-damage)
if(TARGET cardshuffle_xcb AND CARDSHUFFLE_XCB_DAMAGE_INCLUDE_DIR AND CARDSHUFFLE_XCB_DAMAGE_LIBRARY)
  add_library(cardshuffle_xcb_damage INTERFACE IMPORTED GLOBAL)
  target_include_directories(cardshuffle_xcb_damage INTERFACE ${CARDSHUFFLE_XCB_DAMAGE_INCLUDE_DIR})
  target_link_libraries(cardshuffle_xcb_damage INTERFACE ${CARDSHUFFLE_XCB_DAMAGE_LIBRARY}
                        cardshuffle_xcb)
endif()
