/*
 * Finds the packaged data and brings a fresh engine to its first scene. startGame runs prepareGame
 * first, because scenes are built from the registered components, and loads the scene last, after
 * any managers it needs are kept.
 */
#include <filesystem>
#include <string>
#include <system_error>

#include "AppOptions.h"
#include "GameSetup.h"
#include "account/AccountManager.h"
#include "account/UserProfile.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/View.h"
#include "platform/ui/BuiltinComponents.h"
#include "shell/startup/LanguageManager.h"
#include "shell/startup/LoadingScene.h"
#include "table/BotManager.h"

std::string gameResourceDir() {
    std::error_code error;
    // This link names the running binary whatever the working directory is. With an error_code,
    // failures are reported instead of thrown, so they fall through to the compiled-in folder.
    auto executable = std::filesystem::canonical("/proc/self/exe", error);
    if (!error) {
        auto installed = executable.parent_path() / "resources";
        if (std::filesystem::is_directory(installed, error))
            return installed.string();
    }
    return CASINO_RESOURCE_DIR;
}

void prepareGame(Engine& engine, const AppOptions& options) {
    registerBuiltinComponents();
    registerGameBehaviours(options);
    installPhoneServices(engine, options);
}

void startGame(Engine& engine, const AppOptions& options) {
    prepareGame(engine, options);
    // A game scene opened straight away (`--scene Game_...`) gets what start-up would have
    // loaded before its views wake, so its labels show the player's coins and texts.
    if (options.scene.rfind("Game_", 0) == 0) {
        // rfind at position 0 is a prefix test: "Game_X" comes here, "Demo/Game_X" does not.
        for (View* manager :
             {&AccountManager::Instance()->view(), &LanguageManager::Instance()->view(),
              &UserProfile::Instance()->view(), &BotManager::Instance()->view()})
            engine.keep(*manager);
        LoadingScene::StartWithoutLoading();
    }
    engine.scenes().loadNow(options.scene);
}
