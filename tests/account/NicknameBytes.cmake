# cmake -DCASINO=exe -DSQLITE3=exe -DSCRIPTS=dir -DWORK_DIR=dir -P NicknameBytes.cmake
# A nickname typed with a byte that is not UTF-8 (0xFF), then an avatar change: the
# stored record holds the new avatar and the name with the byte replaced, as valid UTF-8.
foreach(required CASINO SQLITE3 SCRIPTS WORK_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "NicknameBytes.cmake needs -D${required}=...")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data)

execute_process(
    COMMAND ${CASINO} --headless --data-dir ${WORK_DIR}/data --seed 1
            --script ${SCRIPTS}/nickname_bytes.script
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "casino exited with ${status}\n${err}\n${out}")
endif()

execute_process(
    COMMAND ${SQLITE3} ${WORK_DIR}/data/store.db
            "SELECT json_extract(value, '$.NickName') || '|' || json_extract(value, '$.Avartar') FROM kv WHERE key = 'USER_PROFILE'"
    RESULT_VARIABLE status OUTPUT_VARIABLE stored ERROR_VARIABLE err
    OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "sqlite3 could not read USER_PROFILE: ${err}")
endif()
# The byte becomes U+FFFD, the replacement character.
set(expected "Ann�e|7")
if(NOT stored STREQUAL expected)
    message(FATAL_ERROR "stored nickname and avatar: \"${stored}\", expected \"${expected}\"")
endif()
