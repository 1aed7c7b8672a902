#include <iostream>

#include "Commands.h"

int runGame(int, char**) {
    std::cerr << "casino: the game is not available in this build" << std::endl;
    return 1;
}
