/*
 * Converts the daily reward state to and from JSON, using the same member names both ways.
 */
#include "account/UserDailyRewardData.h"

#include "account/JsonFields.h"

nlohmann::ordered_json UserDailyRewardData::toJson() const {
    nlohmann::ordered_json json;
    json["DateLastLogin"] = DateLastLogin;
    json["DayStreak"] = DayStreak;
    json["IsReward"] = IsReward;
    json["DaysCounted"] = DaysCounted;
    return json;
}

void UserDailyRewardData::readJson(const JsonFields& fields) {
    fields.read("DateLastLogin", DateLastLogin);
    fields.read("DayStreak", DayStreak);
    fields.read("IsReward", IsReward);
    // When absent it stays -1, which UserData::CheckDailyReward takes as not yet counted.
    fields.read("DaysCounted", DaysCounted);
}
