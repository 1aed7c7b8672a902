# cmake -DCASINO=exe -DWORK_DIR=dir -P RemindersAfterTwoStarts.cmake
# Starts the game twice on one data folder, then lists the reminders with
# `casino notifications`: exactly three, at 20:00 one, three and seven days after today.
foreach(required CASINO WORK_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "RemindersAfterTwoStarts.cmake needs -D${required}=...")
    endif()
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data)
# One zone for the game and for the dates below.
set(ENV{TZ} UTC)

foreach(run 1 2)
    execute_process(
        COMMAND ${CASINO} --headless --seconds 2 --data-dir ${WORK_DIR}/data --seed 1
        WORKING_DIRECTORY ${WORK_DIR}
        RESULT_VARIABLE status
        ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "start ${run}: casino exited with ${status}\n${err}")
    endif()
endforeach()

execute_process(
    COMMAND ${CASINO} notifications --data-dir ${WORK_DIR}/data
    RESULT_VARIABLE status
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "casino notifications exited with ${status}\n${err}")
endif()

string(JSON count LENGTH "${listing}")
if(NOT count EQUAL 3)
    message(FATAL_ERROR "expected 3 reminders, got ${count}:\n${listing}")
endif()
set(index 0)
foreach(days 1 3 7)
    # A run that straddles midnight would see two dates; the date tool is asked now.
    execute_process(COMMAND date -u -d "+${days} days" +%F OUTPUT_VARIABLE day
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(JSON fire GET "${listing}" ${index} fireTime)
    string(JSON title GET "${listing}" ${index} title)
    if(NOT fire STREQUAL "${day}T20:00:00+00:00" OR NOT title STREQUAL "Quellhaven")
        message(FATAL_ERROR "reminder ${index}: ${title} at ${fire}, expected ${day}T20:00:00+00:00")
    endif()
    math(EXPR index "${index} + 1")
endforeach()

# A data folder that is not there is named in an error, not listed as empty.
execute_process(
    COMMAND ${CASINO} notifications --data-dir ${WORK_DIR}/missing
    RESULT_VARIABLE status
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE err)
if(NOT status EQUAL 2 OR NOT err MATCHES "no data folder" OR NOT listing STREQUAL "")
    message(FATAL_ERROR "a missing data folder gave ${status}: ${listing}${err}")
endif()
