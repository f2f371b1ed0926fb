# Project-wide options and compiler settings.

set(TESSEL_BUILD_TYPES release deploygateBeta deploygatePR deploygateRC local)
set(TESSEL_BUILD_TYPE "release" CACHE STRING "The app's build type: ${TESSEL_BUILD_TYPES}")
set_property(CACHE TESSEL_BUILD_TYPE PROPERTY STRINGS ${TESSEL_BUILD_TYPES})
if(NOT TESSEL_BUILD_TYPE IN_LIST TESSEL_BUILD_TYPES)
  message(FATAL_ERROR "TESSEL_BUILD_TYPE must be one of: ${TESSEL_BUILD_TYPES} (got '${TESSEL_BUILD_TYPE}')")
endif()

set(TESSEL_SANITIZER "" CACHE STRING "Sanitizers to build with: empty, 'address;undefined' or 'thread'")
option(TESSEL_WARNINGS_AS_ERRORS "Treat warnings in our own code as errors" ON)
option(TESSEL_BUILD_TESTS "Build the test executables" ON)
option(TESSEL_BUILD_FUZZERS "Build the libFuzzer targets (needs clang)" OFF)
option(TESSEL_BUILD_BENCHMARKS "Build the benchmarks" OFF)
set(TESSEL_FUZZ_SECONDS 10 CACHE STRING "How long each fuzz test runs under CTest")

find_program(TESSEL_CCACHE ccache)
if(TESSEL_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER "${TESSEL_CCACHE}")
  set(CMAKE_CXX_COMPILER_LAUNCHER "${TESSEL_CCACHE}")
endif()

if(TESSEL_BUILD_FUZZERS AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "TESSEL_BUILD_FUZZERS needs clang (libFuzzer)")
endif()

set(TESSEL_SANITIZER_FLAGS "")
if(TESSEL_SANITIZER)
  foreach(s IN LISTS TESSEL_SANITIZER)
    list(APPEND TESSEL_SANITIZER_FLAGS "-fsanitize=${s}")
  endforeach()
  list(APPEND TESSEL_SANITIZER_FLAGS -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_compile_options(${TESSEL_SANITIZER_FLAGS})
  add_link_options(${TESSEL_SANITIZER_FLAGS})
endif()

# Libraries land in <build>/lib and bundles in <build>/bundles, so a library finds its bundle at
# ../bundles in the build tree and at ../share/tessel once installed.
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/lib")
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/lib")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
set(TESSEL_BUNDLE_DIR "${CMAKE_BINARY_DIR}/bundles")
set(TESSEL_INSTALL_BUNDLE_DIR "${CMAKE_INSTALL_DATADIR}/tessel")
set(CMAKE_INSTALL_RPATH "$ORIGIN")
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

set(TESSEL_WARNING_FLAGS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # -Wrestrict gives false positives inside libstdc++ 12 at -O3.
  list(APPEND TESSEL_WARNING_FLAGS -Wshadow=local -Wno-restrict)
else()
  list(APPEND TESSEL_WARNING_FLAGS -Wshadow-uncaptured-local)
endif()
if(TESSEL_WARNINGS_AS_ERRORS)
  list(APPEND TESSEL_WARNING_FLAGS -Werror)
endif()
