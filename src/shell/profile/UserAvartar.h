#pragma once

#include <any>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "platform/ui/Image.h"
#include "shell/profile/ProfileFieldListener.h"

// The player's avatar picture: shown while it is visible and changed with the profile.
// Tapping it opens the player information dialog.
//
// File fields: "imgValue" (the picture; an Image on the same view when not given).
// Handler offered: "ClickAvatart".
class UserAvartar : public ProfileFieldListener {
  public:
    static constexpr const char* kPlayerInfoPath = "GUI/Dialogs/UserInfo/UserInfo";

    UserAvartar()
        : ProfileFieldListener(&UserProfile::AddCallbackAvartar,
                               &UserProfile::RemoveCallbackAvartar) {}

    void bind(Binder& binder) override;
    void OnUpdateProfile(const std::any& value) override;
    // Shows the picture of that avatar number one frame later.
    void OnLoadAvartar(const std::string& avartar);
    void ClickAvatart();

    Ref<Image> imgValue;

  protected:
    void awake() override;
};
