# cmake -DCASINO=exe -DSQLITE3=exe -DSCRIPTS=dir -DWORK_DIR=dir -P RestartKeepsTheGame.cmake
# Three starts of the game on one data folder: a first start creates the new account
# and stores English, `--lang vi` switches to Vietnamese and stores it, and a start
# without the option comes back in Vietnamese. The store is read with the sqlite3 tool.
foreach(required CASINO SQLITE3 SCRIPTS WORK_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "RestartKeepsTheGame.cmake needs -D${required}=...")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data)
set(store ${WORK_DIR}/data/store.db)

function(run_game script)
    execute_process(
        COMMAND ${CASINO} --headless --data-dir ${WORK_DIR}/data --seed 1 ${ARGN}
                --script ${SCRIPTS}/${script}
        WORKING_DIRECTORY ${WORK_DIR}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "casino ${ARGN} --script ${script} exited with ${status}\n${err}\n${out}")
    endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/../../support/StoredValue.cmake)

function(expect_equal what actual expected)
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "${what}: \"${actual}\", expected \"${expected}\"")
    endif()
endfunction()

function(expect_match what actual pattern)
    if(NOT actual MATCHES "${pattern}")
        message(FATAL_ERROR "${what}: \"${actual}\" does not match ${pattern}")
    endif()
endfunction()

# 1. First start.
run_game(first_start.script)
stored(KEY_LANGUAGE language)
expect_equal("KEY_LANGUAGE after the first start" "${language}" "0")
stored(USER_PROFILE record)
string(REGEX MATCHALL "\"[A-Za-z0-9]+\":" keys "${record}")
string(REPLACE "\"" "" keys "${keys}")
string(REPLACE ":" "" keys "${keys}")
set(expected_keys
    IsNewAccount IsLogin UserId DeviceId FacebookId UserName PassWord NickName Avartar Money
    DateCreateAccount TempMoney Noads DailyReward DateLastLogin DayStreak IsReward DaysCounted
    UserStatistics WheelLuckyTicket MiniGame777 DateLastSpin MinuteRemain IsSpin
    PokerStatistics TotalMatch TotalWinMatch BuyInRate FreeReward TimeRemain IsReward Count
    TotalTime UnpaidSpinWin GrantedPurchases UnpaidWheelPrize ClaimedMissionTiers SlotFreeSpins
    fruit Count BetInLine Lines ocean Count BetInLine Lines)
expect_equal("USER_PROFILE members" "${keys}" "${expected_keys}")
expect_match("USER_PROFILE" "${record}"
    "^{\"IsNewAccount\":1,\"IsLogin\":-1,\"UserId\":1,\"DeviceId\":\"[0-9a-f]+\",\"FacebookId\":\"\",\"UserName\":\"\",\"PassWord\":\"\",\"NickName\":\"PLAYER\",\"Avartar\":[1-9],\"Money\":10000,")
expect_match("USER_PROFILE daily reward" "${record}" "\"DayStreak\":1,\"IsReward\":false,\"DaysCounted\":0}")
expect_match("USER_PROFILE statistics" "${record}" "\"WheelLuckyTicket\":3,")
expect_match("USER_PROFILE mini 777" "${record}" "\"IsSpin\":true}")
expect_match("USER_PROFILE free reward" "${record}"
    "\"FreeReward\":{\"TimeRemain\":0,\"IsReward\":true,\"Count\":3,")

# 2. The command line chooses Vietnamese, which is stored.
run_game(vietnamese.script --lang vi)
stored(KEY_LANGUAGE language)
expect_equal("KEY_LANGUAGE after --lang vi" "${language}" "1")

# 3. The next start keeps it.
run_game(vietnamese.script)
stored(KEY_LANGUAGE language)
expect_equal("KEY_LANGUAGE after a plain start" "${language}" "1")
