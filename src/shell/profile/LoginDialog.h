#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/InputField.h"
#include "shell/frame/BaseDialog.h"

// The e-mail sign-in form. Signing in is not offered by this game: the login button
// only checks that both fields are filled. The register button swaps to the
// registration form.
//
// File fields: "inputNickname", "inputPassword" (InputField views). Handlers:
// "OnClickLogin", "OnClickRegister" (and the base's "OnCloseDialog").
class LoginDialog : public BaseDialog {
  public:
    static constexpr const char* kPath = "GUI/Dialogs/Login/Login";

    void bind(Binder& binder) override;

    void OnClickLogin();
    void OnClickRegister();
    // Both fields are filled.
    bool IsCheckNickname() const;

    Ref<InputField> inputNickname;
    Ref<InputField> inputPassword;
};
