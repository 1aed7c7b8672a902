/*
 * Builds the mini 777 timer record and converts it to and from JSON, where toJson and readJson
 * must share the same three keys for a saved timer to load.
 */
#include "account/UserGame777Data.h"

#include "account/JsonFields.h"
#include "time/MomentManager.h"

// MinuteRemain and IsSpin keep their member defaults.
UserGame777Data::UserGame777Data() : UserGame777Data(MomentManager::nowFileTime()) {}

UserGame777Data::UserGame777Data(std::int64_t dateLastSpin) : DateLastSpin(dateLastSpin) {}

nlohmann::ordered_json UserGame777Data::toJson() const {
    nlohmann::ordered_json json;
    json["DateLastSpin"] = DateLastSpin;
    json["MinuteRemain"] = MinuteRemain;
    json["IsSpin"] = IsSpin;
    return json;
}

void UserGame777Data::readJson(const JsonFields& fields) {
    fields.read("DateLastSpin", DateLastSpin);
    fields.read("MinuteRemain", MinuteRemain);
    fields.read("IsSpin", IsSpin);
}
