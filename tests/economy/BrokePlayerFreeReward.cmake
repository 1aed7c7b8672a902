# cmake -DCASINO=exe -DSQLITE3=exe -DSCRIPTS=dir -DWORK_DIR=dir -P BrokePlayerFreeReward.cmake
# A player left with 50 coins after today's calendar is greeted with the free reward:
# collected it pays 500, closed it pays nothing and is offered again.
foreach(required CASINO SQLITE3 SCRIPTS WORK_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "BrokePlayerFreeReward.cmake needs -D${required}=...")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data)
set(store ${WORK_DIR}/data/store.db)

function(run_game script)
    execute_process(
        COMMAND ${CASINO} --headless --data-dir ${WORK_DIR}/data --seed 1
                --script ${SCRIPTS}/${script}
        WORKING_DIRECTORY ${WORK_DIR}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "casino --script ${script} exited with ${status}\n${err}\n${out}")
    endif()
endfunction()

# Changes the stored record the way a long losing streak would have left it.
function(edit_record changes)
    execute_process(
        COMMAND ${SQLITE3} ${store}
                "UPDATE kv SET value = json_set(value, ${changes}) WHERE key = 'USER_PROFILE'"
        RESULT_VARIABLE status ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "sqlite3 could not change the record: ${err}")
    endif()
endfunction()

run_game(collect_calendar.script)
edit_record("'$.Money', 50")
run_game(broke_collects.script)
edit_record("'$.Money', 50, '$.FreeReward.IsReward', json('false')")
run_game(broke_closes.script)
