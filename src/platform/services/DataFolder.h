#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Where the player's saves live: the folder given with --data-dir, else
// $XDG_DATA_HOME/casino, else $HOME/.local/share/casino.
class DataFolder {
  public:
    // Reads an environment variable; empty optional when unset.
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    static std::optional<std::string> systemEnvironment(const std::string& name);

    // The folder to use; nothing is created. An empty or relative XDG_DATA_HOME is
    // ignored, as the XDG rules ask; with no usable variable at all it is "casino-data"
    // in the working folder.
    static std::filesystem::path resolve(const std::string& explicitDir,
                                         const Environment& environment = systemEnvironment);

    // Creates the folder and its parents. False, with an error line, when it cannot.
    static bool create(const std::filesystem::path& folder);

    // resolve() then create(); an empty path when the folder cannot be created.
    static std::filesystem::path prepare(const std::string& explicitDir,
                                         const Environment& environment = systemEnvironment);
};
