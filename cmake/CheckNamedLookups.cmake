cmake_minimum_required(VERSION 3.25)
# Fails on a look-up of a widget by object name (findChild or findChildren with
# a name) in a file of src/ that is not listed below. An area reaches another
# area's widgets through that area's page or a typed seam, never by name; the
# files listed look up only widgets of their own page, each for the reason given.
# A look-up without a name (no argument, QString() or only Qt:: options) is free.
#   cmake -DSOURCE_DIR=<checkout> -P cmake/CheckNamedLookups.cmake
set(_allowed
  # the filter models page's own frames mo<i>
  src/colouring/FilterModelsPage.cpp
  # the filters panel's own field and text frames
  src/colouring/FiltersPanel.cpp
  # the colouring page's own semé shapes shpm<i>
  src/colouring/ColouringPage.cpp
  # the snapshots' own board frames, named after their compositions
  src/app/SnapshotCommands.cpp
  # the file panel's own page controls, named by the operation table
  src/filepanel/FilePanel.cpp
  # the file panel's own board scbOUV
  src/filepanel/FilePanelBoard.cpp
  # the editor area's own menu actions, twins of the align buttons
  src/vector/page/VectorEditorAlign.cpp)

set(_faults "")
file(GLOB_RECURSE _files ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
foreach(_file ${_files})
  file(RELATIVE_PATH _rel ${SOURCE_DIR} ${_file})
  if(_rel IN_LIST _allowed)
    continue()
  endif()
  file(STRINGS ${_file} _lines REGEX "findChild(ren)?<")
  foreach(_line ${_lines})
    if(NOT _line MATCHES "findChild(ren)?<[^>]*>\\((.*)")
      continue()
    endif()
    set(_args "${CMAKE_MATCH_2}")
    string(STRIP "${_args}" _args)
    if(_args MATCHES "^\\)" OR _args MATCHES "^QString\\(\\)" OR _args MATCHES "^Qt::")
      continue()
    endif()
    string(STRIP "${_line}" _shown)
    list(APPEND _faults "${_rel}: ${_shown}")
  endforeach()
endforeach()

if(_faults)
  list(JOIN _faults "\n  " _text)
  message(FATAL_ERROR "Widgets looked up by name outside the files allowed in cmake/CheckNamedLookups.cmake "
                      "(reach another area's widget through its page or a typed seam):\n  ${_text}")
endif()
