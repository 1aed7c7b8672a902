#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/InputField.h"
#include "shell/frame/BaseDialog.h"

// Renames the player from a text field and reloads the lobby.
//
// File fields: "inputNickname". Handlers offered: "OnClickUpdateDisplayName",
// "UpdateNicknameOffline", "OnCloseDialog".
class UpdateNicknameDialog : public BaseDialog {
  public:
    void bind(Binder& binder) override;

    // True when the field is not empty.
    bool IsCheckNickname() const;
    // Only evaluates the check; there is no online rename.
    void OnClickUpdateDisplayName();
    // The field's text without surrounding blanks becomes the name; "Home" is reloaded.
    void UpdateNicknameOffline();

    Ref<InputField> inputNickname;
};
