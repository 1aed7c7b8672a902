# cmake -DCASINO=exe -DWORK_DIR=dir -P HeadlessScreenshot.cmake
# The documented way to look at the game without a display: a few seconds headless,
# then a screenshot, which must be a PNG of the whole 1280 x 720 canvas.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data)
set(shot ${WORK_DIR}/out.png)
execute_process(
    COMMAND ${CASINO} --headless --seconds 3 --screenshot ${shot} --data-dir ${WORK_DIR}/data
            --scene Demo/Loading
    RESULT_VARIABLE status
    ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "casino exited with ${status}\n${err}")
endif()
if(NOT EXISTS ${shot})
    message(FATAL_ERROR "no screenshot at ${shot}")
endif()

# PNG signature, then the IHDR chunk: length, "IHDR", width and height big-endian.
file(READ ${shot} header LIMIT 24 HEX)
string(SUBSTRING "${header}" 0 16 signature)
string(SUBSTRING "${header}" 24 8 chunk)
string(SUBSTRING "${header}" 32 8 width)
string(SUBSTRING "${header}" 40 8 height)
if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT chunk STREQUAL "49484452")
    message(FATAL_ERROR "${shot} is not a PNG (starts ${header})")
endif()
math(EXPR width "0x${width}")
math(EXPR height "0x${height}")
if(NOT width EQUAL 1280 OR NOT height EQUAL 720)
    message(FATAL_ERROR "${shot} is ${width} x ${height}, not 1280 x 720")
endif()
