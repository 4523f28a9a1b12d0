# Checks a content folder with keepward-check-content and compares what it tells with FAULTS.
#   cmake -DCHECK=path -DFOLDER=dir [-DFAULTS=faults] -P CheckContent.cmake
# FAULTS holds one "file:line: message" for each fault that the folder has, the file named from
# the folder's top, in any order; "|" stands for the semicolon that a list cannot hold. Without
# FAULTS the folder must be sound.
execute_process(COMMAND ${CHECK} ${FOLDER} RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE problems)
string(REPLACE "${FOLDER}/" "" problems "${problems}")
string(STRIP "${problems}" problems)
set(told)
if(NOT problems STREQUAL "")
  string(REPLACE "\n" ";" told "${problems}")
endif()
list(SORT told)
set(expected ${FAULTS})
list(SORT expected)
if(NOT "${told}" STREQUAL "${expected}")
  string(REPLACE ";" "\n  " told "${told}")
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR "expected the faults\n  ${expected}\nbut it told\n  ${told}")
endif()
if(FAULTS AND status EQUAL 0)
  message(FATAL_ERROR "it told the faults but exited with 0")
endif()
if(NOT FAULTS AND NOT status EQUAL 0)
  message(FATAL_ERROR "it exited with ${status} on a sound folder:\n${output}")
endif()
