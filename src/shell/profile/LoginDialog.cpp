/*
 * Binds the sign-in form and leads on to the registration form, whose own close brings this one
 * back. The check on the fields changes nothing: its result is dropped.
 */
#include "shell/profile/LoginDialog.h"

#include "platform/core/Binder.h"
#include "shell/frame/GameManager.h"
#include "shell/profile/RegisterDialog.h"

namespace {

// A field that is not bound counts as empty.
bool filled(const Ref<InputField>& field) {
    return field && !field->text().empty();
}

}  // namespace

void LoginDialog::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.component("inputNickname", inputNickname, true);
    binder.component("inputPassword", inputPassword, true);
    binder.handler("OnClickLogin", [this](const std::string&) { OnClickLogin(); });
    binder.handler("OnClickRegister", [this](const std::string&) { OnClickRegister(); });
}

bool LoginDialog::IsCheckNickname() const {
    return filled(inputNickname) && filled(inputPassword);
}

void LoginDialog::OnClickLogin() {
    // There is no account service behind the form: a filled form goes nowhere either.
    IsCheckNickname();
}

void LoginDialog::OnClickRegister() {
    if (GameManager* manager = GameManager::Instance())
        manager->OnShowDialog<RegisterDialog>(RegisterDialog::kPath);
    // Runs even without a manager, so the form closes in either case. With one, the registration
    // form is requested first.
    OnCloseDialog();
}
