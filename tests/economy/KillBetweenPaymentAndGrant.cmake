# cmake -DCASINO=exe -DSQLITE3=exe -DSCRIPTS=dir -DWORK_DIR=dir -P KillBetweenPaymentAndGrant.cmake
# A purchase paid for in the sandbox store and not yet granted when the game is killed
# arrives exactly once: at the next start, and never again after it.
foreach(required CASINO SQLITE3 SCRIPTS WORK_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "KillBetweenPaymentAndGrant.cmake needs -D${required}=...")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data)
set(store ${WORK_DIR}/data/store.db)

include(${CMAKE_CURRENT_LIST_DIR}/../support/StoredValue.cmake)

# The record's coins and the purchases it says it granted.
function(expect_money expected granted when)
    stored(USER_PROFILE record)
    if(NOT record MATCHES "\"Money\":${expected},")
        message(FATAL_ERROR "${when}: the record does not hold ${expected} coins: ${record}")
    endif()
    if(NOT record MATCHES "\"GrantedPurchases\":\\[${granted}\\]")
        message(FATAL_ERROR "${when}: the record does not list [${granted}] as granted: ${record}")
    endif()
endfunction()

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

# 1. Paid, held by the store, killed before the game hears of it.
file(WRITE ${WORK_DIR}/data/desktop_store.json
     "{\"currency\": \"USD\", \"prices\": {\"com.tavrin.casino.coins1\": 0.99}, \"result\": \"pending\"}\n")
execute_process(
    COMMAND ${CASINO} --headless --data-dir ${WORK_DIR}/data --seed 1
            --script ${SCRIPTS}/pay_then_killed.script
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
# 137: killed by the script's kill. Anything else means the script failed first.
if(NOT status MATCHES "^(137|.*[Kk]illed.*)$")
    message(FATAL_ERROR "the paying run was not killed (status ${status})\n${err}\n${out}")
endif()
stored(DESKTOP_STORE_PENDING pending)
if(NOT pending STREQUAL "[{\"product\":\"com.tavrin.casino.coins1\",\"transaction\":\"sandbox-1\"}]")
    message(FATAL_ERROR "after the kill the store holds as pending: ${pending}")
endif()
expect_money(12000 "" "after the kill")

# 2. The next start delivers it; the lobby grants it once.
file(WRITE ${WORK_DIR}/data/desktop_store.json
     "{\"currency\": \"USD\", \"prices\": {\"com.tavrin.casino.coins1\": 0.99}, \"result\": \"approve\"}\n")
run_game(coins_arrive.script)
stored(DESKTOP_STORE_PENDING pending)
if(NOT pending STREQUAL "[]")
    message(FATAL_ERROR "after the grant the store still holds: ${pending}")
endif()
expect_money(33000 "\"sandbox-1\"" "after the grant")

# 3. And never again.
run_game(coins_stay.script)
expect_money(33000 "\"sandbox-1\"" "one start later")
