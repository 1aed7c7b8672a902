# cmake -DCASINO=exe -DSQLITE3=exe -DWORK_DIR=dir -P SavesLocked.cmake
# The saves held locked by another program (the sqlite3 tool in a transaction) when the
# game starts: the game reads them (the real coins show), no frame waits for the lock,
# and the lobby says the progress cannot be saved and offers no reward.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data)
execute_process(COMMAND ${CASINO} --headless --seconds 2 --data-dir ${WORK_DIR}/data
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the first start failed (${status})\n${err}")
endif()
execute_process(
    COMMAND ${SQLITE3} ${WORK_DIR}/data/store.db
            "UPDATE kv SET value = json_set(value, '$.Money', 777777) WHERE key = 'USER_PROFILE'"
    RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "sqlite3 could not change the record: ${err}")
endif()
file(WRITE ${WORK_DIR}/lobby.script
     "wait 8\n"
     "expect-text Home/TopBar/Coins/Value 777.777\n"
     "expect-active Home/Popup/MessageBox\n"
     "expect-text Home/Popup/MessageBox/Panel/Title Progress cannot be saved\n"
     "expect-inactive Home/Popup/DailyReward\n")
# The holder says "locked" once its transaction holds the write lock; the game runs
# then, and the holder lets go when the game has ended (the file "done").
execute_process(
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/../support/OnLine.sh "locked" ${WORK_DIR}/holder.out
            ${WORK_DIR}/holder.err
            "${CASINO} --headless --data-dir ${WORK_DIR}/data --seed 1 --script ${WORK_DIR}/lobby.script >${WORK_DIR}/game.out 2>${WORK_DIR}/game.err; echo $? >${WORK_DIR}/game.status; touch ${WORK_DIR}/done"
            sh -c "(printf 'BEGIN IMMEDIATE;\\n.print locked\\n'; until [ -e ${WORK_DIR}/done ]; do sleep 0.1; done) | ${SQLITE3} ${WORK_DIR}/data/store.db"
    RESULT_VARIABLE status)
if(NOT EXISTS ${WORK_DIR}/game.status)
    file(READ ${WORK_DIR}/holder.err err)
    message(FATAL_ERROR "the lock was never held (status ${status})\n${err}")
endif()
file(READ ${WORK_DIR}/game.status game_status)
file(READ ${WORK_DIR}/game.err game_err)
string(STRIP "${game_status}" game_status)
if(NOT game_status EQUAL 0)
    message(FATAL_ERROR "the lobby over locked saves: status ${game_status}\n${game_err}")
endif()
string(FIND "${game_err}" "tried again until they can be written" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the game does not say its saves wait:\n${game_err}")
endif()
