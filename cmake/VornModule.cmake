# One static library per folder of src/. Sources are picked up by glob so that
# adding a file to a module needs no edit here.
function(vorn_module name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER _sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT _sources)
    # A module whose code has not been written yet.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
    return()
  endif()
  add_library(${name} STATIC ${_sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# One test executable per module: tests/<module>/*.cpp plus the shared test main.
# Its tests are named "<module>.<suite>.<test>", or "<PREFIX>.…" when given, and
# run in the environment tests/CMakeLists.txt gives every test.
function(vorn_test_module module)
  cmake_parse_arguments(ARG "" "PREFIX" "DEPENDS" ${ARGN})
  if(NOT ARG_PREFIX)
    set(ARG_PREFIX ${module})
  endif()
  file(GLOB _sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${module}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${module}/*.h)
  if(NOT _sources)
    return()
  endif()
  set(_target test_${module})
  add_executable(${_target} ${_sources})
  target_link_libraries(${_target} PRIVATE test_support ${ARG_DEPENDS})
  gtest_discover_tests(${_target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    TEST_PREFIX "${ARG_PREFIX}.")
  # The environment is given to the tests once ctest has listed them (in the
  # variable <target>_TESTS): gtest_discover_tests's PROPERTIES would keep only
  # the first entry of a list.
  set(_environment ${CMAKE_CURRENT_BINARY_DIR}/${_target}_environment.cmake)
  file(WRITE ${_environment}
    "if(${_target}_TESTS)\n"
    "  set_tests_properties(\${${_target}_TESTS} PROPERTIES\n"
    "    ENVIRONMENT [==[${VORN_TEST_ENVIRONMENT}]==]\n"
    "    ENVIRONMENT_MODIFICATION [==[${VORN_TEST_ENVIRONMENT_MODIFICATION}]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_environment})
endfunction()
