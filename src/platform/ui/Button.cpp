/*
 * Turns pointer events into a pressed state, a look and a click notification. Press, release and
 * disabling all go through setPressed, which changes the view's scale and then calls refreshLook;
 * that picks one tint from interactable_ and pressed_ and hands it to the view's Image. The click
 * itself does not depend on pressed_, only on the button being interactable and active.
 */
#include "platform/ui/Button.h"

#include <exception>

#include "platform/core/View.h"
#include "platform/services/Log.h"
#include "platform/ui/Image.h"

namespace {

constexpr Color kPressedTint{200, 200, 200, 255};
constexpr Color kDisabledTint{150, 150, 150, 140};
constexpr Color kNormalTint{255, 255, 255, 255};

}  // namespace

void Button::bind(Binder& binder) {
    binder.handlers("onClick", onClick_.handlers());
    binder.value("interactable", interactable_);
    binder.value("color", color_);
    binder.value("pressedScale", pressedScale_);
}

void Button::awake() {
    if (!view().getComponent<Image>()) {
        // Buttons should look like buttons even when the file gives no image.
        auto* image = view().addComponent<Image>();
        image->setColor(color_);
        image->applyStyle(Image::Style::Button);
    }
    refreshLook();
}

void Button::setInteractable(bool interactable) {
    interactable_ = interactable;
    // Releasing here gives the view its rest scale back if the button is switched off while held
    // down.
    if (!interactable_)
        setPressed(false);
    refreshLook();
}

void Button::addListener(std::function<void()> listener) {
    onClick_.addListener(std::move(listener));
}

void Button::removeAllListeners() {
    onClick_.clearListeners();
}

bool Button::onPointerDown(const PointerEvent&) {
    if (interactable_)
        setPressed(true);
    return true;
}

bool Button::onPointerUp(const PointerEvent&) {
    setPressed(false);
    return true;
}

bool Button::onPointerClick(const PointerEvent&) {
    if (!interactable_ || !isActiveAndEnabled())
        return true;  // taken all the same: a disabled button is not see-through
    // May destroy this button (closing its dialog): nothing of it is used after.
    onClick_.notify();
    return true;
}

void Button::onDisable() {
    setPressed(false);
}

// The early return protects restScale_: with a pressedScale of 0.9, a second press in a row would
// save 0.9 as the rest scale, shrink to 0.81 and never get back to 1.
void Button::setPressed(bool pressed) {
    if (pressed_ == pressed)
        return;
    pressed_ = pressed;
    if (pressedScale_ != 1) {
        if (pressed) {
            restScale_ = view().localScale();
            view().setLocalScale(restScale_ * pressedScale_);
        } else {
            view().setLocalScale(restScale_);
        }
    }
    refreshLook();
}

// Disabled wins over pressed. The tint is set anew from the state each time, so repeated calls do
// not add up.
void Button::refreshLook() {
    if (auto* image = view().getComponent<Image>())
        image->setStateTint(!interactable_ ? kDisabledTint : pressed_ ? kPressedTint : kNormalTint);
}
