#pragma once

#include "shell/BaseScene.h"

// The first scene's root controller: brings the app-wide managers up in a fixed
// order, one step per frame under the loading overlay, hands the player's record to
// the live profile and enters the lobby. No step checks the one before: a manager
// whose data is missing still lets the lobby open.
class LoadingScene : public BaseScene {
  public:
    void OnParseData() override;

    // The steps, each ending at the end of its frame.
    Sequence LoadData();
    void LoadHome();
    // Copies the record into UserProfile, hides the overlay and loads "Home".
    void LoginOffline();

  private:
    // The shop's product table and the products' registration with the purchase
    // service take these two frames once the shop is part of the game.
    void LoadShopConfigs() {}
    void InitializedProducts() {}
};
