#pragma once

#include <any>

#include "shell/frame/BaseDialog.h"

// Base of the dialogs about the player.
class UserDialog : public BaseDialog {
  public:
    void OnShow(std::any data) override;
    void OnHide() override;
};
