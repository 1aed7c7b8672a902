#pragma once

#include <vector>

#include "account/UserModel.h"

// The packaged bot records ("Users/BotData": {"data": [UserModel, ...]}).
struct BotData {
    std::vector<UserModel> data;
};
