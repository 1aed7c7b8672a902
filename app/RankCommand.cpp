#include <iostream>

#include "Commands.h"

int runRankCommand(const std::vector<std::string>&) {
    std::cout << "{\"error\":\"not available in this build\"}" << std::endl;
    return 2;
}
