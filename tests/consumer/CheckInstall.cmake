# Run as a CTest test: install, then build and run the consumer both ways, and a second consumer
# that links one testing library.
set(prefix "${WORK_DIR}/prefix")
file(REMOVE_RECURSE "${WORK_DIR}")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    list(JOIN ARGN " " cmd)
    message(FATAL_ERROR "failed (${rc}): ${cmd}\n${out}\n${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")

# find_package(Tessel)
run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}/cmake-build" -G "${GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_CXX_COMPILER=${CXX}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/cmake-build")
run("${WORK_DIR}/cmake-build/consumer")
if(NOT last_output MATCHES "consumer ok")
  message(FATAL_ERROR "cmake consumer printed: ${last_output}")
endif()

# The product's package names no testing library; the testing libraries have their own exports.
file(READ "${prefix}/lib/cmake/Tessel/TesselExports.cmake" exports)
if(exports MATCHES "Testing")
  message(FATAL_ERROR "the product's exports name a testing library")
endif()
if(NOT EXISTS "${prefix}/lib/cmake/Tessel/TesselTestingExports.cmake")
  message(FATAL_ERROR "the testing libraries are not exported")
endif()

# find_package(Tessel COMPONENTS Testing), linking Tessel::FoundationTesting
run("${CMAKE_COMMAND}" -S "${TESTING_SOURCE_DIR}" -B "${WORK_DIR}/testing-build" -G "${GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_CXX_COMPILER=${CXX}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/testing-build")
run("${WORK_DIR}/testing-build/testing-consumer")
if(NOT last_output MATCHES "testing consumer ok")
  message(FATAL_ERROR "testing consumer printed: ${last_output}")
endif()

# pkg-config
set(ENV{PKG_CONFIG_PATH} "${prefix}/lib/pkgconfig")
execute_process(COMMAND pkg-config --cflags --libs tessel-tesselappbase tessel-tesselwidgetcore
                        tessel-tesselnotificationserviceextension tessel-supportdeskkit
                OUTPUT_VARIABLE flags RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pkg-config failed: ${err}")
endif()
separate_arguments(flags UNIX_COMMAND "${flags}")
run("${CXX}" "${SOURCE_DIR}/main.cpp" -o "${WORK_DIR}/consumer-pc" ${flags} -pthread)
run("${WORK_DIR}/consumer-pc")
if(NOT last_output MATCHES "consumer ok")
  message(FATAL_ERROR "pkg-config consumer printed: ${last_output}")
endif()
