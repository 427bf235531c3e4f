cmake_minimum_required(VERSION 3.25)
# Fails when a library's sources include a header of a library it may not use.
# The shared libraries are layers, each using only those before it; the areas use
# the layers and the areas they link; only app uses everything. Inside document,
# each room uses only the rooms listed for it (its own included); so does
# each room of vector.
#   cmake -DSOURCE_DIR=<checkout> -P cmake/CheckLayers.cmake
set(_layers text archive language pictures records widgets common)

set(_allowed_vector ${_layers})
set(_allowed_document ${_layers} vector)
set(_allowed_colouring ${_layers} document)
set(_allowed_catalogues ${_layers})
set(_allowed_filepanel ${_layers} vector document)
set(_allowed_viewer ${_layers})
# The decoder helper shares the answer's description with the picture loader.
set(_allowed_decodehelper pictures)

set(_below "")
foreach(_layer ${_layers})
  list(APPEND _below ${_layer})
  set(_allowed_${_layer} ${_below})
endforeach()

# Rooms: document and vector are each in folders, a room using only the rooms
# listed for it (its own included).
# The rooms of document: the filter engine at the bottom, the model and archive on
# it, the document window on the model, the layer panel and the output pages on
# the window (neither on the other).
set(_rooms_of_document filters model window layerpanel output)
set(_document_filters "")
set(_document_model filters)
set(_document_window filters model)
set(_document_layerpanel filters model window)
set(_document_output filters model window)
# The rooms of vector, each on all those before it: the drawing model and its
# file, its look (rendering and hit tests), text along traces, the edits of the
# drawing (selection, transformations, anchors and traces), the tools, the
# editor's page and its panels.
set(_rooms_of_vector model look text edits tools page)
set(_below "")
foreach(_room ${_rooms_of_vector})
  set(_vector_${_room} ${_below})
  list(APPEND _below ${_room})
endforeach()

set(_faults "")
foreach(_lib ${_layers} vector document colouring catalogues filepanel viewer decodehelper)
  file(GLOB_RECURSE _files ${SOURCE_DIR}/src/${_lib}/*.h ${SOURCE_DIR}/src/${_lib}/*.cpp)
  foreach(_file ${_files})
    file(STRINGS ${_file} _includes REGEX "^#include \"[a-z]+/")
    foreach(_line ${_includes})
      string(REGEX REPLACE "^#include \"([a-z]+)/.*" "\\1" _used "${_line}")
      if(NOT _used STREQUAL _lib AND NOT _used IN_LIST _allowed_${_lib})
        file(RELATIVE_PATH _rel ${SOURCE_DIR} ${_file})
        list(APPEND _faults "${_rel}: ${_line}")
      endif()
    endforeach()
  endforeach()
endforeach()

# Every file of a library in rooms lives in a room; a room includes only its own
# and those below it; a header of such a library is named with its room.
foreach(_lib document vector)
  file(GLOB _flat ${SOURCE_DIR}/src/${_lib}/*.h ${SOURCE_DIR}/src/${_lib}/*.cpp)
  string(REPLACE ";" ", " _room_names "${_rooms_of_${_lib}}")
  foreach(_file ${_flat})
    file(RELATIVE_PATH _rel ${SOURCE_DIR} ${_file})
    list(APPEND _faults "${_rel}: outside the rooms of ${_lib} (${_room_names})")
  endforeach()
  foreach(_room ${_rooms_of_${_lib}})
    file(GLOB_RECURSE _files ${SOURCE_DIR}/src/${_lib}/${_room}/*.h ${SOURCE_DIR}/src/${_lib}/${_room}/*.cpp)
    foreach(_file ${_files})
      file(STRINGS ${_file} _includes REGEX "^#include \"(${_lib}/|[A-Za-z]+\\.h\")")
      foreach(_line ${_includes})
        if(_line MATCHES "^#include \"${_lib}/([a-z]+)/")
          set(_used ${CMAKE_MATCH_1})
          if(_used STREQUAL _room OR _used IN_LIST _${_lib}_${_room})
            continue()
          endif()
        endif()
        file(RELATIVE_PATH _rel ${SOURCE_DIR} ${_file})
        list(APPEND _faults "${_rel}: ${_line}")
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(_faults)
  list(JOIN _faults "\n  " _text)
  message(FATAL_ERROR "Includes that reach a library or a room above or beside their own:\n  ${_text}")
endif()
