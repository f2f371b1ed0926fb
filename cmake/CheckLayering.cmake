# The layering check, included by tessel_finalize() once every target is declared. It writes
# <build>/layering/targets.txt, every target of the tree with its files and links as the build has
# them, and registers the CTest tests that run scripts/check-layering.py on it and on the fixture
# trees of tests/layering.
#
# The layers come from the build as well: the platform layers in the order Platform/ adds them,
# then the outside frameworks, then the deliverables. Only which deliverable may use which is
# written here, as the architecture lists the deliverables' links: the check holds the build to it.

find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(_tessel_deliverable_uses
  "TesselAppBase TesselResources Core LumoCore WispClient"
  "TesselResources Core"
  "TesselWidgetCore Core WispClient")

function(_tessel_layering_targets dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${sub}" NORMALIZE inside)
    if(inside)
      _tessel_layering_targets("${sub}" found)
      list(APPEND targets ${found})
    endif()
  endforeach()
  set(${out} "${targets}" PARENT_SCOPE)
endfunction()

# The tree's target behind a link item, or nothing for imported targets, flags and plain names.
function(_tessel_layering_link item out)
  set(${out} "" PARENT_SCOPE)
  string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
  if(item MATCHES "\\$<" OR NOT TARGET "${item}")
    return()
  endif()
  get_target_property(aliased "${item}" ALIASED_TARGET)
  if(aliased)
    set(item "${aliased}")
  endif()
  get_target_property(imported "${item}" IMPORTED)
  if(NOT imported)
    set(${out} "${item}" PARENT_SCOPE)
  endif()
endfunction()

# Appends "<record> <target> <other>" to the list `out` for every tree target in a link property.
function(_tessel_layering_links target property record out)
  get_target_property(items ${target} ${property})
  set(found "${${out}}")
  foreach(item IN LISTS items)
    _tessel_layering_link("${item}" other)
    if(other)
      list(APPEND found "${record}\t${target}\t${other}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(_tessel_layering_write file)
  set(lines "root\t${PROJECT_SOURCE_DIR}")
  _tessel_layering_targets("${PROJECT_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "LIBRARY$")
      set(kind library)
    elseif(type STREQUAL "EXECUTABLE")
      set(kind executable)
    else()
      continue()
    endif()
    get_target_property(folder ${target} SOURCE_DIR)
    list(APPEND lines "target\t${target}\t${kind}\t${folder}")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(sources ${target} SOURCES)
      foreach(source IN LISTS sources)
        if(source MATCHES "\\$<" OR NOT source MATCHES "\\.(cpp|hpp|h|cc)$")
          continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${folder}" NORMALIZE)
        list(APPEND lines "source\t${target}\t${source}")
      endforeach()
      _tessel_layering_links(${target} LINK_LIBRARIES link lines)
    endif()
    _tessel_layering_links(${target} INTERFACE_LINK_LIBRARIES interface lines)
  endforeach()

  foreach(group Platform Outside)
    string(TOLOWER ${group} record)
    get_property(subdirs DIRECTORY "${PROJECT_SOURCE_DIR}/${group}" PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS subdirs)
      cmake_path(GET sub FILENAME layer)
      list(APPEND lines "${record}\t${layer}")
    endforeach()
  endforeach()

  get_property(libraries GLOBAL PROPERTY TESSEL_LIBRARIES)
  foreach(library IN LISTS libraries)
    get_target_property(output_name ${library} OUTPUT_NAME)
    if(NOT output_name STREQUAL library)
      continue()
    endif()
    set(line "deliverable\t${library}")
    foreach(uses IN LISTS _tessel_deliverable_uses)
      string(REPLACE " " ";" uses "${uses}")
      list(POP_FRONT uses user)
      if(user STREQUAL library)
        list(JOIN uses "\t" uses)
        string(APPEND line "\t${uses}")
      endif()
    endforeach()
    list(APPEND lines "${line}")
  endforeach()

  get_property(folder_orders GLOBAL PROPERTY TESSEL_FOLDER_ORDERS)
  list(APPEND lines ${folder_orders})

  list(JOIN lines "\n" content)
  file(WRITE "${file}.new" "${content}\n")
  file(COPY_FILE "${file}.new" "${file}" ONLY_IF_DIFFERENT)
  file(REMOVE "${file}.new")
endfunction()

set(_tessel_layering_file "${CMAKE_BINARY_DIR}/layering/targets.txt")
_tessel_layering_write("${_tessel_layering_file}")
set(_tessel_layering_script "${PROJECT_SOURCE_DIR}/scripts/check-layering.py")

add_test(NAME Layering COMMAND "${Python3_EXECUTABLE}" "${_tessel_layering_script}" "${_tessel_layering_file}")
set_tests_properties(Layering PROPERTIES LABELS build)

# The check itself: the clean fixture passes, and each fixture with one wrong include fails with
# exactly that violation.
foreach(fixture clean unlinked upward folder)
  add_test(NAME LayeringFixture-${fixture}
    COMMAND "${Python3_EXECUTABLE}" "${_tessel_layering_script}" "${PROJECT_SOURCE_DIR}/tests/layering/${fixture}.txt")
  set_tests_properties(LayeringFixture-${fixture} PROPERTIES LABELS build)
endforeach()
set_tests_properties(LayeringFixture-unlinked PROPERTIES PASS_REGULAR_EXPRESSION
  "^unlinked: Core/Main/Session\\.cpp \\(Core\\) includes Platform/Security/Keychain\\.hpp \\(Security\\), which Core does not link\n[^\n]*, 1 layering violation\n$")
set_tests_properties(LayeringFixture-upward PROPERTIES PASS_REGULAR_EXPRESSION
  "^upward: Platform/Base/Hash\\.hpp \\(Base\\) includes Platform/Foundation/Text\\.hpp \\(Foundation\\), a library of a higher layer\n[^\n]*, 1 layering violation\n$")
set_tests_properties(LayeringFixture-folder PROPERTIES PASS_REGULAR_EXPRESSION
  "^folder: Platform/Foundation/Low/Parse\\.hpp \\(Foundation, Low/\\) includes Platform/Foundation/High/Format\\.hpp \\(High/\\), a folder listed above it\n[^\n]*, 1 layering violation\n$")
