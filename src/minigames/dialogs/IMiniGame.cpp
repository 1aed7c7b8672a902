/*
 * Adds the coin label and the lockable buttons to a dialog's bindings, and passes amounts and the
 * locked state to those that are bound.
 */
#include "minigames/dialogs/IMiniGame.h"

#include "platform/core/Binder.h"

void IMiniGame::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.component("miniCoin", miniCoin);
    binder.components("buttons", buttons);
}

void IMiniGame::OnShowCoin(std::int64_t money) {
    if (miniCoin)
        miniCoin->OnShowCoin(money);
}

void IMiniGame::OnInteractiveButton(bool interactable) {
    for (Ref<Button>& button : buttons) {
        if (button)
            button->setInteractable(interactable);
    }
}
