# Installs the build into a fresh prefix and checks what lands there: both
# programs answer --version and --help and refuse an unknown option, and the
# launcher, icons, metainfo, compressed man pages, the changelog and the
# copyright are in place. The desktop file and the metainfo are validated when
# the validators are installed.
# Every screenshot the metainfo names is a PNG in the screenshots folder of
# the size the metainfo gives.
#   cmake -DBUILD=<build dir> -DPREFIX=<empty folder> -DAPP_ID=<id> -DVERSION=<v>
#         -DSCREENSHOTS=<folder> -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "install failed: ${err}")
endif()

set(expected
  games/zandor
  games/zandor-paysheet
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml
  share/icons/hicolor/scalable/apps/${APP_ID}.svg
  share/man/man6/zandor.6.gz
  share/man/man6/zandor-paysheet.6.gz
  share/doc/zandor/copyright
  share/doc/zandor/changelog.Debian.gz
  share/zandor-slots/help/index.html)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(module audio history)
  file(GLOB found "${PREFIX}/lib*/zandor/libzandor-${module}.so" "${PREFIX}/lib*/*/zandor/libzandor-${module}.so")
  if(NOT found)
    list(APPEND expected "lib/games/zandor/libzandor-${module}.so")
  endif()
endforeach()
set(missing "")
foreach(f IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${f}")
    string(APPEND missing " ${f}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not installed:${missing}")
endif()

function(expect_run program args want_status want_text)
  execute_process(COMMAND "${PREFIX}/games/${program}" ${args} RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 30)
  if(NOT got EQUAL want_status)
    message(FATAL_ERROR "${program} ${args}: exit ${got}, wanted ${want_status}\n${out}${err}")
  endif()
  if(NOT "${out}${err}" MATCHES "${want_text}")
    message(FATAL_ERROR "${program} ${args}: '${out}${err}' does not match '${want_text}'")
  endif()
endfunction()
foreach(program zandor zandor-paysheet)
  expect_run(${program} --version 0 "^${program} ${VERSION}\n$")
  expect_run(${program} --help 0 "--version")
  expect_run(${program} --no-such-option 2 "no-such-option")
endforeach()

file(READ "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml" metainfo)
string(REGEX MATCHALL "<image type=\"source\" width=\"[0-9]+\" height=\"[0-9]+\">[^<]+</image>" images "${metainfo}")
if(NOT images)
  message(FATAL_ERROR "the metainfo names no screenshot")
endif()
foreach(image IN LISTS images)
  string(REGEX REPLACE ".*width=\"([0-9]+)\" height=\"([0-9]+)\">.*/([^/<]+)</image>" "\\1;\\2;\\3" fields "${image}")
  list(GET fields 0 want_width)
  list(GET fields 1 want_height)
  list(GET fields 2 name)
  set(png "${SCREENSHOTS}/${name}")
  if(NOT EXISTS "${png}")
    message(FATAL_ERROR "screenshot ${name} is named in the metainfo but not in ${SCREENSHOTS}")
  endif()
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  file(READ "${png}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 8 width_hex)
  string(SUBSTRING "${header}" 40 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT width EQUAL want_width OR NOT height EQUAL want_height)
    message(FATAL_ERROR "screenshot ${name} is ${width}x${height}, the metainfo says ${want_width}x${want_height}")
  endif()
endforeach()

find_program(DESKTOP_VALIDATE desktop-file-validate)
if(DESKTOP_VALIDATE)
  execute_process(COMMAND ${DESKTOP_VALIDATE} "${PREFIX}/share/applications/${APP_ID}.desktop"
                  RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT got EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${out}${err}")
  endif()
else()
  message(STATUS "desktop-file-validate is not installed: the launcher was not validated")
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml"
                  RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT got EQUAL 0)
    message(FATAL_ERROR "appstreamcli: ${out}${err}")
  endif()
else()
  message(STATUS "appstreamcli is not installed: the metainfo was not validated")
endif()
file(REMOVE_RECURSE "${PREFIX}")
