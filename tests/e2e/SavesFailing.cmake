# cmake -DCASINO=exe -DWORK_DIR=dir -P SavesFailing.cmake
# Saves that cannot be made (here the store's file is a folder, as good as a read-only
# or locked one): the lobby says so and names the folder, and offers no daily reward
# that it could not keep; the toast says it too.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data/store.db/inside)
file(WRITE ${WORK_DIR}/lobby.script
     "wait 8\n"
     "expect-active Home/Popup/MessageBox\n"
     "expect-text Home/Popup/MessageBox/Panel/Title Progress cannot be saved\n"
     "expect-inactive Home/Popup/DailyReward\n"
     "screenshot ${WORK_DIR}/lobby.png\n"
     "click Home/Popup/MessageBox/Panel/Buttons/Ok\n"
     "wait 1\n"
     "expect-inactive Home/Popup/MessageBox\n")
execute_process(
    COMMAND ${CASINO} --headless --data-dir ${WORK_DIR}/data --seed 1
            --script ${WORK_DIR}/lobby.script
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the lobby over saves that cannot be made: status ${status}\n${err}")
endif()
