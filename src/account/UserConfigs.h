#pragma once

#include <cstdint>

#include "account/UserModel.h"
#include "poker/rules/PokerHandDriver.h"

// Amounts and keys of the player's account.
class UserConfigs {
  public:
    static constexpr std::int64_t MONEY_CREATE_ACCOUNT = 10000;
    // The most characters a nickname has, as the name fields take it.
    static constexpr size_t NICKNAME_MAX_LENGTH = 16;
    // Paid by the tournament room's rewarded video.
    static constexpr std::int64_t MONEY_WATCH_VIDEO = 500;
    // Store key of the player record.
    static constexpr const char* KEY_USER = "USER_PROFILE";
    // Finished poker hands before the tutorial-free behaviour (ads, rigged deals) ends.
    static constexpr int MIN_MATCH_TUTORIAL = PokerHandDriver::BEGINNER_HANDS;

    // A guest record: id 1, level 1, "Guest", a random avatar 1 to 9, the start coins.
    static UserModel CreateNewAccount();

    // The avatar a new account draws: uniform 1 to 9 from the game's generator (10 is
    // only ever chosen by the player).
    static int randomNewAvatar();
};
