# cmake -DCASINO=exe -DWORK_DIR=dir -P NoDisplay.cmake
# A window run with no display to open it on: casino must fail and say how to run
# headless instead.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            --unset=SDL_VIDEODRIVER
            ${CASINO} --seconds 1 --data-dir ${WORK_DIR}/data --scene Demo/Loading
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
if(status EQUAL 0)
    message(FATAL_ERROR "casino ran without a display and exited 0\n${err}")
endif()
foreach(fragment "no display" "--headless")
    string(FIND "${err}" "${fragment}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "casino's message lacks \"${fragment}\":\n${err}")
    endif()
endforeach()
