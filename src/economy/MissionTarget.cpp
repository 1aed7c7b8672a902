/*
 * Writes and reads one tier under the same four names; renaming a member in only one method would
 * keep stored values from being found on load.
 */
#include "economy/MissionTarget.h"

#include "account/JsonFields.h"

nlohmann::ordered_json MissionTarget::toJson() const {
    nlohmann::ordered_json json;
    json["Id"] = Id;
    json["Total"] = Total;
    json["Gold"] = Gold;
    json["Clamp"] = Clamp;
    return json;
}

void MissionTarget::readJson(const JsonFields& fields) {
    fields.read("Id", Id);
    fields.read("Total", Total);
    fields.read("Gold", Gold);
    fields.read("Clamp", Clamp);
}
