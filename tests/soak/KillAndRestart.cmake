# cmake -DCASINO=exe -DSQLITE3=exe -DWORK_DIR=dir -DKILLS=n [-DMAX_DELAY=s] -P KillAndRestart.cmake
# Random play killed with SIGKILL at a random moment, then a plain start on the same
# saves, KILLS times over: each start reads the record, nothing saved is lost, the
# chips of a table come back to the wallet and a purchase is not granted twice.
foreach(required CASINO SQLITE3 WORK_DIR KILLS)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "KillAndRestart.cmake needs -D${required}=...")
    endif()
endforeach()
if(NOT DEFINED MAX_DELAY)
    set(MAX_DELAY 9)
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data)
set(store ${WORK_DIR}/data/store.db)

function(stored key out)
    execute_process(
        COMMAND ${SQLITE3} ${store} "SELECT value FROM kv WHERE key = '${key}'"
        RESULT_VARIABLE status OUTPUT_VARIABLE value ERROR_VARIABLE err
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "sqlite3 could not read ${key}: ${err}")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

function(corrupt_records out)
    execute_process(
        COMMAND ${SQLITE3} ${store} "SELECT count(*) FROM kv WHERE key LIKE 'USER_PROFILE_CORRUPT_%'"
        OUTPUT_VARIABLE count OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(${out} "${count}" PARENT_SCOPE)
endfunction()

# The record's wallet and kept table chips, or -1 when there is no record yet.
function(coins money_out chips_out)
    stored(USER_PROFILE record)
    set(money -1)
    set(chips -1)
    if(record MATCHES "\"Money\":(-?[0-9]+)")
        set(money ${CMAKE_MATCH_1})
    endif()
    if(record MATCHES "\"TempMoney\":(-?[0-9]+)")
        set(chips ${CMAKE_MATCH_1})
    endif()
    set(${money_out} ${money} PARENT_SCOPE)
    set(${chips_out} ${chips} PARENT_SCOPE)
endfunction()

set(lived 0)
foreach(round RANGE 1 ${KILLS})
    string(RANDOM LENGTH 3 ALPHABET 0123456789 RANDOM_SEED ${round} draw)
    math(EXPR delay_ms "2000 + (1${draw} - 1000) * (${MAX_DELAY} - 2)")
    math(EXPR delay_s "${delay_ms} / 1000")
    math(EXPR delay_frac "1000 + ${delay_ms} % 1000")
    string(SUBSTRING ${delay_frac} 1 3 delay_frac)
    set(delay "${delay_s}.${delay_frac}")
    execute_process(
        COMMAND timeout --signal=KILL ${delay} ${CASINO} --headless --monkey 100000
                --seed ${round} --data-dir ${WORK_DIR}/data
        WORKING_DIRECTORY ${WORK_DIR}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status MATCHES "^(137|.*[Kk]illed.*)$")
        message(FATAL_ERROR "round ${round}: the run was not killed (status ${status})\n${err}\n${out}")
    endif()
    coins(money chips)
    stored(DESKTOP_STORE_PENDING pending)
    corrupt_records(corrupt_before)

    # A start that plays nothing: the loading screen reads the record and the lobby opens.
    execute_process(
        COMMAND ${CASINO} --headless --seconds 4 --seed ${round} --data-dir ${WORK_DIR}/data
        WORKING_DIRECTORY ${WORK_DIR}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "round ${round}: the restart failed (status ${status})\n${err}\n${out}")
    endif()
    corrupt_records(corrupt_after)
    if(NOT corrupt_after EQUAL corrupt_before)
        message(FATAL_ERROR "round ${round}: killed after ${delay} s, the record could not be read")
    endif()
    coins(money_after chips_after)
    if(money GREATER_EQUAL 0)
        math(EXPR expected "${money} + ${chips}")
        if(NOT chips_after EQUAL 0)
            message(FATAL_ERROR "round ${round}: ${chips_after} table chips kept after the restart")
        endif()
        # A purchase paid before the kill is granted now, once; nothing else may change.
        if(pending STREQUAL "" OR pending STREQUAL "[]")
            if(NOT money_after EQUAL expected)
                message(FATAL_ERROR "round ${round}: killed after ${delay} s with ${money} coins "
                                    "and ${chips} table chips, started again with ${money_after}")
            endif()
        elseif(money_after LESS expected)
            message(FATAL_ERROR "round ${round}: ${money_after} coins after the restart, "
                                "fewer than the ${expected} saved")
        endif()
        stored(DESKTOP_STORE_PENDING pending_after)
        if(NOT (pending_after STREQUAL "" OR pending_after STREQUAL "[]"))
            message(FATAL_ERROR "round ${round}: purchases still pending after the restart: ${pending_after}")
        endif()
        math(EXPR lived "${lived} + 1")
        message(STATUS "round ${round}: killed after ${delay} s with ${money} coins and ${chips} "
                       "table chips; restarted with ${money_after}")
    else()
        message(STATUS "round ${round}: killed after ${delay} s, before the first save")
    endif()
endforeach()
if(lived EQUAL 0)
    message(FATAL_ERROR "no run lived long enough to save a record")
endif()
