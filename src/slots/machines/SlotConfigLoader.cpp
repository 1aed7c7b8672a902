/*
 * Loads three text files over successive frames and hands them to SetUp, which parses them and
 * turns a missing file or a parse fault into a logged false. The done callback runs with either
 * result, before the overlay is hidden.
 */
#include "slots/machines/SlotConfigLoader.h"

#include <exception>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/services/Log.h"
#include "shell/frame/GameManager.h"
#include "slots/rules/SlotConfig.h"
#include "slots/rules/SlotConfigError.h"

// The folder is taken by value because the sequence outlives the call; rule is a reference and has
// to live until done has run.
Sequence SlotConfigLoader::Load(std::string folder, SlotRule& rule, int maxReel, int maxLine,
                                std::function<void(bool loaded)> done) {
    GameManager* manager = GameManager::Instance();
    if (manager)
        manager->OnShowLoading(true);
    Resources& resources = Engine::current().resources();
    // Lets a frame pass with the overlay up before the first read.
    co_await NextFrame();
    // The name is appended directly, so the folder brings its own separator: "a/b/" gives
    // "a/b/reel".
    std::optional<std::string> reelText = resources.text(folder + "reel");
    co_await NextFrame();
    std::optional<std::string> lineText = resources.text(folder + "line");
    co_await NextFrame();
    std::optional<std::string> rewardText = resources.text(folder + "reward");
    co_await NextFrame();
    done(SetUp(folder, rule, maxReel, maxLine, reelText, lineText, rewardText));
    if (manager)
        manager->OnShowLoading(false);
}

bool SlotConfigLoader::SetUp(const std::string& folder, SlotRule& rule, int maxReel, int maxLine,
                             const std::optional<std::string>& reelText,
                             const std::optional<std::string>& lineText,
                             const std::optional<std::string>& rewardText) {
    try {
        // Thrown here so that a missing file is logged the same way as a parse fault.
        if (!reelText || !lineText || !rewardText)
            throw SlotConfigError("a reel, line or reward file is missing");
        // All three texts are parsed before Init is entered, so a parse fault leaves rule as it
        // was.
        rule.Init(maxReel, maxLine, SlotConfig::ParseReel(*reelText),
                  SlotConfig::ParseLine(*lineText), SlotConfig::ParseReward(*rewardText));
    } catch (const std::exception& fault) {
        Log::error("SlotConfigLoader: the machine in {} cannot be played: {}", folder,
                   fault.what());
        return false;
    }
    return true;
}
