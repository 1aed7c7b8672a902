/*
 * Runs a reusable message box: a request stores its texts, type and callback, scales the body up
 * and picks the buttons to show. A button press closes the box by scaling it down and deactivating
 * it at the end, and OK or Yes then runs the stored callback. Opening and closing animate the same
 * view, so each kills the other's tween before starting its own.
 */
#include "shell/frame/MessageBox.h"

#include <utility>

#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"
#include "shell/frame/SoundManager.h"

namespace {

constexpr const char* kButtonCue = "BT";

void setShown(const Ref<Button>& button, bool shown) {
    if (button)
        button->view().setActive(shown);
}

void playButtonCue() {
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->OnPlaySound(kButtonCue);
}

}  // namespace

void MessageBox::bind(Binder& binder) {
    binder.view("panel", panel);
    binder.component("txtTitle", txtTitle);
    binder.component("txtContent", txtContent);
    binder.component("btnOk", btnOk);
    binder.component("btnLeft", btnLeft);
    binder.component("btnRight", btnRight);
    binder.handler("OnClickOk", [this](const std::string&) { OnClickOk(); });
    binder.handler("OnClickYes", [this](const std::string&) { OnClickYes(); });
    binder.handler("OnClickCancel", [this](const std::string&) { OnClickCancel(); });
}

// Without a panel the whole box is scaled instead; opening and closing must both go through here
// to act on the same view.
View& MessageBox::scaledView() {
    return panel ? *panel : view();
}

void MessageBox::ShowMessageBox(const std::string& text, MESSAGETYPE kind, CallbackOk onOk) {
    ShowMessageBox(std::string(), text, kind, std::move(onOk));
}

void MessageBox::ShowMessageBox(const std::string& heading, const std::string& text,
                                MESSAGETYPE kind, CallbackOk onOk) {
    OnShow();
    title = heading;
    content = text;
    type = kind;
    // Replaces the callback of a request still open, which is dropped without being run.
    callback = std::move(onOk);
    if (txtTitle)
        txtTitle->setText(title);
    if (txtContent)
        txtContent->setText(content);
    Init();
}

void MessageBox::OnShow() {
    view().setLocalPosition({0, 0});
    View& body = scaledView();
    // A close still running would otherwise deactivate the box just shown.
    Tweens::killTarget(&body);
    body.setLocalScale({0, 0});
    Tweens::scaleTo(&body, 1, kScaleSeconds);
}

void MessageBox::Init() {
    switch (type) {
        case MESSAGETYPE::YES_NO:
            setShown(btnLeft, true);
            setShown(btnRight, true);
            setShown(btnOk, false);
            break;
        case MESSAGETYPE::OK:
            setShown(btnLeft, false);
            setShown(btnRight, false);
            setShown(btnOk, true);
            break;
    }
}

void MessageBox::OnHide() {
    View& body = scaledView();
    Tweens::killTarget(&body);
    // The completion step holds a Ref instead of this, so it does nothing if the view is gone
    // before the tween ends.
    Ref<View> self(&view());
    Tweens::scaleTo(&body, 0, kScaleSeconds).onComplete([self] {
        if (self)
            self->setActive(false);
    });
}

void MessageBox::CloseMessageBox() {
    // Confirm has moved the callback out, which leaves a std::function in an unspecified state;
    // this assignment makes it surely empty. On Cancel it discards the callback unrun.
    callback = nullptr;
    OnHide();
}

void MessageBox::Confirm() {
    // The box is closed before the callback runs, so a callback that opens the next
    // box is not closed by this one, and a second press while the box scales out
    // finds no callback left.
    CallbackOk confirmed = std::move(callback);
    CloseMessageBox();
    if (confirmed)
        confirmed();
    playButtonCue();
}

void MessageBox::OnClickOk() {
    Confirm();
}

void MessageBox::OnClickYes() {
    Confirm();
}

void MessageBox::OnClickCancel() {
    CloseMessageBox();
    playButtonCue();
}
