#pragma once

#include <any>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "shell/frame/BaseDialog.h"

// The avatar chooser: one item per avatar number, built afresh at every show and gone
// at every hide. Choosing keeps it open.
//
// File fields: "item" (the item template's resource path; its root carries a
// ChangeAvatarItem), "panelAvatar" (the view the items are built in).
class ChangeAvatarDialog : public BaseDialog {
  public:
    void bind(Binder& binder) override;
    void OnShow(std::any data) override;
    void OnHide() override;

    std::string item = "GUI/Dialogs/UserInfo/ChangeAvatarItem";
    Ref<View> panelAvatar;

  private:
    void clearItems();
};
