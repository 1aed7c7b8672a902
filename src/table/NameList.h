#pragma once

#include <string>
#include <vector>

// The packaged bot names ("Users/names": {"names": ["...", ...]}).
struct NameList {
    std::vector<std::string> names;
};
