# Included by the kill tests: reading the saves of a data folder with sqlite3, and the
# plain start after a kill with what it must show. Needs CASINO, SQLITE3, WORK_DIR and
# SHOP (the shop's product table) set, and the data folder at ${WORK_DIR}/data.
set(store ${WORK_DIR}/data/store.db)

include(${CMAKE_CURRENT_LIST_DIR}/../support/StoredValue.cmake)

# Records that could not be read and were put aside, and store files renamed as broken.
function(damage out)
    execute_process(
        COMMAND ${SQLITE3} ${store} "SELECT count(*) FROM kv WHERE key LIKE 'USER_PROFILE_CORRUPT_%'"
        OUTPUT_VARIABLE count OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(GLOB broken ${WORK_DIR}/data/store.db.corrupt-*)
    list(LENGTH broken files)
    math(EXPR total "${count} + ${files}")
    set(${out} ${total} PARENT_SCOPE)
endfunction()

function(json_or value json default out)
    string(JSON found ERROR_VARIABLE missing GET "${json}" ${value})
    if(missing)
        set(found ${default})
    endif()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(json_strings json member out)
    set(items "")
    string(JSON count ERROR_VARIABLE missing LENGTH "${json}" ${member})
    if(NOT missing AND count GREATER 0)
        math(EXPR last "${count} - 1")
        foreach(i RANGE ${last})
            string(JSON item GET "${json}" ${member} ${i})
            list(APPEND items "${item}")
        endforeach()
    endif()
    set(${out} "${items}" PARENT_SCOPE)
endfunction()

# The mission tiers ("id/tier") claimed in the record or in the stored mission set.
function(claimed_tiers record out)
    json_strings("${record}" ClaimedMissionTiers claimed)
    stored(KEY_MISSION missions)
    string(JSON count ERROR_VARIABLE missing LENGTH "${missions}" Missions)
    if(NOT missing AND count GREATER 0)
        math(EXPR last "${count} - 1")
        foreach(m RANGE ${last})
            string(JSON id GET "${missions}" Missions ${m} Id)
            string(JSON tiers LENGTH "${missions}" Missions ${m} Targets)
            if(tiers EQUAL 0)
                continue()
            endif()
            math(EXPR last_tier "${tiers} - 1")
            foreach(t RANGE ${last_tier})
                string(JSON clamp GET "${missions}" Missions ${m} Targets ${t} Clamp)
                if(clamp)
                    list(APPEND claimed "${id}/${t}")
                endif()
            endforeach()
        endforeach()
    endif()
    list(REMOVE_DUPLICATES claimed)
    set(${out} "${claimed}" PARENT_SCOPE)
endfunction()

# The saves as a start would find them, into <prefix>_money, _chips, _unpaid, _owed (a
# wheel prize), _tickets (the wheel's), _free_rewards (the broke player's left before
# the wait), _daily_claimed (-1 each without a record), _claims (mission tiers claimed),
# _granted (transactions the record paid), _pending and _pending_products (paid in the
# store, not yet granted; same order).
function(read_saves prefix)
    stored(USER_PROFILE record)
    set(money -1)
    set(chips -1)
    set(unpaid -1)
    set(owed -1)
    set(tickets -1)
    set(free_rewards -1)
    set(daily_claimed -1)
    set(claims "")
    set(granted "")
    if(NOT record STREQUAL "")
        json_or(Money "${record}" -1 money)
        json_or(TempMoney "${record}" 0 chips)
        json_or(UnpaidSpinWin "${record}" 0 unpaid)
        json_or(UnpaidWheelPrize "${record}" 0 owed)
        json_or("UserStatistics;WheelLuckyTicket" "${record}" -1 tickets)
        json_or("FreeReward;Count" "${record}" -1 free_rewards)
        json_or("DailyReward;IsReward" "${record}" -1 daily_claimed)
        json_strings("${record}" GrantedPurchases granted)
        claimed_tiers("${record}" claims)
    endif()
    stored(DESKTOP_STORE_PENDING pending_json)
    set(pending "")
    set(products "")
    if(NOT pending_json STREQUAL "")
        string(JSON count LENGTH "${pending_json}")
        if(count GREATER 0)
            math(EXPR last "${count} - 1")
            foreach(i RANGE ${last})
                string(JSON transaction GET "${pending_json}" ${i} transaction)
                string(JSON product GET "${pending_json}" ${i} product)
                list(APPEND pending ${transaction})
                list(APPEND products ${product})
            endforeach()
        endif()
    endif()
    foreach(part money chips unpaid owed tickets free_rewards daily_claimed claims granted pending)
        set(${prefix}_${part} "${${part}}" PARENT_SCOPE)
    endforeach()
    set(${prefix}_pending_products "${products}" PARENT_SCOPE)
endfunction()

# The coins the shop's table gives for a product.
function(pack_coins product out)
    file(STRINGS ${SHOP} rows REGEX "^${product}\t")
    if(NOT rows)
        message(FATAL_ERROR "${product} is not in ${SHOP}")
    endif()
    string(REPLACE "\t" ";" fields "${rows}")
    list(GET fields 4 chip)
    string(REGEX REPLACE "\\..*$" "" chip "${chip}")
    set(${out} ${chip} PARENT_SCOPE)
endfunction()

# The plain start after a kill, and what it must show: the record loads, the table
# chips, a spin's unpaid win and a wheel's owed prize come back to the wallet, every
# purchase paid in the store is granted exactly once, a daily reward left unclaimed is
# still offered, and nothing else changes. The saves found before the
# start are left in killed_*; the start's in restarted_*.
function(restart_and_check label)
    read_saves(killed)
    damage(damage_before)
    execute_process(
        COMMAND ${CASINO} --headless --seconds 3 --seed 1 --data-dir ${WORK_DIR}/data
        WORKING_DIRECTORY ${WORK_DIR}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${label}: the start after the kill failed (status ${status})\n${err}\n${out}")
    endif()
    damage(damage_after)
    if(NOT damage_after EQUAL damage_before)
        message(FATAL_ERROR "${label}: the saves could not be read after the kill")
    endif()
    read_saves(restarted)
    foreach(part money chips unpaid owed tickets free_rewards daily_claimed claims granted pending
                 pending_products)
        set(killed_${part} "${killed_${part}}" PARENT_SCOPE)
        set(restarted_${part} "${restarted_${part}}" PARENT_SCOPE)
    endforeach()
    if(killed_money LESS 0)
        return()  # killed before the first save: a new account is fine
    endif()
    if(NOT restarted_chips EQUAL 0 OR NOT restarted_unpaid EQUAL 0 OR NOT restarted_owed EQUAL 0)
        message(FATAL_ERROR "${label}: after the start ${restarted_chips} table chips, a win of "
                            "${restarted_unpaid} and a prize of ${restarted_owed} are still "
                            "kept off the wallet")
    endif()
    if(NOT killed_daily_claimed STREQUAL restarted_daily_claimed)
        message(FATAL_ERROR "${label}: the daily reward was claimed: ${killed_daily_claimed} "
                            "before the start, ${restarted_daily_claimed} after it")
    endif()
    if(NOT "${restarted_pending}" STREQUAL "")
        message(FATAL_ERROR "${label}: purchases still pending after the start: ${restarted_pending}")
    endif()
    # Purchase by purchase: what the record had granted, then what the store held.
    set(expected_granted ${killed_granted})
    list(APPEND expected_granted ${killed_pending})
    list(REMOVE_DUPLICATES expected_granted)
    if(NOT "${restarted_granted}" STREQUAL "${expected_granted}")
        message(FATAL_ERROR "${label}: the purchases granted are [${restarted_granted}], "
                            "expected each paid one once: [${expected_granted}]")
    endif()
    set(expected ${killed_money})
    math(EXPR expected "${expected} + ${killed_chips} + ${killed_unpaid} + ${killed_owed}")
    foreach(transaction product IN ZIP_LISTS killed_pending killed_pending_products)
        if(NOT transaction IN_LIST killed_granted)
            pack_coins(${product} coins)
            math(EXPR expected "${expected} + ${coins}")
        endif()
    endforeach()
    if(NOT restarted_money EQUAL expected)
        message(FATAL_ERROR "${label}: killed with ${killed_money} coins, ${killed_chips} table "
                            "chips, a win of ${killed_unpaid} and a prize of ${killed_owed} due "
                            "and [${killed_pending}] paid, "
                            "granted [${killed_granted}]; started again with ${restarted_money}, "
                            "expected ${expected}")
    endif()
endfunction()
