# One call per library, its tests and its resource bundle.
#
#   tessel_library(NAME [DELIVERABLE]
#                  DIRS dir...            source folders (Tests/ below them is skipped)
#                  LINKS target...        public links (a deliverable lists only the Overview's)
#                  PRIVATE_LINKS target...
#                  BUNDLE dir             resource folder copied to <build>/bundles/<NAME>.bundle
#                  BUNDLE_FILES file...)  more files copied into the bundle's top level
#
#   tessel_tests(NAME DIRS dir... [LINKS target...])
#       one GoogleTest executable <NAME>Tests, each test labelled NAME.

include(CMakePackageConfigHelpers)
include(GoogleTest)

function(tessel_setup_testing)
  if(NOT TESSEL_BUILD_TESTS)
    return()
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  if(EXISTS /usr/src/googletest/CMakeLists.txt)
    # Built from source with our compiler and sanitizer flags.
    add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/_googletest" EXCLUDE_FROM_ALL SYSTEM)
  else()
    find_package(GTest REQUIRED)
  endif()

  if(NOT TARGET PkgConfig::TESSEL_HTTPLIB)
    pkg_check_modules(TESSEL_HTTPLIB REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib)
  endif()
  add_library(TesselTestMain STATIC "${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp")
  target_link_libraries(TesselTestMain PUBLIC GTest::gmock GTest::gtest Threads::Threads)
  target_compile_options(TesselTestMain PRIVATE ${TESSEL_WARNING_FLAGS})
endfunction()

function(_tessel_collect_sources out)
  set(files "")
  foreach(dir IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE abs)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${abs}/*.cpp" "${abs}/*.hpp")
    list(APPEND files ${found})
  endforeach()
  list(FILTER files EXCLUDE REGEX "/Tests/")
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

function(tessel_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "DELIVERABLE" "BUNDLE" "DIRS;LINKS;PRIVATE_LINKS;BUNDLE_FILES")
  _tessel_collect_sources(sources ${arg_DIRS})
  set(cpp_sources "${sources}")
  list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
  if(NOT cpp_sources)
    # A library whose sources have not landed yet still builds and installs.
    set(placeholder "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${placeholder}" "// ${name} has no sources yet.\n")
    list(APPEND sources "${placeholder}")
  endif()

  add_library(${name} SHARED ${sources})
  add_library(Tessel::${name} ALIAS ${name})
  if(arg_DELIVERABLE)
    set(output_name ${name})
  else()
    set(output_name Tessel${name})
  endif()
  set_target_properties(${name} PROPERTIES OUTPUT_NAME ${output_name} EXPORT_NAME ${name}
                                           VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/tessel>)
  target_compile_options(${name} PRIVATE ${TESSEL_WARNING_FLAGS})
  target_link_libraries(${name} PUBLIC ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
  target_compile_definitions(${name} PRIVATE "TESSEL_BUNDLE_NAME=\"${name}\"")

  if(arg_BUNDLE)
    cmake_path(ABSOLUTE_PATH arg_BUNDLE BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE bundle_src)
    file(GLOB_RECURSE bundle_files CONFIGURE_DEPENDS "${bundle_src}/*")
    set(bundle_dst "${TESSEL_BUNDLE_DIR}/${name}.bundle")
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${name}.bundle.stamp")
    set(extra_copy "")
    if(arg_BUNDLE_FILES)
      set(extra_copy COMMAND ${CMAKE_COMMAND} -E copy ${arg_BUNDLE_FILES} "${bundle_dst}")
      install(FILES ${arg_BUNDLE_FILES} DESTINATION "${TESSEL_INSTALL_BUNDLE_DIR}/${name}.bundle")
    endif()
    add_custom_command(OUTPUT "${stamp}"
      COMMAND ${CMAKE_COMMAND} -E rm -rf "${bundle_dst}"
      COMMAND ${CMAKE_COMMAND} -E copy_directory "${bundle_src}" "${bundle_dst}"
      ${extra_copy}
      COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
      DEPENDS ${bundle_files} ${arg_BUNDLE_FILES}
      COMMENT "Copying ${name}.bundle")
    add_custom_target(${name}Bundle DEPENDS "${stamp}")
    add_dependencies(${name} ${name}Bundle)
    install(DIRECTORY "${bundle_src}/" DESTINATION "${TESSEL_INSTALL_BUNDLE_DIR}/${name}.bundle")
  endif()

  install(TARGETS ${name} EXPORT TesselExports
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  foreach(dir IN LISTS arg_DIRS)
    cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE abs)
    if(NOT IS_DIRECTORY "${abs}")
      continue()
    endif()
    cmake_path(RELATIVE_PATH abs BASE_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE rel)
    install(DIRECTORY "${abs}/" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/tessel/${rel}"
      FILES_MATCHING PATTERN "*.hpp" PATTERN "Tests" EXCLUDE)
  endforeach()

  # pkg-config file: the tessel libraries it links publicly and their third-party modules.
  set(requires "")
  foreach(link IN LISTS arg_LINKS)
    if(link MATCHES "^PkgConfig::(.*)$")
      list(APPEND requires ${${CMAKE_MATCH_1}_PC_MODULES})
    elseif(TARGET ${link} AND NOT link MATCHES "::")
      string(TOLOWER "${link}" lower)
      list(APPEND requires "tessel-${lower}")
    endif()
  endforeach()
  list(JOIN requires " " requires)
  string(TOLOWER "${name}" lower_name)
  set(pc "${CMAKE_BINARY_DIR}/pkgconfig/tessel-${lower_name}.pc")
  file(CONFIGURE OUTPUT "${pc}" @ONLY CONTENT [=[
prefix=${pcfiledir}/../..
libdir=${prefix}/@CMAKE_INSTALL_LIBDIR@
includedir=${prefix}/@CMAKE_INSTALL_INCLUDEDIR@/tessel

Name: tessel-@lower_name@
Description: Tessel @name@ library
Version: @PROJECT_VERSION@
Requires: @requires@
Cflags: -std=c++20 -I${includedir}
Libs: -L${libdir} -Wl,-rpath,${libdir} -l@output_name@
]=])
  install(FILES "${pc}" DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")

  set_property(GLOBAL APPEND PROPERTY TESSEL_LIBRARIES ${name})
endfunction()

function(tessel_tests name)
  if(NOT TESSEL_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DIRS;LINKS")
  set(files "")
  foreach(dir IN LISTS arg_DIRS)
    cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE abs)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${abs}/*.cpp" "${abs}/*.hpp")
    list(APPEND files ${found})
  endforeach()
  set(cpp_files "${files}")
  list(FILTER cpp_files INCLUDE REGEX "\\.cpp$")
  if(NOT cpp_files)
    return()
  endif()
  add_executable(${name}Tests ${files})
  target_compile_options(${name}Tests PRIVATE ${TESSEL_WARNING_FLAGS})
  target_link_libraries(${name}Tests PRIVATE ${name} ${arg_LINKS} TesselTestMain)
  target_compile_definitions(${name}Tests PRIVATE
    "TESSEL_SOURCE_DIR=\"${PROJECT_SOURCE_DIR}\"" "TESSEL_BUNDLE_DIR=\"${TESSEL_BUNDLE_DIR}\"")
  gtest_discover_tests(${name}Tests
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${name})
endfunction()

# After every library is declared: the static-initializer check and the package config.
function(tessel_finalize)
  get_property(libraries GLOBAL PROPERTY TESSEL_LIBRARIES)
  set(files "")
  foreach(lib IN LISTS libraries)
    list(APPEND files "$<TARGET_FILE:${lib}>")
  endforeach()
  list(JOIN files "," files)
  if(TESSEL_BUILD_TESTS)
    add_test(NAME NoDynamicInitializers
      COMMAND ${CMAKE_COMMAND} "-DNM=${CMAKE_NM}" "-DLIBRARIES=${files}"
              -P "${PROJECT_SOURCE_DIR}/cmake/CheckNoDynamicInitializers.cmake")
    set_tests_properties(NoDynamicInitializers PROPERTIES LABELS build)
  endif()

  install(EXPORT TesselExports NAMESPACE Tessel:: DESTINATION "${CMAKE_INSTALL_LIBDIR}/cmake/Tessel")
  configure_package_config_file("${PROJECT_SOURCE_DIR}/cmake/TesselConfig.cmake.in"
    "${CMAKE_BINARY_DIR}/TesselConfig.cmake" INSTALL_DESTINATION "${CMAKE_INSTALL_LIBDIR}/cmake/Tessel")
  write_basic_package_version_file("${CMAKE_BINARY_DIR}/TesselConfigVersion.cmake"
    COMPATIBILITY SameMajorVersion)
  install(FILES "${CMAKE_BINARY_DIR}/TesselConfig.cmake" "${CMAKE_BINARY_DIR}/TesselConfigVersion.cmake"
                "${PROJECT_SOURCE_DIR}/cmake/TesselDependencies.cmake"
          DESTINATION "${CMAKE_INSTALL_LIBDIR}/cmake/Tessel")
endfunction()
