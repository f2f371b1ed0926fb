# One call per library, its tests and its resource bundle.
#
#   tessel_library(NAME [DELIVERABLE]
#                  DIRS dir...            source folders (Tests/ and Testing/ below them are skipped)
#                  LINKS target...        public links (a deliverable lists only the Overview's)
#                  PRIVATE_LINKS target...
#                  KEEP file...           files under Testing/ that stay in the product: test types
#                                         that are part of the library's own public surface
#                  BUNDLE dir             resource folder copied to <build>/bundles/<NAME>.bundle
#                  BUNDLE_FILES file...)  more files copied into the bundle's top level
#
#   tessel_testing_library(NAME [DIR dir] [LINKS target...])
#       <NAME>Testing, a shared library of the fakes and recorders in dir (default Testing) that
#       tests link; it links NAME and LINKS publicly. Built with the tests and the benchmarks,
#       installed as Tessel::<NAME>Testing (find_package(Tessel COMPONENTS Testing)).
#
#   tessel_tests(NAME DIRS dir... [LINKS target...])
#       one GoogleTest executable <NAME>Tests, each test labelled NAME.
#
#   tessel_folder_order(NAME [DIR dir] ORDER folder...)
#       the topic folders of library NAME under dir (default: the calling folder), lowest first: the
#       layering check fails the build's tests on an include from a folder to one listed above it,
#       and on a source in a folder the order does not list.

include(CMakePackageConfigHelpers)
include(GoogleTest)

# The testing libraries serve the tests and the benchmarks; a host's build leaves them out.
if(TESSEL_BUILD_TESTS OR TESSEL_BUILD_BENCHMARKS)
  set(TESSEL_BUILD_TESTING_LIBRARIES ON)
else()
  set(TESSEL_BUILD_TESTING_LIBRARIES OFF)
endif()

function(tessel_setup_testing)
  if(TESSEL_BUILD_TESTING_LIBRARIES)
    # Only test code may link it: the loopback server of FoundationTesting.
    tessel_pkg(TESSEL_HTTPLIB cpp-httplib)
    set(TESSEL_HTTPLIB_PC_MODULES "${TESSEL_HTTPLIB_PC_MODULES}" PARENT_SCOPE)
  endif()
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
  list(FILTER files EXCLUDE REGEX "/Testing/")
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

# pkg-config file: the tessel libraries it links publicly and their third-party modules.
function(_tessel_pkg_config name output_name)
  set(requires "")
  foreach(link IN LISTS ARGN)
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
endfunction()

function(tessel_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "DELIVERABLE" "BUNDLE" "DIRS;LINKS;PRIVATE_LINKS;BUNDLE_FILES;KEEP")
  _tessel_collect_sources(sources ${arg_DIRS})
  set(kept "")
  foreach(file IN LISTS arg_KEEP)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE abs)
    if(NOT EXISTS "${abs}")
      message(FATAL_ERROR "tessel_library(${name}): KEEP file ${file} does not exist")
    endif()
    list(APPEND kept "${abs}")
  endforeach()
  list(APPEND sources ${kept})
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
                                           VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
                                           TESSEL_KEPT_TESTING "${kept}")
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
      FILES_MATCHING PATTERN "*.hpp" PATTERN "Tests" EXCLUDE PATTERN "Testing" EXCLUDE)
  endforeach()
  foreach(file IN LISTS kept)
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE rel)
    cmake_path(GET rel PARENT_PATH rel_dir)
    install(FILES "${file}" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/tessel/${rel_dir}")
  endforeach()

  _tessel_pkg_config(${name} ${output_name} ${arg_LINKS})

  set_property(GLOBAL APPEND PROPERTY TESSEL_LIBRARIES ${name})
endfunction()

function(tessel_testing_library name)
  if(NOT TESSEL_BUILD_TESTING_LIBRARIES)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DIR" "LINKS")
  if(NOT arg_DIR)
    set(arg_DIR Testing)
  endif()
  cmake_path(ABSOLUTE_PATH arg_DIR BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.hpp")
  get_target_property(kept ${name} TESSEL_KEPT_TESTING)
  if(kept)
    list(REMOVE_ITEM sources ${kept})
  endif()
  set(testing ${name}Testing)
  add_library(${testing} SHARED ${sources})
  add_library(Tessel::${testing} ALIAS ${testing})
  get_target_property(product_output ${name} OUTPUT_NAME)
  set_target_properties(${testing} PROPERTIES OUTPUT_NAME ${product_output}Testing EXPORT_NAME ${testing}
                                              VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  target_compile_options(${testing} PRIVATE ${TESSEL_WARNING_FLAGS})
  target_link_libraries(${testing} PUBLIC ${name} ${arg_LINKS})

  install(TARGETS ${testing} EXPORT TesselTestingExports
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  cmake_path(RELATIVE_PATH dir BASE_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE rel)
  set(headers "${sources}")
  list(FILTER headers INCLUDE REGEX "\\.hpp$")
  foreach(header IN LISTS headers)
    cmake_path(RELATIVE_PATH header BASE_DIRECTORY "${dir}" OUTPUT_VARIABLE sub)
    cmake_path(GET sub PARENT_PATH sub_dir)
    install(FILES "${header}" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/tessel/${rel}/${sub_dir}")
  endforeach()
  _tessel_pkg_config(${testing} ${product_output}Testing ${name} ${arg_LINKS})

  set_property(GLOBAL APPEND PROPERTY TESSEL_TESTING_LIBRARIES ${testing})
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

function(tessel_folder_order name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DIR" "ORDER")
  if(NOT arg_DIR)
    set(arg_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  cmake_path(ABSOLUTE_PATH arg_DIR BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE)
  list(JOIN arg_ORDER "\t" order)
  set_property(GLOBAL APPEND PROPERTY TESSEL_FOLDER_ORDERS "folders\t${name}\t${arg_DIR}\t${order}")
endfunction()

# After every library is declared: the static-initializer check and the package config.
function(tessel_finalize)
  get_property(libraries GLOBAL PROPERTY TESSEL_LIBRARIES)
  get_property(testing_libraries GLOBAL PROPERTY TESSEL_TESTING_LIBRARIES)
  set(files "")
  foreach(lib IN LISTS libraries testing_libraries)
    list(APPEND files "$<TARGET_FILE:${lib}>")
  endforeach()
  list(JOIN files "," files)
  if(TESSEL_BUILD_TESTS)
    # The loopback test server includes cpp-httplib, whose header brings <iostream> and with it
    # the standard streams' initializer: the one initializer allowed, in a testing library only.
    add_test(NAME NoDynamicInitializers
      COMMAND ${CMAKE_COMMAND} "-DNM=${CMAKE_NM}" "-DLIBRARIES=${files}"
              "-DALLOWED=_GLOBAL__sub_I_LoopbackServer.cpp"
              -P "${PROJECT_SOURCE_DIR}/cmake/CheckNoDynamicInitializers.cmake")
    set_tests_properties(NoDynamicInitializers PROPERTIES LABELS build)
    include(CheckLayering) # the include-layering check and its fixture tests
  endif()

  install(EXPORT TesselExports NAMESPACE Tessel:: DESTINATION "${CMAKE_INSTALL_LIBDIR}/cmake/Tessel")
  if(testing_libraries)
    install(EXPORT TesselTestingExports NAMESPACE Tessel:: DESTINATION "${CMAKE_INSTALL_LIBDIR}/cmake/Tessel")
  endif()
  configure_package_config_file("${PROJECT_SOURCE_DIR}/cmake/TesselConfig.cmake.in"
    "${CMAKE_BINARY_DIR}/TesselConfig.cmake" INSTALL_DESTINATION "${CMAKE_INSTALL_LIBDIR}/cmake/Tessel")
  write_basic_package_version_file("${CMAKE_BINARY_DIR}/TesselConfigVersion.cmake"
    COMPATIBILITY SameMajorVersion)
  install(FILES "${CMAKE_BINARY_DIR}/TesselConfig.cmake" "${CMAKE_BINARY_DIR}/TesselConfigVersion.cmake"
                "${PROJECT_SOURCE_DIR}/cmake/TesselDependencies.cmake"
          DESTINATION "${CMAKE_INSTALL_LIBDIR}/cmake/Tessel")
endfunction()
