# cmake -DCASINO=exe -DSCRIPT=file -DWORK_DIR=dir -P RunScript.cmake
# Runs one UI script headless in a fresh working folder with a fresh data folder.
cmake_minimum_required(VERSION 3.25)
foreach(required CASINO SCRIPT WORK_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "RunScript.cmake needs -D${required}=...")
    endif()
endforeach()

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data)

# Extra options from a first line "# args: ...".
set(extra_args "")
file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
if(first_line MATCHES "^#[ \t]*args:(.*)$")
    separate_arguments(extra_args UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()

# Seed 1 unless the script picks its own.
set(seed_args --seed 1)
if("--seed" IN_LIST extra_args)
    set(seed_args "")
endif()

execute_process(
    COMMAND ${CASINO} --headless --data-dir ${WORK_DIR}/data ${seed_args} ${extra_args}
            --script ${SCRIPT}
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "casino exited with ${status}\n${err}\n${out}")
endif()
