/*
 * Runs the show and hide animations on one view, the panel or the dialog's own, so that each can
 * cancel the other.
 */
#include "shell/frame/BaseDialog.h"

#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"
#include "shell/frame/GameManager.h"

void BaseDialog::bind(Binder& binder) {
    binder.view("panel", panel);
    binder.handler("OnCloseDialog", [this](const std::string&) { OnCloseDialog(); });
}

View& BaseDialog::scaledView() {
    return panel ? *panel : view();
}

void BaseDialog::OnShow(std::any value) {
    data = std::move(value);
    closing_ = false;
    View& body = scaledView();
    // A hide still running would otherwise deactivate the dialog just shown again.
    Tweens::killTarget(&body);
    // Each show starts from zero, even when it interrupts a hide halfway.
    body.setLocalScale({0, 0});
    Tweens::scaleTo(&body, 1, kScaleSeconds).ease(Ease::Linear);
}

void BaseDialog::OnHide() {
    // Set before the animation, so isClosing() already holds while the panel shrinks.
    closing_ = true;
    View& body = scaledView();
    Tweens::killTarget(&body);
    // The dialog's own view is deactivated, even when only the panel is scaled.
    Ref<View> self(&view());
    Tweens::scaleTo(&body, 0, kScaleSeconds).ease(Ease::Linear).onComplete([self] {
        if (self)
            self->setActive(false);
    });
}

void BaseDialog::OnCloseDialog() {
    if (GameManager* manager = GameManager::Instance())
        manager->OnHideDialog(this);
}
