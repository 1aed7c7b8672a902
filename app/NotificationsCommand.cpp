#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "Commands.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/services/DataFolder.h"
#include "platform/services/KeyValueStore.h"

// `casino notifications [--data-dir DIR]`: the local notifications the game has
// scheduled in that data folder, soonest first, as a JSON array of
// {id, channel, title, text, fireTime (local time), repeat (seconds or null)}.
int runNotificationsCommand(const std::vector<std::string>& args) {
    CLI::App app{"The local notifications scheduled by the game, as JSON", "casino notifications"};
    std::string dataDir;
    app.add_option("--data-dir", dataDir, "the data folder (default: the game's)");
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& failure) {
        // Help is a success; any other mistake in the arguments is a usage error.
        return app.exit(failure) == 0 ? 0 : 2;
    }

    std::filesystem::path folder = DataFolder::resolve(dataDir);
    std::error_code error;
    // A folder the player named but that is not there is a mistake, not an empty list.
    if (!dataDir.empty() && !std::filesystem::is_directory(folder, error)) {
        std::cerr << "casino notifications: there is no data folder " << folder.string()
                  << std::endl;
        return 2;
    }
    // Listing must not make a save where there was none.
    if (!std::filesystem::exists(folder / KeyValueStore::kFileName, error)) {
        std::cout << "[]" << std::endl;
        return 0;
    }
    KeyValueStore store;
    if (!store.open(folder)) {
        std::cerr << "casino notifications: cannot open the saves in " << folder.string()
                  << std::endl;
        return 1;
    }
    std::cout << DesktopNotifications::report(store).dump(2) << std::endl;
    return 0;
}
