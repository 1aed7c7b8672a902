# cmake -DCASINO=exe -DSQLITE3=exe -DSHOP=file -DSCRIPT=file -DSAVES=n -DWORK_DIR=dir
#       [-DSEED=n] [-DOUTCOMES=coins,...] [-DMUST_LAND=state,...]
#       -P KillAtMoments.cmake
# A run driven by a UI script to one moment of play and killed there with SIGKILL, once
# in each of the first SAVES saves from the script's @ARM@ line on (the save torn in the
# middle) and once after them by the script's last line; after each kill a plain start
# on the same saves must lose and make nothing (KillChecks.cmake). Prints, a line per
# round, where the kill landed and what the saves held.
#   SEED        the game's seed (1)
#   OUTCOMES    the wallets a start after a kill may show, every other is a fault
#   MUST_LAND   states some kill must have left, so the moment was really reached:
#               spin-unpaid (a spin charged, its win not yet paid), table-chips,
#               paid-not-granted, granted-not-cleared (granted, still held as paid)
cmake_minimum_required(VERSION 3.25)
foreach(required CASINO SQLITE3 SHOP SCRIPT SAVES WORK_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "KillAtMoments.cmake needs -D${required}=...")
    endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/KillChecks.cmake)
if(NOT DEFINED SEED)
    set(SEED 1)
endif()
string(REPLACE "," ";" OUTCOMES "${OUTCOMES}")
string(REPLACE "," ";" MUST_LAND "${MUST_LAND}")
file(READ ${SCRIPT} script)
get_filename_component(moment ${SCRIPT} NAME_WE)

set(landed_in_save 0)
set(landed "")
foreach(round RANGE 0 ${SAVES})
    file(REMOVE_RECURSE ${WORK_DIR})
    file(MAKE_DIRECTORY ${WORK_DIR}/data)
    # Round 0 is the script's own kill; round N tears the N-th save.
    set(arm "")
    if(round GREATER 0)
        set(arm "kill-at-save ${round}")
    endif()
    string(REPLACE "@ARM@" "${arm}" armed "${script}")
    file(WRITE ${WORK_DIR}/${moment}.script "${armed}")
    execute_process(
        COMMAND ${CASINO} --headless --data-dir ${WORK_DIR}/data --seed ${SEED}
                --script ${WORK_DIR}/${moment}.script
        WORKING_DIRECTORY ${WORK_DIR}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status MATCHES "^(137|.*[Kk]illed.*)$")
        message(FATAL_ERROR "${moment} ${round}: the run was not killed (status ${status})\n${err}\n${out}")
    endif()
    set(where "by the script")
    if(err MATCHES "killed in the middle of a store write")
        set(where "in save ${round}")
        math(EXPR landed_in_save "${landed_in_save} + 1")
    elseif(round GREATER 0)
        message(FATAL_ERROR "${moment}: fewer than ${round} saves after the script's @ARM@ line")
    endif()
    restart_and_check("${moment} ${round}")
    if(OUTCOMES AND NOT restarted_money IN_LIST OUTCOMES)
        message(FATAL_ERROR "${moment} ${round}: started again with ${restarted_money} coins; "
                            "only [${OUTCOMES}] keep every stake and its outcome together")
    endif()
    if(killed_unpaid GREATER 0)
        list(APPEND landed spin-unpaid)
    endif()
    if(killed_chips GREATER 0)
        list(APPEND landed table-chips)
    endif()
    foreach(transaction IN LISTS killed_pending)
        if(transaction IN_LIST killed_granted)
            list(APPEND landed granted-not-cleared)
        else()
            list(APPEND landed paid-not-granted)
        endif()
    endforeach()
    message("${moment} ${round}: killed ${where} with ${killed_money} coins, ${killed_chips} "
            "table chips, a win of ${killed_unpaid} due, paid [${killed_pending}], granted "
            "[${killed_granted}]; started again with ${restarted_money}")
endforeach()
foreach(state IN LISTS MUST_LAND)
    if(NOT state IN_LIST landed)
        message(FATAL_ERROR "${moment}: no kill left the saves ${state}")
    endif()
endforeach()
if(landed_in_save EQUAL 0 AND SAVES GREATER 0)
    message(FATAL_ERROR "${moment}: no kill landed in the middle of a save")
endif()
