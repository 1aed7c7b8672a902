/*
 * Turns the profile's avatar number into a picture on an image, and a tap into the player
 * information dialog. Numbers arrive through OnUpdateProfile and become text there, since the
 * picture path is built from text.
 */
#include "shell/profile/UserAvartar.h"

#include "platform/core/Binder.h"
#include "platform/core/View.h"
#include "platform/services/Log.h"
#include "shell/frame/GameManager.h"
#include "shell/profile/AvatarPicture.h"
#include "shell/profile/PlayerInfoDialog.h"

void UserAvartar::bind(Binder& binder) {
    binder.component("imgValue", imgValue);
    binder.handler("ClickAvatart", [this](const std::string&) { ClickAvatart(); });
}

// Only fills a gap: an image named in the file wins over the view's own.
void UserAvartar::awake() {
    if (!imgValue)
        imgValue = view().getComponent<Image>();
}

void UserAvartar::OnUpdateProfile(const std::any& value) {
    // The pointer form of any_cast gives null for any type but int, even another integer type,
    // instead of throwing.
    const auto* avartar = std::any_cast<int>(&value);
    if (!avartar) {
        Log::error("UserAvartar: the avatar is not a number");
        return;
    }
    OnLoadAvartar(std::to_string(*avartar));
}

void UserAvartar::OnLoadAvartar(const std::string& avartar) {
    startSequence(AvatarPicture::ShowAfterAFrame(imgValue, avartar));
}

void UserAvartar::ClickAvatart() {
    if (GameManager* manager = GameManager::Instance())
        manager->OnShowDialog<PlayerInfoDialog>(kPlayerInfoPath);
}
