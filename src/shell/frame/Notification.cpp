/*
 * Shows one toast at a time as a chain of tweens, each started by the completion of the one
 * before. While isComplete is false, new texts are just pushed. The end of the chain pops one and
 * starts over.
 */
#include "shell/frame/Notification.h"

#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"

void Notification::bind(Binder& binder) {
    binder.view("panel", panel);
    binder.component("txtContent", txtContent);
}

Ref<View> Notification::slidingView() {
    return panel ? panel : Ref<View>(&view());
}

void Notification::ShowNotification(const std::string& text) {
    if (!isComplete) {
        contents.push(text);
        return;
    }
    content = text;
    if (txtContent)
        txtContent->setText(content);
    OnShow();
}

void Notification::OnShow() {
    isComplete = false;
    Ref<Notification> self(this);
    Tweens::moveYTo(slidingView(), SHOWN_Y, kSlideSeconds).onComplete([self] {
        if (self)
            self->OnHide();
    });
}

void Notification::OnHide() {
    Ref<Notification> self(this);
    Tweens::moveYTo(slidingView(), HIDDEN_Y, kSlideSeconds).delay(kStaySeconds).onComplete([self] {
        if (self)
            self->OnComplete();
    });
}

void Notification::OnComplete() {
    // Set before ShowNotification below, which would otherwise push the text back.
    isComplete = true;
    if (contents.empty())
        return;
    // Copied first, because pop destroys the string top refers to.
    std::string next = contents.top();
    contents.pop();
    ShowNotification(next);
}
