# cmake -DCASINO=exe -DMACHINE=fruit|ocean -DSPINS=n -DWORK_DIR=dir -P SlotsReturn.cmake
# A slot machine's simulated spins: every spin staked its lines, and the share of the
# stakes returned stays within four standard errors of the exact return.
foreach(required CASINO MACHINE SPINS WORK_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "SlotsReturn.cmake needs -D${required}=...")
    endif()
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR})

function(casino_json out)
    execute_process(COMMAND ${CASINO} ${ARGN} WORKING_DIRECTORY ${WORK_DIR}
                    RESULT_VARIABLE status OUTPUT_VARIABLE json ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "casino ${ARGN} exited with ${status}\n${err}")
    endif()
    set(${out} "${json}" PARENT_SCOPE)
endfunction()

casino_json(par slots par ${MACHINE})
casino_json(run slots simulate ${MACHINE} --spins ${SPINS} --seed 1)
string(JSON exact GET "${par}" rtp)
string(JSON deviation GET "${par}" stdDev)
string(JSON spins GET "${run}" spins)
string(JSON lines GET "${run}" lines)
string(JSON bet GET "${run}" betMoneyInLine)
string(JSON staked GET "${run}" staked)
string(JSON returned GET "${run}" returned)
math(EXPR expected_stake "${spins} * ${lines} * ${bet}")
if(NOT staked EQUAL expected_stake OR returned LESS 0)
    message(FATAL_ERROR "${spins} spins of ${lines} lines at ${bet} staked ${staked} "
                        "(not ${expected_stake}) and returned ${returned}")
endif()
# CMake has no floating point; the figures go through awk.
execute_process(
    COMMAND awk -v r=${returned} -v s=${staked} -v e=${exact} -v d=${deviation} -v n=${spins}
            "BEGIN { got = r / s; se = d / sqrt(n); gap = got - e; if (gap < 0) gap = -gap;
                     printf \"%.6f %.6f %.2f\", got, e, gap / se; exit !(gap <= 4 * se) }"
    RESULT_VARIABLE far OUTPUT_VARIABLE figures)
message(STATUS "${MACHINE}: ${spins} spins, returned share, exact return, standard errors apart: ${figures}")
if(NOT far EQUAL 0)
    message(FATAL_ERROR "${MACHINE}: the simulated return is too far from the exact one: ${figures}")
endif()
