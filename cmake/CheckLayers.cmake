cmake_minimum_required(VERSION 3.25)
# Fails when a library's sources include a header of a library it may not use.
# The shared libraries are layers, each using only those before it; the areas use
# the layers and the areas they link; only app uses everything.
#   cmake -DSOURCE_DIR=<checkout> -P cmake/CheckLayers.cmake
set(_layers text archive language pictures records widgets common)

set(_allowed_vector ${_layers})
set(_allowed_document ${_layers} vector)
set(_allowed_colouring ${_layers} vector document)
set(_allowed_catalogues ${_layers} vector document)
set(_allowed_filepanel ${_layers} vector document)
set(_allowed_viewer ${_layers})
set(_allowed_magickcodec "")

set(_below "")
foreach(_layer ${_layers})
  list(APPEND _below ${_layer})
  set(_allowed_${_layer} ${_below})
endforeach()

# The picture loader opens the GraphicsMagick decoder module through its header.
list(APPEND _allowed_pictures magickcodec)

set(_faults "")
foreach(_lib ${_layers} vector document colouring catalogues filepanel viewer magickcodec)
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

if(_faults)
  list(JOIN _faults "\n  " _text)
  message(FATAL_ERROR "Includes that reach a library above or beside their own:\n  ${_text}")
endif()
