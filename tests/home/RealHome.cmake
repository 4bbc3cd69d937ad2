# The game's folders in the real home of whoever runs the tests, before and
# after them: no test may leave anything there (every program a test starts and
# every store a test opens has folders of its own).
#   cmake -DMODE=record -DSNAPSHOT=<file> -P RealHome.cmake   before the tests
#   cmake -DMODE=compare -DSNAPSHOT=<file> -P RealHome.cmake  after them: fails on any change
# The folders: ~/.config/zandorslot, ~/.config/zidazud, ~/.local/state/zandorslot,
# and the same under $XDG_CONFIG_HOME and $XDG_STATE_HOME when they are set.
cmake_minimum_required(VERSION 3.23) # file(TIMESTAMP) with %f

set(folders)
if(DEFINED ENV{HOME} AND NOT "$ENV{HOME}" STREQUAL "")
  list(APPEND folders "$ENV{HOME}/.config/zandorslot" "$ENV{HOME}/.config/zidazud" "$ENV{HOME}/.local/state/zandorslot")
endif()
if(DEFINED ENV{XDG_CONFIG_HOME} AND IS_ABSOLUTE "$ENV{XDG_CONFIG_HOME}")
  list(APPEND folders "$ENV{XDG_CONFIG_HOME}/zandorslot" "$ENV{XDG_CONFIG_HOME}/zidazud")
endif()
if(DEFINED ENV{XDG_STATE_HOME} AND IS_ABSOLUTE "$ENV{XDG_STATE_HOME}")
  list(APPEND folders "$ENV{XDG_STATE_HOME}/zandorslot")
endif()
list(REMOVE_DUPLICATES folders)

# One line per folder and per thing in it: its kind, size, time and contents.
set(state "")
foreach(folder IN LISTS folders)
  if(NOT EXISTS "${folder}" AND NOT IS_SYMLINK "${folder}")
    string(APPEND state "${folder}: absent\n")
    continue()
  endif()
  file(TIMESTAMP "${folder}" folder_time "%s.%f" UTC)
  string(APPEND state "${folder}: folder ${folder_time}\n")
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${folder}" "${folder}/*" "${folder}/.*")
  list(SORT entries)
  foreach(entry IN LISTS entries)
    set(path "${folder}/${entry}")
    if(IS_SYMLINK "${path}")
      file(READ_SYMLINK "${path}" target)
      string(APPEND state "${path}: link to ${target}\n")
    elseif(IS_DIRECTORY "${path}")
      string(APPEND state "${path}: folder\n")
    else()
      file(SIZE "${path}" size)
      file(TIMESTAMP "${path}" time "%s.%f" UTC)
      file(SHA256 "${path}" sum)
      string(APPEND state "${path}: ${size} bytes, modified ${time}, sha256 ${sum}\n")
    endif()
  endforeach()
endforeach()

if(MODE STREQUAL "record")
  file(WRITE "${SNAPSHOT}" "${state}")
  message(STATUS "The game's folders in the real home, before the tests:\n${state}")
elseif(MODE STREQUAL "compare")
  if(NOT EXISTS "${SNAPSHOT}")
    message(FATAL_ERROR "No record of the real home from before the tests (${SNAPSHOT}).")
  endif()
  file(READ "${SNAPSHOT}" before)
  file(REMOVE "${SNAPSHOT}")
  if(NOT before STREQUAL state)
    message(FATAL_ERROR "The tests changed the game's folders in the real home.\n"
                        "Before:\n${before}\nAfter:\n${state}")
  endif()
  message(STATUS "The game's folders in the real home are as they were:\n${state}")
else()
  message(FATAL_ERROR "MODE must be record or compare")
endif()
