#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/MissionModel.h"

// The mission set, in display order: the packaged table and the stored progress share
// this format ({"Missions": [...]}).
//
// The missions are shared so that the rows of an open mission dialog and the manager
// see one object: a claim made through a row is the manager's at once, and a row left
// over from before a reset still points at a live (if retired) mission.
struct MissionConfig {
    std::vector<std::shared_ptr<MissionModel>> Missions;

    // The set in text; nothing, with why saying what is wrong, when the text is not
    // JSON, not an object or has no list of missions. Members of the wrong type are
    // skipped with a warning naming source.
    static std::optional<MissionConfig> parse(std::string_view text, const std::string& source,
                                              std::string& why);

    nlohmann::ordered_json toJson() const;
    // Compact JSON; text that is not valid UTF-8 is written with replacement characters.
    std::string toText() const;
};
