# cmake -DCASINO=exe -DSOURCE_DIR=dir -DWORK_DIR=dir -P BadFilesPlayOn.cmake
# Runs the game over data folders holding broken or unusual service files.
foreach(required CASINO SOURCE_DIR WORK_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "BadFilesPlayOn.cmake needs -D${required}=...")
    endif()
endforeach()

function(run_script name data_files script)
    set(data ${WORK_DIR}/${name})
    file(REMOVE_RECURSE ${data})
    file(MAKE_DIRECTORY ${data})
    foreach(entry IN LISTS data_files)
        string(REPLACE "=" ";" parts "${entry}")
        list(GET parts 0 file)
        list(GET parts 1 text)
        file(WRITE ${data}/${file} "${text}")
    endforeach()
    execute_process(
        COMMAND ${CASINO} --headless --data-dir ${data} --seed 1 ${ARGN}
                --script ${SOURCE_DIR}/${script}
        WORKING_DIRECTORY ${WORK_DIR}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${name}: casino exited with ${status}\n${err}\n${out}")
    endif()
endfunction()

file(MAKE_DIRECTORY ${WORK_DIR})
run_script(bad_files
    "remote_config.json={\"Count_Ads\": ;analytics.jsonl={\"type\":\"ev;desktop_services.json={\"primary\": {\"loadDelay\": \"soon\"}}"
    bad_files.script --scene Dev/Ads)

run_script(unavailable_backend
    "desktop_services.json={\"backend\": {\"unavailable\": true}};remote_config.json={\"Count_Ads\": 3}"
    unavailable_backend.script --scene Dev/Ads)
if(EXISTS ${WORK_DIR}/unavailable_backend/analytics.jsonl)
    message(FATAL_ERROR "unavailable_backend: analytics were written to an unavailable back-end")
endif()
# The cut-off line stays as it was and the login event follows on a line of its own.
file(STRINGS ${WORK_DIR}/bad_files/analytics.jsonl lines)
list(GET lines 0 first)
list(GET lines -1 last)
if(NOT first STREQUAL "{\"type\":\"ev" OR NOT last MATCHES "\"name\":\"login\"")
    message(FATAL_ERROR "bad_files: analytics.jsonl reads\n${lines}")
endif()
