# Installs the build into a fresh prefix and checks what lands there: both
# programs answer --version and --help and refuse an unknown option, and the
# launcher, icons, metainfo and man pages are in place. The desktop file and
# the metainfo are validated when the validators are installed.
#   cmake -DBUILD=<build dir> -DPREFIX=<empty folder> -DAPP_ID=<id> -DVERSION=<v> -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "install failed: ${err}")
endif()

set(expected
  bin/zandor
  bin/zandor-paysheet
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml
  share/icons/hicolor/scalable/apps/${APP_ID}.svg
  share/man/man6/zandor.6
  share/man/man6/zandor-paysheet.6
  share/zandor-slots/help/index.html)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(module audio history)
  file(GLOB found "${PREFIX}/lib*/zandor/libzandor-${module}.so" "${PREFIX}/lib*/*/zandor/libzandor-${module}.so")
  if(NOT found)
    list(APPEND expected "lib/zandor/libzandor-${module}.so")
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
  execute_process(COMMAND "${PREFIX}/bin/${program}" ${args} RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err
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
