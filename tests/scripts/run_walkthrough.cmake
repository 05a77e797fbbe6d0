# Runs one headless walkthrough: PXM2 with the script SCRIPT in a fresh data directory under
# WORK, and checks its output.
#
# A walkthrough is a driver script (NAME.txt) with, beside it:
#   NAME.expected  the output it must print; without one only the exit status is checked.
#   NAME.data/     the data directory at start (a save file, for one), copied in.
# Header lines of the script, read here and skipped by the driver as comments:
#   #! --option value ...    options for the program (the first such line).
#   #! compare: KIND ...     the kinds of trace line the walkthrough is about. A trace line is
#                            one the game prints on its own, named by its first word: trace,
#                            nativelog, native, status, event, save, sound, stopsound, url,
#                            system, gameservice, analytics, ads. Trace lines of kinds not named
#                            are dropped from the output before it is compared; the driver's
#                            answers (ok, timeout, state, tree, text, echo lines) and error
#                            lines are always compared; "#! compare:" naming no kind compares
#                            only those. Without this line the whole output is compared
#                            (consent_adult keeps the whole trace of the start-up chain so).
#                            An echo text should not begin with a kind's name.
# When NAME.expected begins with a line "# from: TEXT", only the output from the first line
# equal to TEXT on is compared (the start-up before it is other walkthroughs' business).
# WORK/actual.txt holds the whole output, WORK/compared.txt the part that was compared: a
# golden is that file, after its "# from:" line if it has one.
cmake_minimum_required(VERSION 3.25)
# The first words of the game's own trace lines; a new kind of trace line is added here.
set(trace_kinds trace nativelog native status event save sound stopsound url system gameservice
                analytics ads)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
string(REGEX REPLACE "\\.txt$" ".data" data_fixture ${SCRIPT})
if(IS_DIRECTORY ${data_fixture})
    file(COPY ${data_fixture}/ DESTINATION ${WORK}/data)
endif()
file(STRINGS ${SCRIPT} lines)
set(extra "")
set(options_seen FALSE)
set(compare_seen FALSE)
foreach(line IN LISTS lines)
    if(line MATCHES "^#! compare:(.*)$")
        separate_arguments(compare_kinds UNIX_COMMAND "${CMAKE_MATCH_1}")
        set(compare_seen TRUE)
        foreach(kind IN LISTS compare_kinds)
            if(NOT kind IN_LIST trace_kinds)
                message(FATAL_ERROR "${SCRIPT}: no trace lines of kind \"${kind}\"")
            endif()
        endforeach()
    elseif(line MATCHES "^#! (.*)$" AND NOT options_seen)
        separate_arguments(extra UNIX_COMMAND "${CMAKE_MATCH_1}")
        set(options_seen TRUE)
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
set(compared "${out}")
set(expected "")
if(EXISTS ${expected_file})
    file(READ ${expected_file} expected)
    if(expected MATCHES "^# from: ([^\n]*)\n")
        set(marker "${CMAKE_MATCH_1}")
        string(LENGTH "# from: ${marker}\n" skip)
        string(SUBSTRING "${expected}" ${skip} -1 expected)
        string(FIND "\n${out}" "\n${marker}\n" at)
        if(at EQUAL -1)
            set(compared "(no line ${marker})\n")
        else()
            string(SUBSTRING "${out}" ${at} -1 compared)
        endif()
    endif()
endif()
if(compare_seen)
    set(dropped "${trace_kinds}")
    list(REMOVE_ITEM dropped ${compare_kinds})
    if(dropped)
        # Each line stands alone between two newlines, so that a match takes one whole line.
        # The first line of a tree or a text answer may start with a node named like a kind:
        # a tab (the driver prints none) keeps it for the while.
        list(JOIN dropped "|" dropped)
        string(REPLACE "\n" "\n\n" compared "\n${compared}")
        string(REGEX REPLACE "\n([^ \n]+ ([a-z]+ symbol=|\"))" "\n\t\\1" compared "${compared}")
        string(REGEX REPLACE "\n(${dropped})( [^\n]*)?\n" "" compared "${compared}")
        string(REPLACE "\n\t" "\n" compared "${compared}")
        string(REPLACE "\n\n" "\n" compared "${compared}")
        string(REGEX REPLACE "^\n" "" compared "${compared}")
    endif()
endif()
file(WRITE ${WORK}/compared.txt "${compared}")
if(EXISTS ${expected_file} AND NOT compared STREQUAL expected)
    message(FATAL_ERROR "output differs from ${expected_file}; see ${WORK}/compared.txt "
                        "(the whole output is in actual.txt)\n--- compared:\n${compared}\n"
                        "--- stderr:\n${err}")
endif()
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pxm2 exited with ${rc}\n--- output:\n${out}\n--- stderr:\n${err}")
endif()
