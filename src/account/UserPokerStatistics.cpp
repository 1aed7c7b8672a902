/*
 * Counts finished and won hands and stores both totals as JSON.
 */
#include "account/UserPokerStatistics.h"

#include "account/JsonFields.h"

// Leaves TotalMatch alone, so it pairs with the EndMatch that takes no argument; after
// EndMatch(true) it would count the same win twice.
void UserPokerStatistics::WinMatch() {
    TotalWinMatch += 1;
}

void UserPokerStatistics::EndMatch(bool isWin) {
    TotalMatch += 1;
    if (isWin)
        TotalWinMatch += 1;
}

void UserPokerStatistics::EndMatch() {
    TotalMatch += 1;
}

nlohmann::ordered_json UserPokerStatistics::toJson() const {
    nlohmann::ordered_json json;
    json["TotalMatch"] = TotalMatch;
    json["TotalWinMatch"] = TotalWinMatch;
    return json;
}

void UserPokerStatistics::readJson(const JsonFields& fields) {
    fields.read("TotalMatch", TotalMatch);
    fields.read("TotalWinMatch", TotalWinMatch);
}
