# Runs one fuzzer for a bounded time over a scratch copy of its seeds.
file(REMOVE_RECURSE "${CORPUS}")
file(MAKE_DIRECTORY "${CORPUS}")
if(IS_DIRECTORY "${SEEDS}")
  file(COPY "${SEEDS}/" DESTINATION "${CORPUS}")
endif()
execute_process(COMMAND "${FUZZER}" "-max_total_time=${SECONDS}" -rss_limit_mb=2048 -timeout=10 "${CORPUS}"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${FUZZER} found a failure (exit ${rc})")
endif()
