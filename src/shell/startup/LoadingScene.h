#pragma once

#include <functional>

#include "shell/frame/BaseScene.h"

// The first scene's root controller: brings the app-wide managers up in a fixed
// order, one step per frame under the loading overlay, hands the player's record to
// the live profile and enters the lobby. No step checks the one before: a manager
// whose data is missing still lets the lobby open.
class LoadingScene : public BaseScene {
  public:
    // The shop's two steps: its product table, and the products' registration with the
    // purchase service. The shop builds on the shell and installs them with its
    // components; unset, the two frames pass without work.
    struct ShopSteps {
        std::function<void()> loadShopConfigs;
        std::function<void()> initialized;
    };
    static void SetShopSteps(ShopSteps steps);

    void OnParseData() override;

    // The steps, each ending at the end of its frame.
    Sequence LoadData();
    void LoadHome();
    // Copies the record into UserProfile, hides the overlay and loads "Home".
    void LoginOffline();

    // For a game scene opened without the start-up scene (`--scene`, a development run):
    // loads the player's record, the bot roster and the strings and fills the profile,
    // as start-up does. Nothing happens once a record is loaded.
    static void StartWithoutLoading();
    // Copies the loaded record into the live profile; false when there is none.
    static bool CopyRecordToProfile();

  private:
    static void LoadShopConfigs();
    static void InitializedProducts();

    static inline ShopSteps shopSteps_;
};
