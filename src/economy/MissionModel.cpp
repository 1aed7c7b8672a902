/*
 * Finds the tier a mission is on and carries the mission to and from JSON. The tier order is the
 * list order: firstUnclaimed stops at the first one whose Clamp is unset. Each tier is read and
 * written by MissionTarget, and the member names in toJson and readJson have to match for a stored
 * mission to load again.
 */
#include "economy/MissionModel.h"

#include <algorithm>

#include "account/JsonFields.h"

// The pointer leads into Targets, so adding, removing or clearing tiers can leave it dangling.
// With Clamp flags true, false, false it points at the second tier.
MissionTarget* MissionModel::firstUnclaimed() {
    auto it = std::find_if(Targets.begin(), Targets.end(),
                           [](const MissionTarget& target) { return !target.Clamp; });
    return it == Targets.end() ? nullptr : &*it;
}

const MissionTarget* MissionModel::firstUnclaimed() const {
    // The cast relies on the other overload only searching; keep that one free of changes to the
    // mission.
    return const_cast<MissionModel*>(this)->firstUnclaimed();
}

nlohmann::ordered_json MissionModel::toJson() const {
    nlohmann::ordered_json json;
    json["Game"] = Game;
    json["Id"] = Id;
    json["Description"] = Description;
    json["Progress"] = Progress;
    nlohmann::ordered_json targets = nlohmann::ordered_json::array();
    for (const MissionTarget& target : Targets)
        targets.push_back(target.toJson());
    json["Targets"] = std::move(targets);
    return json;
}

void MissionModel::readJson(const nlohmann::json& object, const std::string& source,
                            const std::string& path) {
    const JsonFields fields(object, source, path);
    fields.read("Game", Game);
    fields.read("Id", Id);
    fields.read("Description", Description);
    fields.read("Progress", Progress);
    auto targets = object.find("Targets");
    // Without a Targets member, or with one that is not an array, the present tiers stay; an array
    // replaces them, even an empty one.
    if (targets == object.end())
        return;
    if (!targets->is_array()) {
        fields.reportWrongType("Targets", *targets);
        return;
    }
    Targets.clear();
    for (std::size_t i = 0; i < targets->size(); ++i) {
        const nlohmann::json& node = (*targets)[i];
        const std::string name = "Targets[" + std::to_string(i) + "]";
        if (!node.is_object()) {
            fields.reportWrongType(name, node);
            continue;
        }
        MissionTarget target;
        // The joined path makes warnings point at the exact tier, such as
        // "Missions[0].Targets[2]".
        target.readJson(JsonFields(node, source, path + "." + name));
        Targets.push_back(target);
    }
}
