# cmake -DCASINO=exe -DSCRIPTS=dir -DWORK_DIR=dir -P FreeSpinsKept.cmake
# Free spins won are the player's: a run killed while some remain, then a plain start on
# the same saves, whose machine must offer them and play them without a charge.
cmake_minimum_required(VERSION 3.25)
foreach(required CASINO SCRIPTS WORK_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "FreeSpinsKept.cmake needs -D${required}=...")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data)

function(run script)
    execute_process(
        COMMAND ${CASINO} --headless --data-dir ${WORK_DIR}/data --seed 1 --script ${script}
        WORKING_DIRECTORY ${WORK_DIR}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(status "${status}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

run(${SCRIPTS}/won.script)
if(NOT status MATCHES "^(137|.*[Kk]illed.*)$")
    message(FATAL_ERROR "the first run was not killed (status ${status})\n${err}")
endif()
run(${SCRIPTS}/offered.script)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the start after the kill: casino exited with ${status}\n${err}")
endif()
