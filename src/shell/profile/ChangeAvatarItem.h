#pragma once

#include <any>

#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Image.h"
#include "shell/profile/ProfileFieldListener.h"

// One choice of the avatar chooser; tapping it makes that avatar the player's.
//
// File fields: "imgValue" (the picture), "imgSelected" (optional: shown while this is
// the player's avatar). Handler offered: "ClickChangeAvatar".
class ChangeAvatarItem : public ProfileFieldListener {
  public:
    ChangeAvatarItem()
        : ProfileFieldListener(&UserProfile::AddCallbackAvartar,
                               &UserProfile::RemoveCallbackAvartar) {}

    void bind(Binder& binder) override;

    // Takes the avatar number and shows its picture.
    void ParseData(int avartar);
    // Shows the picture of that avatar one frame later.
    void OnLoadAvartar(int avartar);
    void ClickChangeAvatar();

    int getId() const { return id; }

    Ref<Image> imgValue;
    Ref<View> imgSelected;

  private:
    void OnUpdateProfile(const std::any& value) override;

    int id = 0;
};
