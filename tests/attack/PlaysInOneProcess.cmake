# Plays several times in one keepward-playtest process, as a player plays run after run without
# leaving the game, and checks how each play ended and what memory the process held after each.
#   cmake -DPLAYTEST=path -DOPTIONS="--style;idle;--plays;2" -DPLAYS=2 -DEXPECT=lost
#         [-DGROWTH=MiB] [-DEACH=regex] -P PlaysInOneProcess.cmake
# Every play must end as EXPECT says, back at the main menu, without errors, and the process must
# exit cleanly (under the sanitizers, that is with no leak found). With EACH, the line of every
# play must match that regular expression too. With GROWTH, the memory held
# after the last play may stand at most that many MiB above that held after the first.
execute_process(COMMAND ${PLAYTEST} ${OPTIONS} RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE problems)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "keepward-playtest exited with ${status}:\n${output}\n${problems}")
endif()
string(REGEX MATCHALL "{\"result\"[^\n]*" results "${output}")
list(LENGTH results count)
if(NOT count EQUAL PLAYS)
  message(FATAL_ERROR "expected ${PLAYS} plays, got ${count}:\n${output}")
endif()
foreach(result IN LISTS results)
  message("${result}")
  string(JSON ended GET "${result}" result)
  string(JSON errors GET "${result}" errors)
  string(JSON scene GET "${result}" scene)
  if(NOT ended STREQUAL EXPECT OR NOT errors EQUAL 0 OR NOT scene STREQUAL "MainMenu")
    message(FATAL_ERROR "expected \"${EXPECT}\" without errors, at the main menu:\n${problems}")
  endif()
  if(DEFINED EACH AND NOT result MATCHES "${EACH}")
    message(FATAL_ERROR "a play does not match \"${EACH}\"")
  endif()
endforeach()
if(DEFINED GROWTH)
  list(GET results 0 first)
  list(GET results -1 last)
  # In tenths of a MiB, as the output writes them, for CMake counts in whole numbers.
  string(REGEX REPLACE ".*\"rss_mb\": ([0-9]+)\\.([0-9]).*" "\\1\\2" before "${first}")
  string(REGEX REPLACE ".*\"rss_mb\": ([0-9]+)\\.([0-9]).*" "\\1\\2" after "${last}")
  math(EXPR limit "${GROWTH} * 10")
  math(EXPR grown "${after} - ${before}")
  if(grown GREATER limit)
    message(FATAL_ERROR "the memory held grew by ${grown} tenths of a MiB from the first play to "
                        "the last")
  endif()
endif()
