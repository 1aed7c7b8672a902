/*
 * Passes show and hide on to BaseDialog, moving the value along.
 */
#include "shell/profile/UserDialog.h"

#include <utility>

void UserDialog::OnShow(std::any value) {
    BaseDialog::OnShow(std::move(value));
}

void UserDialog::OnHide() {
    BaseDialog::OnHide();
}
