# Checks that the game's source folders depend on each other one way only: a
# file may include files of its own folder and of the folders below it, never
# of a folder above. Run as: cmake -DSRC=<src folder> -P check_layers.cmake
#
# Lowest first:
#   core                         no game at all: controls, timers, services' interfaces
#   window                       the passive model of the main window
#   engine/rules, features/rules pure tables and rules of the game
#   presentation                 what the reels show of a win
#   features                     credits, free spins, jackpots, gamble
#   engine                       the spin: request, draw, settlement, reels, autoplay
#   lifecycle/store              the settings store, the player record, the save writer
#   lifecycle/sound              the sound bank
#   lifecycle/history            the game history and its files
#   lifecycle/options            the options window and the display-mode switch
#   lifecycle                    start-up, shut-down, the repairs at start
#   screens                      menu and information windows
#   game                         the composition root, which wires every handler
#   app                          the Qt front end
if(NOT SRC)
  message(FATAL_ERROR "usage: cmake -DSRC=<src folder> -P check_layers.cmake")
endif()

set(layers core window rules presentation features engine store sound history options lifecycle screens game app)

function(layer_of path out)
  if(path MATCHES "^(engine|features)/rules/")
    set(name rules)
  elseif(path MATCHES "^lifecycle/(store|sound|history|options)/")
    set(name ${CMAKE_MATCH_1})
  else()
    string(REGEX MATCH "^[^/]+" name "${path}")
  endif()
  list(FIND layers "${name}" rank)
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
set(faults "")
foreach(file IN LISTS sources)
  layer_of("${file}" from)
  if(from LESS 0)
    string(APPEND faults "\n  ${file}: not in any known folder")
    continue()
  endif()
  get_filename_component(dir "${file}" DIRECTORY)
  file(STRINGS "${SRC}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" target "${line}")
    # A name beside the file, or a path from the top of the sources.
    if(EXISTS "${SRC}/${dir}/${target}" AND NOT dir STREQUAL "")
      set(resolved "${dir}/${target}")
    elseif(EXISTS "${SRC}/${target}")
      set(resolved "${target}")
    else()
      continue() # not one of ours
    endif()
    cmake_path(NORMAL_PATH resolved)
    layer_of("${resolved}" to)
    if(to GREATER from)
      list(GET layers ${from} a)
      list(GET layers ${to} b)
      string(APPEND faults "\n  ${file} (${a}) includes ${resolved} (${b})")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "A lower layer includes a higher one:${faults}")
endif()
list(LENGTH sources count)
message(STATUS "Layers hold one way across ${count} files")
