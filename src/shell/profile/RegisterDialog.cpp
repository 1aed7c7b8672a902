/*
 * Binds the registration form and returns to the sign-in form when closed. As in the sign-in form,
 * the check on the fields has no further effect.
 */
#include "shell/profile/RegisterDialog.h"

#include "platform/core/Binder.h"
#include "shell/frame/GameManager.h"
#include "shell/profile/LoginDialog.h"

namespace {

// An unbound field counts as empty, so the check fails without it.
bool filled(const Ref<InputField>& field) {
    return field && !field->text().empty();
}

}  // namespace

void RegisterDialog::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.component("inputUserName", inputUserName, true);
    binder.component("inputPassword", inputPassword, true);
    binder.component("inputTryPassword", inputTryPassword, true);
    binder.handler("OnClickRegister", [this](const std::string&) { OnClickRegister(); });
}

bool RegisterDialog::IsCheckNickname() const {
    return filled(inputUserName) && filled(inputPassword) && filled(inputTryPassword);
}

void RegisterDialog::OnClickRegister() {
    // There is no account service behind the form: a filled form goes nowhere either.
    IsCheckNickname();
}

void RegisterDialog::OnCloseDialog() {
    if (GameManager* manager = GameManager::Instance())
        manager->OnShowDialog<LoginDialog>(LoginDialog::kPath);
    // The qualified call matters: a plain OnCloseDialog() would call this override again without
    // end. It runs with or without a manager.
    BaseDialog::OnCloseDialog();
}
