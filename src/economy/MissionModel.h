#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/MissionTarget.h"

// One mission: a counter that the games raise by reporting its id, and its tiers,
// claimed in order as the counter passes them. Claiming never lowers the counter.
struct MissionModel {
    // A GameId value.
    int Game = 0;
    int Id = 0;
    // Shown with {0} replaced by the current tier's Total. A text of digits only is a
    // localized string id and is looked up first.
    std::string Description;
    float Progress = 0;
    std::vector<MissionTarget> Targets;

    // The first tier not yet claimed; null when all are.
    MissionTarget* firstUnclaimed();
    const MissionTarget* firstUnclaimed() const;

    nlohmann::ordered_json toJson() const;
    // source and path name the text in warnings about members that cannot be read.
    void readJson(const nlohmann::json& object, const std::string& source, const std::string& path);
};
