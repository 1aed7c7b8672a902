# Included by the test scripts that read a data folder's saves: stored(KEY OUT) sets OUT
# to the value kept under KEY in the store file ${store}, read with the sqlite3 tool
# ${SQLITE3}; a store that cannot be read fails the test.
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
