#pragma once

#include <any>
#include <string>

#include "account/UserProfile.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "platform/ui/Image.h"

// The player's avatar picture: shown while it is visible and changed with the profile.
// Tapping it opens the player information dialog.
//
// File fields: "imgValue" (the picture; an Image on the same view when not given).
// Handler offered: "ClickAvatart".
class UserAvartar : public Behaviour {
  public:
    static constexpr const char* kPlayerInfoPath = "GUI/Dialogs/UserInfo/UserInfo";

    void bind(Binder& binder) override;
    void OnUpdateProfile(const std::any& value);
    // Shows the picture of that avatar number one frame later.
    void OnLoadAvartar(const std::string& avartar);
    void ClickAvatart();

    Ref<Image> imgValue;

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

  private:
    OnCallbackProfile listener();
};
