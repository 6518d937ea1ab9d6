# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

# Runs FIRST and SECOND, which print a run's texts, and fails unless they print the same
# bytes. Both outputs stay in FOLDER for a diff.
foreach(which IN ITEMS FIRST SECOND)
  execute_process(COMMAND ${${which}} OUTPUT_FILE ${FOLDER}/run-texts-${which}.txt
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${${which}} failed: ${status}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${FOLDER}/run-texts-FIRST.txt
                        ${FOLDER}/run-texts-SECOND.txt RESULT_VARIABLE different)
if(different)
  message(FATAL_ERROR "${FIRST} and ${SECOND} print different texts: see "
    "${FOLDER}/run-texts-FIRST.txt and ${FOLDER}/run-texts-SECOND.txt")
endif()
file(SIZE ${FOLDER}/run-texts-FIRST.txt bytes)
message(STATUS "the same ${bytes} bytes")
