#pragma once

#include <cstdint>
#include <vector>

#include "host/GameHostClient.h"
#include "minigames/dialogs/IMiniCoin.h"
#include "platform/ui/Button.h"
#include "shell/frame/BaseDialog.h"

// Base of the mini-game dialogs: the floating coin label and the controls that are
// locked while the game plays.
//
// File fields (besides a dialog's): "miniCoin", "buttons".
class IMiniGame : public BaseDialog, public GameHostClient {
  public:
    void bind(Binder& binder) override;

    void OnShow(std::any data) override { BaseDialog::OnShow(std::move(data)); }
    void OnCloseDialog() override { BaseDialog::OnCloseDialog(); }
    virtual void OnShowCoin(std::int64_t money);
    virtual void OnInteractiveButton(bool interactable);

    Ref<IMiniCoin> miniCoin;
    std::vector<Ref<Button>> buttons;
};
