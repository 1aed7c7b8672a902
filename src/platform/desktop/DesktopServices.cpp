/*
 * Builds the desktop implementations of the phone services and hands their ownership to
 * PhoneServices. readSettings starts from the defaults, applies the packaged record and then the
 * data folder's file, so the file has the last word. install passes the result to the two ad
 * networks and the back-end. The purchase store keeps a reference to engine.store(), so that store
 * must outlive it.
 */
#include "platform/desktop/DesktopServices.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/desktop/DesktopAdNetwork.h"
#include "platform/desktop/DesktopCloudBackend.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopPlacementNetwork.h"
#include "platform/desktop/DesktopPurchaseStore.h"
#include "platform/phone/PhoneServices.h"
#include "platform/services/JsonText.h"
#include "platform/services/Log.h"

void DesktopServices::Settings::apply(const nlohmann::json& object, const std::string& where) {
    if (!object.is_object()) {
        Log::error("{}: the desktop settings are not a JSON object; they are ignored", where);
        return;
    }
    if (auto it = object.find("primary"); it != object.end())
        primary.apply(*it, where + ": primary");
    if (auto it = object.find("fallback"); it != object.end())
        fallback.apply(*it, where + ": fallback");
    if (auto it = object.find("backend"); it != object.end()) {
        // For a backend that is not an object, end() is only a placeholder, as the next test logs
        // the error before looking at it. An object without the key is accepted and leaves
        // backendUnavailable as it was, while a value such as the number 1 is logged and not taken
        // for true.
        auto unavailable = it->is_object() ? it->find("unavailable") : it->end();
        if (!it->is_object() || (unavailable != it->end() && !unavailable->is_boolean()))
            Log::error("{}: backend must be {{\"unavailable\": true or false}}", where);
        else if (unavailable != it->end())
            backendUnavailable = unavailable->get<bool>();
    }
}

DesktopServices::Settings DesktopServices::readSettings(Engine& engine,
                                                        const std::filesystem::path& dataFolder) {
    Settings settings;
    Resources& resources = engine.resources();
    // The packaged settings are optional: when the resource is absent, is not an object or lacks
    // the record, the defaults stay and no error is logged here.
    if (resources.exists(kPackagedSettings)) {
        auto packaged = resources.json(kPackagedSettings);
        if (packaged && packaged->is_object()) {
            if (auto it = packaged->find(kPackagedRecord); it != packaged->end())
                settings.apply(*it, std::string(kPackagedSettings) + ": " + kPackagedRecord);
        }
    }
    if (dataFolder.empty())
        return settings;
    std::filesystem::path file = dataFolder / kSettingsFile;
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened is treated like an absent one: what the packaged record set
    // stays, and nothing is logged.
    if (!in)
        return settings;
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    // When parsing fails, settings still holds the packaged values, so only this file's overrides
    // are lost.
    if (std::optional<nlohmann::json> json = JsonText::parse(text.str(), why))
        settings.apply(*json, file.string());
    else
        Log::error("{}: not valid JSON ({}); the desktop settings are ignored", file.string(), why);
    return settings;
}

void DesktopServices::install(Engine& engine, const std::filesystem::path& dataFolder) {
    install(engine, dataFolder, readSettings(engine, dataFolder));
}

// Takes the settings as given and reads neither settings source itself. dataFolder is still
// needed, since it is passed on to the back-end and the purchase store.
void DesktopServices::install(Engine& engine, const std::filesystem::path& dataFolder,
                              const Settings& settings) {
    PhoneServices::setPrimaryAdNetwork(std::make_unique<DesktopAdNetwork>(settings.primary));
    PhoneServices::setFallbackAdNetwork(
        std::make_unique<DesktopPlacementNetwork>(settings.fallback));
    PhoneServices::setCloudBackend(
        std::make_unique<DesktopCloudBackend>(dataFolder, settings.backendUnavailable));
    PhoneServices::setNotifications(std::make_unique<DesktopNotifications>(engine.store()));
    PhoneServices::setPurchases(std::make_unique<DesktopPurchaseStore>(engine.store(), dataFolder));
}
