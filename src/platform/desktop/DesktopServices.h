#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/desktop/DesktopAdSettings.h"

class Engine;

// Installs the desktop stand-ins of every phone service for the engine's lifetime.
//
// Settings: the "DESKTOP" record of the packaged ad settings ("AdConfigs"), then
// desktop_services.json in the data folder over it, both of the form
//   {"primary": {DesktopAdSettings}, "fallback": {DesktopAdSettings},
//    "backend": {"unavailable": false}}
// Anything malformed is logged and the defaults stay; the game plays on.
class DesktopServices {
  public:
    static constexpr const char* kPackagedSettings = "AdConfigs";
    static constexpr const char* kPackagedRecord = "DESKTOP";
    static constexpr const char* kSettingsFile = "desktop_services.json";

    struct Settings {
        DesktopAdSettings primary;
        DesktopAdSettings fallback;
        bool backendUnavailable = false;

        // Overrides what the object names; where names it in error lines.
        void apply(const nlohmann::json& object, const std::string& where);
    };

    // The packaged settings with the data folder's over them.
    static Settings readSettings(Engine& engine, const std::filesystem::path& dataFolder);
    // Installs the two ad networks, the back-end over the data folder, the
    // notifications over the engine's store and the sandbox purchase store over both. An empty
    // folder: no data folder.
    static void install(Engine& engine, const std::filesystem::path& dataFolder);
    static void install(Engine& engine, const std::filesystem::path& dataFolder,
                        const Settings& settings);
};
