/*
 * Moves the free reward between ready and waiting; it only records when a wait began and how long
 * it lasts, and neither ends the wait nor saves.
 */
#include "account/FreeReward.h"

#include <limits>

#include "account/JsonFields.h"
#include "time/MomentManager.h"

void FreeReward::TimeReward(float time) {
    TimeRemain = MomentManager::nowFileTime();
    IsReward = false;
    TotalTime = time;
}

// From a Count of 3, two rewards leave 2 and 1 with the next one ready; the third leaves 0 and
// nothing ready until TimeReward, SkipRerard or ResetFreeReward is called.
void FreeReward::Reward() {
    TimeRemain = 0;
    // A damaged record may hold the lowest int; it stays there rather than wrapping.
    if (Count > std::numeric_limits<int>::min())
        Count -= 1;
    if (Count > 0) {
        TotalTime = 0;
        IsReward = true;
    } else {
        IsReward = false;
    }
}

// Leaves Count as it is, unlike ResetFreeReward.
void FreeReward::SkipRerard() {
    TimeRemain = 0;
    IsReward = true;
}

void FreeReward::ResetFreeReward() {
    TimeRemain = 0;
    IsReward = true;
    Count = kCountAfterReset;
}

nlohmann::ordered_json FreeReward::toJson() const {
    nlohmann::ordered_json json;
    json["TimeRemain"] = TimeRemain;
    json["IsReward"] = IsReward;
    json["Count"] = Count;
    json["TotalTime"] = TotalTime;
    return json;
}

void FreeReward::readJson(const JsonFields& fields) {
    fields.read("TimeRemain", TimeRemain);
    fields.read("IsReward", IsReward);
    fields.read("Count", Count);
    fields.read("TotalTime", TotalTime);
}
