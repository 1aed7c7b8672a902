# cmake -DCASINO=exe -DSQLITE3=exe -DWORK_DIR=dir -P MonkeyReportsFault.cmake
# A fault ends a monkey run with its seed and last actions (a record's debt is mended
# when it loads, so the fault here is a screen with nothing to press; the coin checks
# have unit tests of their own), and a run stopped by a signal still says what it did.
foreach(required CASINO SQLITE3 WORK_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "MonkeyReportsFault.cmake needs -D${required}=...")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data)

function(expect_output text output)
    string(FIND "${output}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the output does not say \"${text}\":\n${output}")
    endif()
endfunction()

# A screen with nothing to press (a scene that does not exist shows nothing) is a fault.
execute_process(
    COMMAND ${CASINO} --headless --monkey 30 --seed 7 --scene NoSuchScene
            --data-dir ${WORK_DIR}/data
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 1)
    message(FATAL_ERROR "a monkey on a screen with nothing to press exited with ${status}\n${err}\n${out}")
endif()
expect_output("monkey seed 7 failed at" "${err}")
expect_output("in NoSuchScene: nothing to press for 10 s" "${err}")
expect_output("last actions (replay: the same --seed):" "${err}")

# Stopped by a signal once it says it plays: the report names the seed given on the
# command line, which replays the whole run, and the start it was in after a restart
# (seed 8 quits the game and starts it again on its own).
function(stop_monkey_at start expected_name)
    file(REMOVE_RECURSE ${WORK_DIR}/data)
    execute_process(
        COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/../support/OnLine.sh
                "monkey seed 8, start ${start}: playing" ${WORK_DIR}/out ${WORK_DIR}/err
                "kill -s TERM $pid"
                ${CASINO} --headless --monkey 100000 --seed 8 --data-dir ${WORK_DIR}/data
        WORKING_DIRECTORY ${WORK_DIR}
        RESULT_VARIABLE status)
    file(READ ${WORK_DIR}/out out)
    file(READ ${WORK_DIR}/err err)
    if(status EQUAL 0 OR status EQUAL 99)
        message(FATAL_ERROR "the monkey was not stopped by the signal in start ${start} "
                            "(status ${status})\n${err}\n${out}")
    endif()
    expect_output("${expected_name}, " "${err}")
    expect_output("s, stopped by a signal after:\n  " "${err}")
endfunction()
stop_monkey_at(1 "monkey seed 8")
stop_monkey_at(2 "monkey seed 8 (start 2)")
