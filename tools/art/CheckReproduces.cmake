# Runs an art generator into a fresh folder and fails unless every PNG it writes is,
# byte for byte, the committed one. Every art generator's test runs it, through
# casino_add_reproduce_test (tools/art/CMakeLists.txt):
#   cmake -DGENERATOR=exe -DCOMMITTED=folder -DWORK=folder [-DINPUTS=sub;sub] -P CheckReproduces.cmake
# INPUTS are subfolders of COMMITTED the generator reads (fonts) and are copied first.
foreach(required GENERATOR COMMITTED WORK)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "CheckReproduces: ${required} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(input IN LISTS INPUTS)
    file(COPY ${COMMITTED}/${input} DESTINATION ${WORK})
endforeach()

execute_process(COMMAND ${GENERATOR} ${WORK} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} failed (${status})")
endif()

file(GLOB_RECURSE written LIST_DIRECTORIES false RELATIVE ${WORK} ${WORK}/*.png)
if(NOT written)
    message(FATAL_ERROR "${GENERATOR} wrote no pictures")
endif()
set(changed "")
foreach(picture IN LISTS written)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${picture}
                            ${COMMITTED}/${picture}
                    RESULT_VARIABLE different)
    if(different)
        list(APPEND changed ${picture})
    endif()
endforeach()
if(changed)
    list(JOIN changed "\n  " listing)
    message(FATAL_ERROR "These pictures differ from the committed ones (run the generator and "
                        "commit, or find what made the drawing change):\n  ${listing}")
endif()
list(LENGTH written count)
message(STATUS "${count} pictures reproduced")
file(REMOVE_RECURSE ${WORK})
