#pragma once

#include <string>

namespace Tavrins::Cloud {

// A signed-in player as the back-end reports one.
struct TavrinAuthUser {
    std::string UserId;
    std::string Nickname;
    std::string Avatar;
};

}  // namespace Tavrins::Cloud
