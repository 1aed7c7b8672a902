# cmake -DCASINO=exe -DSQLITE3=exe -DSHOP=file -DSCRIPT=file -DSAVES=n -DWORK_DIR=dir
#       [-DSEED=n] [-DOUTCOMES=coins[:count],...] [-DCOUNT=what] [-DMUST_LAND=state,...]
#       [-DSETUP=file -DEDIT=changes] [-DALL_SAVES=ON] -P KillAtMoments.cmake
# A run driven by a UI script to one moment of play and killed there with SIGKILL, once
# in each of the first SAVES saves from the script's @ARM@ line on (the save torn in the
# middle) and once after them by the script's last line; after each kill a plain start
# on the same saves must lose and make nothing (KillChecks.cmake). Prints, a line per
# round, where the kill landed and what the saves held.
#   SEED        the game's seed (1)
#   OUTCOMES    the wallets a start after a kill may show, every other is a fault; with
#               COUNT, each with the count that must go with it (coins:count)
#   COUNT       what the count of an outcome is: tickets (the lucky wheel's left),
#               claims (mission tiers claimed), free_rewards (the broke player's left)
#   MUST_LAND   states some kill must have left, so the moment was really reached:
#               spin-unpaid (a spin charged, its win not yet paid), prize-owed (a wheel
#               spin started, its prize not yet paid), table-chips, paid-not-granted,
#               granted-not-cleared (granted, still held as paid)
#   ALL_SAVES   the moment makes no more than SAVES saves: a round that tears one more
#               is a fault (a move of coins meant to be one write must stay one)
#   SETUP       a script played to its end on the fresh saves before each round, and
#   EDIT        json_set arguments then applied to the stored record ('$.Money', 50)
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

# The SETUP script's play and the EDIT of the record it left.
function(prepare_saves)
    execute_process(
        COMMAND ${CASINO} --headless --data-dir ${WORK_DIR}/data --seed ${SEED} --script ${SETUP}
        WORKING_DIRECTORY ${WORK_DIR}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${moment}: the setup ${SETUP} exited with ${status}\n${err}\n${out}")
    endif()
    if(DEFINED EDIT)
        execute_process(
            COMMAND ${SQLITE3} ${store}
                    "UPDATE kv SET value = json_set(value, ${EDIT}) WHERE key = 'USER_PROFILE'"
            RESULT_VARIABLE status ERROR_VARIABLE err)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${moment}: sqlite3 could not change the record: ${err}")
        endif()
    endif()
endfunction()

# The outcome as OUTCOMES lists it: the wallet, with COUNT the count that goes with it.
function(outcome_after_start out)
    set(shown ${restarted_money})
    if(DEFINED COUNT)
        list(LENGTH restarted_claims claims)
        set(counts tickets ${restarted_tickets} claims ${claims}
                   free_rewards ${restarted_free_rewards})
        list(FIND counts ${COUNT} at)
        if(at LESS 0)
            message(FATAL_ERROR "COUNT=${COUNT} is not one of tickets, claims, free_rewards")
        endif()
        math(EXPR at "${at} + 1")
        list(GET counts ${at} count)
        set(shown "${shown}:${count}")
    endif()
    set(${out} ${shown} PARENT_SCOPE)
endfunction()

set(landed_in_save 0)
set(landed "")
set(rounds ${SAVES})
if(ALL_SAVES)
    math(EXPR rounds "${SAVES} + 1")
endif()
foreach(round RANGE 0 ${rounds})
    file(REMOVE_RECURSE ${WORK_DIR})
    file(MAKE_DIRECTORY ${WORK_DIR}/data)
    if(DEFINED SETUP)
        prepare_saves()
    endif()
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
        if(round GREATER SAVES)
            message(FATAL_ERROR "${moment}: more than ${SAVES} saves after the script's @ARM@ line")
        endif()
        set(where "in save ${round}")
        math(EXPR landed_in_save "${landed_in_save} + 1")
    elseif(round GREATER SAVES)
        break()  # no save beyond them, as ALL_SAVES asks
    elseif(round GREATER 0)
        message(FATAL_ERROR "${moment}: fewer than ${round} saves after the script's @ARM@ line")
    endif()
    restart_and_check("${moment} ${round}")
    outcome_after_start(shown)
    if(OUTCOMES AND NOT shown IN_LIST OUTCOMES)
        message(FATAL_ERROR "${moment} ${round}: started again with ${shown} (coins[:${COUNT}]); "
                            "only [${OUTCOMES}] keep every stake and its outcome together")
    endif()
    if(killed_unpaid GREATER 0)
        list(APPEND landed spin-unpaid)
    endif()
    if(killed_owed GREATER 0)
        list(APPEND landed prize-owed)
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
            "table chips, a win of ${killed_unpaid} and a prize of ${killed_owed} due, paid "
            "[${killed_pending}], granted [${killed_granted}]; started again with ${shown}")
endforeach()
foreach(state IN LISTS MUST_LAND)
    if(NOT state IN_LIST landed)
        message(FATAL_ERROR "${moment}: no kill left the saves ${state}")
    endif()
endforeach()
if(landed_in_save EQUAL 0 AND SAVES GREATER 0)
    message(FATAL_ERROR "${moment}: no kill landed in the middle of a save")
endif()
