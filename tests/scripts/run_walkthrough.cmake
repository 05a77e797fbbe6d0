# Runs one headless walkthrough: PXM2 with the script SCRIPT in a fresh data directory under
# WORK. Options for the program come from a first line "#! --option value ...". When a file
# of the same stem ending in .expected lies beside the script, the output must equal it; when
# that file begins with a line "# from: TEXT", only the output from the first line equal to TEXT
# on is compared (the start-up before it is other walkthroughs' business). When a folder of the
# same stem ending in .data lies beside the script, its files are the data directory at start
# (a save file, for one).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
string(REGEX REPLACE "\\.txt$" ".data" data_fixture ${SCRIPT})
if(IS_DIRECTORY ${data_fixture})
    file(COPY ${data_fixture}/ DESTINATION ${WORK}/data)
endif()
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
# The SDK's picture cache lies in the build tree: its paths are shown from there.
get_filename_component(build_dir ${PXM2} DIRECTORY)
string(REPLACE "${build_dir}/" "BUILD/" out "${out}")
file(WRITE ${WORK}/actual.txt "${out}")
string(REGEX REPLACE "\\.txt$" ".expected" expected_file ${SCRIPT})
if(EXISTS ${expected_file})
    file(READ ${expected_file} expected)
    set(compared "${out}")
    if(expected MATCHES "^# from: ([^\n]*)\n")
        set(marker "${CMAKE_MATCH_1}")
        string(LENGTH "# from: ${marker}\n" skip)
        string(SUBSTRING "${expected}" ${skip} -1 expected)
        string(FIND "\n${out}" "\n${marker}\n" at)
        if(at EQUAL -1)
            set(compared "(no line ${marker})")
        else()
            string(SUBSTRING "${out}" ${at} -1 compared)
        endif()
    endif()
    if(NOT compared STREQUAL expected)
        message(FATAL_ERROR "output differs from ${expected_file}; see ${WORK}/actual.txt\n--- got:\n${out}\n--- stderr:\n${err}")
    endif()
endif()
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pxm2 exited with ${rc}\n--- output:\n${out}\n--- stderr:\n${err}")
endif()
