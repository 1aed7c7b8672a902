#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

// Runs the built casino program (CASINO_EXE, defined by the test's build) through
// the shell with the given arguments, as a player's terminal would.
struct CasinoRun {
    std::string out;
    int status = -1;
};

inline CasinoRun runCasino(const std::string& arguments) {
    const std::string command = std::string("'") + CASINO_EXE + "' " + arguments;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {};
    CasinoRun run;
    char buffer[512];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        run.out.append(buffer, n);
    const int wait = pclose(pipe);
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    return run;
}
