#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/MonoSingleton.h"
#include "poker/rules/TournamentConfig.h"

class Resources;

// The packaged tournament list, {"tournaments": [TournamentConfig, ...]}, read on first
// use and kept for the run.
class TournamentConfigs : public MonoSingleton<TournamentConfigs> {
  public:
    static constexpr const char* PATH = "Configs/Tournament/TournamentConfigs";

    // A list that cannot be used: the message says which record and field.
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // The list in a document; throws Error for a missing or malformed field, fewer than
    // three prizes, a stack or blind below 1, a blind that is not one of the stakes, or
    // fewer than two players.
    static std::vector<TournamentConfig> parse(const nlohmann::json& document);
    // What makes the packaged list unusable, for the resource check; empty when none.
    static std::vector<std::string> problems(Resources& resources);

    // Reads the packaged list; a list that cannot be used is logged and left empty.
    void Init() override;

    std::vector<TournamentConfig> tournaments;
};
