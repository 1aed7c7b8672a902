# cmake -DCASINO=exe -DRESOURCES=dir -DWORK_DIR=dir -P CheckResourcesBroken.cmake
# `casino --check-resources` on a copy of the resources with one thing broken at a time
# (the program reads the resources beside itself when there are any): each must fail
# the check with a line that names it, and the unbroken copy must pass.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(COPY ${CASINO} DESTINATION ${WORK_DIR})
file(COPY ${RESOURCES}/ DESTINATION ${WORK_DIR}/resources)
get_filename_component(program ${CASINO} NAME)
set(copy ${WORK_DIR}/${program})
set(kept ${WORK_DIR}/kept)

function(check expected_status expected_text what)
    execute_process(COMMAND ${copy} --check-resources
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL expected_status)
        message(FATAL_ERROR "${what}: the check exited with ${status}, not ${expected_status}\n${err}")
    endif()
    if(NOT expected_text STREQUAL "")
        string(FIND "${err}" "${expected_text}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${what}: the check does not say \"${expected_text}\":\n${err}")
        endif()
    endif()
endfunction()

# Breaks one file (REMOVE, cut to its first TRUNCATE bytes, the first FROM replaced by
# TO, or new CONTENT), checks, and puts the original back.
function(broken file expected_text)
    cmake_parse_arguments(ARG "REMOVE" "CONTENT;TRUNCATE;FROM;TO" "" ${ARGN})
    set(path ${WORK_DIR}/resources/${file})
    file(COPY_FILE ${path} ${kept})
    if(ARG_REMOVE)
        file(REMOVE ${path})
    elseif(DEFINED ARG_FROM)
        file(READ ${kept} text)
        string(FIND "${text}" "${ARG_FROM}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${file} holds no \"${ARG_FROM}\" to break")
        endif()
        string(LENGTH "${ARG_FROM}" length)
        string(SUBSTRING "${text}" 0 ${at} before)
        math(EXPR rest "${at} + ${length}")
        string(SUBSTRING "${text}" ${rest} -1 after)
        file(WRITE ${path} "${before}${ARG_TO}${after}")
    elseif(DEFINED ARG_TRUNCATE)
        execute_process(COMMAND head -c ${ARG_TRUNCATE} ${kept} OUTPUT_FILE ${path})
    else()
        file(WRITE ${path} "${ARG_CONTENT}")
    endif()
    check(1 "${expected_text}" "${file}")
    file(COPY_FILE ${kept} ${path})
endfunction()

check(0 "" "the unbroken copy")
broken(Scenes/Home.json "Scenes/Home.json: the game loads this scene" REMOVE)
broken(GUI/MessageBox.json "GUI/MessageBox: named by the game" REMOVE)
broken(GUI/Common/Art/coin.png "GUI/Common/Art/coin is not among the resources" REMOVE)
broken(GUI/Common/Art/coin.png "GUI/Common/Art/coin.png: the picture cannot be decoded"
       TRUNCATE 120)
broken(GUI/Common/Art/coins_pile.png "coins_pile.png: not a PNG picture" CONTENT "GIF89a")
broken(Fonts/DejaVuSans.ttf "Fonts/DejaVuSans.ttf: not a TrueType or OpenType font"
       CONTENT "<html>not found</html>")
broken(Sounds/COIN.wav "Sounds/COIN: the game plays this cue, but there is no sound file" REMOVE)
broken(Sounds/COIN.wav "Sounds/COIN.wav: not a WAV or OGG sound" CONTENT "ID3 not a wave")
broken(Configs/WheelLucky/WheelConfigs.txt "the draw from 0 to 100"
       CONTENT "index\tgold\trate\tmin\tmax\n0\t1000\t0\t0\t0\n1\t5000\t0\t0\t0\n")
broken(Configs/Shops/ShopConfigsAndroid.txt "\"com.tavrin.casino.coins1\" needs"
       CONTENT "id\tname\tfree\tcost\tchip\tmoney\ttype\tnoads\ncom.tavrin.casino.coins1\tDebt\t0\t100\t-5000\t0.99\t0\t0\n")
broken(Games/Slots/Fruit/reel.json "reel.json: the fruit machine needs this file" REMOVE)
broken(Games/Slots/Fruit/reel.json "reel: Reel_A.SymbolArray[0] must be"
       FROM "\n      11,\n" TO "\n      0,\n")
broken(Games/Slots/Fruit/line.json "line: lines[0].Reel_A must be 1 to 3, not 4"
       FROM "\"Reel_A\": 2" TO "\"Reel_A\": 4")
broken(Games/Slots/Fruit/line.json "line: lines[0].Reel_C must be 1 to 3, not 0"
       FROM "\"Reel_C\": 2" TO "\"Reel_C\": 0")
broken(Games/Slots/Ocean/line.json "1 paylines, but the game plays 20"
       CONTENT "{\"lines\": [{\"PayLineType\": 1, \"Reel_A\": 2, \"Reel_B\": 2, \"Reel_C\": 2, \"Reel_D\": 2, \"Reel_E\": 2}]}")
broken(Games/Slots/Fruit/reel.json "Reel_E"
       FROM "\"Reel_E\"" TO "\"Reel_Unused\"")
