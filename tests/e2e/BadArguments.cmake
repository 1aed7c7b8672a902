# cmake -DCASINO=exe -DWORK_DIR=dir -P BadArguments.cmake
# Arguments the game cannot use end the run at once with status 2 and say why; none of
# them may run the game (a nan or a huge duration once exited 0 at once, an empty data
# folder once meant the player's own saves).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data)
set(cases
    "--headless|--seconds|1e9|seconds must be a number"
    "--headless|--seconds|1e30|seconds must be a number"
    "--headless|--seconds|nan|seconds must be a number"
    "--headless|--seconds|-1|seconds must be a number"
    "--headless|--seconds|2s|not a number"
    "--headless|--monkey|nan|seconds must be a number"
    "--headless|--monkey|0|seconds must be a number"
    "--headless|--monkey|5|--kill-at|inf|seconds must be a number")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" words "${case}")
    list(POP_BACK words expected)
    execute_process(COMMAND ${CASINO} ${words} --data-dir ${WORK_DIR}/data
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 2)
        message(FATAL_ERROR "casino ${words} exited with ${status}, not 2\n${err}")
    endif()
    string(FIND "${err}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "casino ${words} does not say \"${expected}\":\n${err}")
    endif()
endforeach()
# An empty folder name (a list cannot hold an empty word, so on its own).
execute_process(COMMAND ${CASINO} --headless --seconds 1 --data-dir ""
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${err}" "the data folder must be named" at)
if(NOT status EQUAL 2 OR at EQUAL -1)
    message(FATAL_ERROR "casino --data-dir \"\" exited with ${status}:\n${err}")
endif()
