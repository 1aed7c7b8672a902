# cmake -DCASINO=exe -DWORK_DIR=dir -P SecondCopy.cmake
# Two copies of the game on one data folder: the second says the game is already
# running and exits without touching the saves; once the first has ended (killed, so
# it had no chance to tidy up), the folder is free again.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data)
set(second "${CASINO} --headless --seconds 1 --data-dir ${WORK_DIR}/data")
execute_process(
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/../support/OnLine.sh "start 1: playing"
            ${WORK_DIR}/first.out ${WORK_DIR}/first.err
            "${second} >${WORK_DIR}/second.out 2>${WORK_DIR}/second.err; echo $? >${WORK_DIR}/second.status; kill -s KILL $pid"
            ${CASINO} --headless --monkey 100000 --seed 1 --data-dir ${WORK_DIR}/data
    RESULT_VARIABLE status)
if(status EQUAL 99 OR NOT EXISTS ${WORK_DIR}/second.status)
    file(READ ${WORK_DIR}/first.err err)
    message(FATAL_ERROR "the first copy did not get to play (status ${status})\n${err}")
endif()
file(READ ${WORK_DIR}/second.status second_status)
file(READ ${WORK_DIR}/second.err second_err)
string(STRIP "${second_status}" second_status)
if(NOT second_status EQUAL 1)
    message(FATAL_ERROR "a second copy on the same saves exited with ${second_status}\n${second_err}")
endif()
string(FIND "${second_err}" "already running on the saves in ${WORK_DIR}/data" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the second copy does not say the game is running:\n${second_err}")
endif()
execute_process(COMMAND ${CASINO} --headless --seconds 1 --data-dir ${WORK_DIR}/data
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "after the first copy ended the folder stayed locked (${status})\n${err}")
endif()
