# cmake -DCASINO=exe -DSEED=n -DSECONDS=s -DWORK_DIR=dir -P Monkey.cmake
# One monkey run on fresh saves, so that the same seed plays the same game every time.
foreach(required CASINO SEED SECONDS WORK_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "Monkey.cmake needs -D${required}=...")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(
    COMMAND ${CASINO} --headless --monkey ${SECONDS} --seed ${SEED} --data-dir ${WORK_DIR}/data
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the monkey run failed (status ${status})\n${err}\n${out}")
endif()
message(STATUS "${out}")
