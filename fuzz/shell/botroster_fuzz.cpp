// Feeds arbitrary text to the bot roster loader as both of its files (the bot records
// and the names), then draws a few bots as the tables do.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzWorkspace.h"
#include "table/BotManager.h"

namespace {

FuzzWorkspace& workspace() {
    static FuzzWorkspace instance({});
    return instance;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    workspace();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWorkspace& space = workspace();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    space.writeResource(std::string(BotManager::PATH_BOT_DATA) + ".json", text);
    space.writeResource(std::string(BotManager::PATH_NAMES) + ".json", text);

    BotManager& roster = *BotManager::Instance();
    roster.LoadData();
    for (int seat = 0; seat < 4; ++seat)
        roster.GetRandomBot();
    return 0;
}
