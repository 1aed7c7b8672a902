/*
 * Chooses the folder for the saves and makes sure it exists. resolve() only computes a path from
 * the explicit folder or from the environment lookup it is given, so a test can pass its own
 * variables. create() touches the disk, and prepare() joins the two.
 */
#include "platform/services/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "platform/services/Log.h"

namespace {

constexpr const char* kAppFolder = "casino";
constexpr const char* kFallbackFolder = "casino-data";

// An unset, empty or relative value counts as no variable at all, so resolve() moves on to its
// next choice: "saves" is skipped, "/home/saves" is taken.
std::optional<std::filesystem::path> absoluteVariable(const DataFolder::Environment& environment,
                                                      const std::string& name) {
    const std::optional<std::string> value = environment(name);
    if (!value || value->empty()) {
        return std::nullopt;
    }
    std::filesystem::path path(*value);
    if (!path.is_absolute()) {
        return std::nullopt;
    }
    return path;
}

}  // namespace

std::optional<std::string> DataFolder::systemEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

std::filesystem::path DataFolder::resolve(const std::string& explicitDir,
                                          const Environment& environment) {
    // An explicit folder is taken as given, even when it is relative.
    if (!explicitDir.empty()) {
        return explicitDir;
    }
    if (auto dataHome = absoluteVariable(environment, "XDG_DATA_HOME")) {
        return *dataHome / kAppFolder;
    }
    if (auto home = absoluteVariable(environment, "HOME")) {
        return *home / ".local" / "share" / kAppFolder;
    }
    return kFallbackFolder;
}

bool DataFolder::create(const std::filesystem::path& folder) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    // create_directories() reports no error for a folder that already exists, so success is judged
    // by the error code and by what stands at the path afterwards.
    if (failure || !std::filesystem::is_directory(folder, failure)) {
        Log::error("Cannot create the data folder {}: {}", folder.string(),
                   failure ? failure.message() : "not a folder");
        return false;
    }
    return true;
}

std::filesystem::path DataFolder::prepare(const std::string& explicitDir,
                                          const Environment& environment) {
    std::filesystem::path folder = resolve(explicitDir, environment);
    return create(folder) ? folder : std::filesystem::path();
}
