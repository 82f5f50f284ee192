# cmake -DPROGRAM=FILE -DFORBIDDEN=NAME -P no_library.cmake: fails when the
# program loads a shared library whose name contains NAME (directly or through
# another library), as the dynamic loader resolves them.
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE libraries RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAM} failed (${status})")
endif()
string(REGEX MATCHALL "[^\n]*${FORBIDDEN}[^\n]*" found "${libraries}")
if(found)
  message(FATAL_ERROR "${PROGRAM} loads ${FORBIDDEN}:\n${found}")
endif()
message(STATUS "${PROGRAM} loads no ${FORBIDDEN}")
