/*
 * Turns mission text into shared MissionModel objects and back. Reading fails as a whole only when
 * the outer shape is wrong; an entry that is not an object costs just that entry. Writing walks
 * the list in order, so the display order survives a save and a load.
 */
#include "economy/MissionConfig.h"

#include "platform/services/JsonText.h"
#include "platform/services/Log.h"

std::optional<MissionConfig> MissionConfig::parse(std::string_view text, const std::string& source,
                                                  std::string& why) {
    const std::optional<nlohmann::json> json = JsonText::parse(text, why);
    if (!json)
        return std::nullopt;
    if (!json->is_object()) {
        why = "it is not a JSON object";
        return std::nullopt;
    }
    auto list = json->find("Missions");
    if (list == json->end() || !list->is_array()) {
        why = "it has no list of Missions";
        return std::nullopt;
    }
    MissionConfig config;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& node = (*list)[i];
        const std::string path = "Missions[" + std::to_string(i) + "]";
        if (!node.is_object()) {
            // The index is the position in the text, not in the result: from a mission, the number
            // 5 and another mission, the set gets two missions and the warning names Missions[1].
            Log::warning("{}: {} is a {}, not a mission; it is skipped", source, path,
                         node.type_name());
            continue;
        }
        auto mission = std::make_shared<MissionModel>();
        mission->readJson(node, source, path);
        config.Missions.push_back(std::move(mission));
    }
    return config;
}

nlohmann::ordered_json MissionConfig::toJson() const {
    nlohmann::ordered_json missions = nlohmann::ordered_json::array();
    for (const auto& mission : Missions) {
        // A null entry is left out, since parse would only skip a JSON null with a warning.
        if (mission)
            missions.push_back(mission->toJson());
    }
    nlohmann::ordered_json json;
    json["Missions"] = std::move(missions);
    return json;
}

std::string MissionConfig::toText() const {
    // An indent of -1 keeps the text on one line. The replace handler is needed because the
    // default one throws on invalid UTF-8, which would stop the save.
    return toJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
