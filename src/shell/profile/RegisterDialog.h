#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/InputField.h"
#include "shell/frame/BaseDialog.h"

// The e-mail registration form. Accounts are not offered by this game: the register
// button only checks that the three fields are filled. Closing it goes back to the
// sign-in form.
//
// File fields: "inputUserName", "inputPassword", "inputTryPassword" (InputField
// views). Handlers: "OnClickRegister" and "OnCloseDialog".
class RegisterDialog : public BaseDialog {
  public:
    static constexpr const char* kPath = "GUI/Dialogs/Register/Register";

    void bind(Binder& binder) override;

    void OnClickRegister();
    // All three fields are filled.
    bool IsCheckNickname() const;
    // Opens the sign-in form, then closes this one.
    void OnCloseDialog() override;

    Ref<InputField> inputUserName;
    Ref<InputField> inputPassword;
    Ref<InputField> inputTryPassword;
};
