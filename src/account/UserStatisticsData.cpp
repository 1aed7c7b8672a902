/*
 * Restarts the mini 777 timer and converts the statistics to and from JSON, leaving the timer and
 * the poker counts to their own types as nested objects.
 */
#include "account/UserStatisticsData.h"

#include "account/JsonFields.h"
#include "time/MomentManager.h"

// All three fields are replaced together, so the wait and the flag belong to the start time just
// set.
void UserStatisticsData::UpdateMini777(float minuteRemain, bool isSpin) {
    MiniGame777.DateLastSpin = MomentManager::nowFileTime();
    MiniGame777.MinuteRemain = minuteRemain;
    MiniGame777.IsSpin = isSpin;
}

nlohmann::ordered_json UserStatisticsData::toJson() const {
    nlohmann::ordered_json json;
    json["WheelLuckyTicket"] = WheelLuckyTicket;
    json["MiniGame777"] = MiniGame777.toJson();
    json["PokerStatistics"] = PokerStatistics.toJson();
    json["BuyInRate"] = BuyInRate;
    return json;
}

void UserStatisticsData::readJson(const JsonFields& fields) {
    fields.read("WheelLuckyTicket", WheelLuckyTicket);
    fields.readObject("MiniGame777", MiniGame777);
    fields.readObject("PokerStatistics", PokerStatistics);
    fields.read("BuyInRate", BuyInRate);
}
