/*
 * Connects the offer's image, labels and coin view to their fields, after BaseDialog has bound its
 * own.
 */
#include "shell/lobby/InstallAppDialog.h"

#include "platform/core/Binder.h"

void InstallAppDialog::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.component("imgIcon", imgIcon);
    binder.component("txtMoney", txtMoney);
    binder.component("txtReward", txtReward);
    binder.view("coin", coin);
}
