# cmake -DCASINO=exe -DSQLITE3=exe -DSHOP=file -DWORK_DIR=dir -DKILLS=n [-DMAX_AT=s]
#       -P KillAndRestart.cmake
# Random play killed with SIGKILL at a random moment, then a plain start on the same
# saves, KILLS times over: each start reads the record, nothing saved is lost, the
# chips of a table come back to the wallet and every purchase paid is granted once.
# The moment is a game time of the monkey's (--kill-at, 5 to MAX_AT seconds), so a
# round kills at the same point of play on a fast machine and a slow one.
cmake_minimum_required(VERSION 3.25)
foreach(required CASINO SQLITE3 SHOP WORK_DIR KILLS)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "KillAndRestart.cmake needs -D${required}=...")
    endif()
endforeach()
if(NOT DEFINED MAX_AT)
    set(MAX_AT 90)
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data)
include(${CMAKE_CURRENT_LIST_DIR}/KillChecks.cmake)

set(lived 0)
set(at_table 0)
set(mid_spin 0)
set(mid_purchase 0)
foreach(round RANGE 1 ${KILLS})
    string(RANDOM LENGTH 3 ALPHABET 0123456789 RANDOM_SEED ${round} draw)
    math(EXPR at_ms "5000 + (1${draw} - 1000) * (${MAX_AT} - 5)")
    math(EXPR at_s "${at_ms} / 1000")
    math(EXPR at_frac "1000 + ${at_ms} % 1000")
    string(SUBSTRING ${at_frac} 1 3 at_frac)
    set(delay "${at_s}.${at_frac}")
    execute_process(
        COMMAND ${CASINO} --headless --monkey 100000 --kill-at ${delay}
                --seed ${round} --data-dir ${WORK_DIR}/data
        WORKING_DIRECTORY ${WORK_DIR}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status MATCHES "^(137|.*[Kk]illed.*)$")
        message(FATAL_ERROR "round ${round}: the run was not killed (status ${status})\n${err}\n${out}")
    endif()
    restart_and_check("round ${round}, killed after ${delay} s of play")
    if(killed_money GREATER_EQUAL 0)
        math(EXPR lived "${lived} + 1")
        if(killed_chips GREATER 0)
            math(EXPR at_table "${at_table} + 1")
        endif()
        if(killed_unpaid GREATER 0)
            math(EXPR mid_spin "${mid_spin} + 1")
        endif()
        if(NOT "${killed_pending}" STREQUAL "")
            math(EXPR mid_purchase "${mid_purchase} + 1")
        endif()
        list(LENGTH restarted_granted granted_count)
        message(STATUS "round ${round}: killed after ${delay} s of play with ${killed_money} coins, "
                       "${killed_chips} table chips, a win of ${killed_unpaid} due, paid "
                       "[${killed_pending}]; restarted with ${restarted_money}, "
                       "${granted_count} purchases granted in all")
    else()
        message(STATUS "round ${round}: killed after ${delay} s of play, before the first save")
    endif()
endforeach()
if(lived EQUAL 0)
    message(FATAL_ERROR "no run lived long enough to save a record")
endif()
message(STATUS "${KILLS} kills, ${lived} after the first save: ${at_table} with chips on the "
               "table, ${mid_spin} with a spin's win due, ${mid_purchase} with a purchase paid "
               "and not yet granted; nothing lost, nothing granted twice")
