/*
 * Fills a panel with one selectable item for each avatar number from kFirst to kLast. The dialog
 * only builds, names and removes the items; each item writes its own choice to the profile, so no
 * result passes back through here.
 */
#include "shell/profile/ChangeAvatarDialog.h"

#include <utility>

#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/services/Log.h"
#include "shell/profile/AvatarPicture.h"
#include "shell/profile/ChangeAvatarItem.h"

void ChangeAvatarDialog::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.value("item", item);
    binder.view("panelAvatar", panelAvatar);
}

void ChangeAvatarDialog::OnShow(std::any value) {
    BaseDialog::OnShow(std::move(value));
    if (!panelAvatar)
        return;
    // A show without a hide in between must not add a second set.
    clearItems();
    Resources& resources = Engine::current().resources();
    for (int avartar = AvatarPicture::kFirst; avartar <= AvatarPicture::kLast; ++avartar) {
        View* built = resources.instantiate(item, *panelAvatar);
        if (!built)
            return;  // the loader has logged why
        ChangeAvatarItem* choice = built->getComponent<ChangeAvatarItem>();
        if (!choice) {
            Log::error("ChangeAvatarDialog: item template {} has no ChangeAvatarItem", item);
            // The item is already in the panel by now, so it has to be removed again; items built
            // before it stay.
            built->destroy();
            return;
        }
        built->setName("Avatar" + std::to_string(avartar));
        // The template is the same for each item, so the number is handed over only after
        // building.
        choice->ParseData(avartar);
    }
}

void ChangeAvatarDialog::OnHide() {
    clearItems();
    BaseDialog::OnHide();
}

// Removes whatever the panel holds, not just items built by OnShow, so a permanent child placed
// there would vanish too.
void ChangeAvatarDialog::clearItems() {
    if (!panelAvatar)
        return;
    // destroy() detaches at once, so walk a copy of the children.
    std::vector<Ref<View>> items;
    for (const auto& child : panelAvatar->children())
        items.emplace_back(child.get());
    for (const Ref<View>& child : items) {
        if (child)
            child->destroy();
    }
}
