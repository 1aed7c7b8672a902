/*
 * Ties one avatar number to a picture and a selection mark. A tap writes the number to the
 * profile, and the mark is set from the profile's value rather than by the tap itself.
 */
#include "shell/profile/ChangeAvatarItem.h"

#include <string>

#include "platform/core/Binder.h"
#include "shell/profile/AvatarPicture.h"

void ChangeAvatarItem::bind(Binder& binder) {
    binder.component("imgValue", imgValue);
    binder.view("imgSelected", imgSelected);
    binder.handler("ClickChangeAvatar", [this](const std::string&) { ClickChangeAvatar(); });
}

void ChangeAvatarItem::ParseData(int avartar) {
    id = avartar;
    OnLoadAvartar(avartar);
    // Sets the mark now that id is known; a value delivered earlier would have been compared with
    // id 0.
    if (UserProfile::HasInstance())
        OnUpdateProfile(std::any(UserProfile::Instance()->getAvatar()));
}

void ChangeAvatarItem::OnLoadAvartar(int avartar) {
    startSequence(AvatarPicture::ShowAfterAFrame(imgValue, std::to_string(avartar)));
}

void ChangeAvatarItem::ClickChangeAvatar() {
    if (UserProfile* profile = UserProfile::Instance())
        profile->setAvartar(id);
}

void ChangeAvatarItem::OnUpdateProfile(const std::any& value) {
    const auto* avartar = std::any_cast<int>(&value);
    // With id 3, a profile value of 3 shows the mark and 4 hides it.
    if (avartar && imgSelected)
        imgSelected->setActive(*avartar == id);
}
