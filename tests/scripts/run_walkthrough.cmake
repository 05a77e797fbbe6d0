# Runs one headless walkthrough: PXM2 with the script SCRIPT in a fresh data directory under
# WORK. Options for the program come from a first line "#! --option value ...". When a file
# of the same stem ending in .expected lies beside the script, the output must equal it.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} lines)
set(extra "")
foreach(line IN LISTS lines)
    if(line MATCHES "^#! (.*)$")
        separate_arguments(extra UNIX_COMMAND "${CMAKE_MATCH_1}")
        break()
    endif()
endforeach()
execute_process(
    COMMAND ${PXM2} --headless --data-dir ${WORK}/data --seed 1 ${extra} --script ${SCRIPT}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
file(WRITE ${WORK}/actual.txt "${out}")
string(REGEX REPLACE "\\.txt$" ".expected" expected_file ${SCRIPT})
if(EXISTS ${expected_file})
    file(READ ${expected_file} expected)
    if(NOT out STREQUAL expected)
        message(FATAL_ERROR "output differs from ${expected_file}; see ${WORK}/actual.txt\n--- got:\n${out}\n--- stderr:\n${err}")
    endif()
endif()
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pxm2 exited with ${rc}\n--- output:\n${out}\n--- stderr:\n${err}")
endif()
