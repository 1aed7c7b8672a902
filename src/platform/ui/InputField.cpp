/*
 * Keeps an editable line of text and mirrors it into a Text view and a placeholder. Typing,
 * Backspace and setText all end in changeText, which applies the limit, stores the text, refreshes
 * the views and then notifies. Focus is held by the engine's input: focus and blur only ask for a
 * change, and focused_ follows in onFocus and onBlur. While focused, update runs the clock that
 * blinks the caret.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/View.h"
#include "platform/services/Utf8.h"
#include "platform/ui/Text.h"

void InputField::bind(Binder& binder) {
    binder.value("text", text_);
    binder.component("textView", textView_);
    binder.view("placeholder", placeholder_);
    binder.value("characterLimit", characterLimit_);
    binder.value("password", password_);
    binder.value("interactable", interactable_);
    binder.handlers("onValueChanged", onValueChanged_.handlers());
    binder.handlers("onEndEdit", onEndEdit_.handlers());
    // Comes after both text and limit are bound, so the file's text is cut to fit without a change
    // notification.
    setCharacterLimit(characterLimit_);
}

void InputField::awake() {
    setTextView(textView_);  // what was typed is shown as typed, markup and all
}

void InputField::setText(const std::string& text) {
    changeText(text);
}

void InputField::setTextView(Ref<Text> view) {
    textView_ = std::move(view);
    if (textView_)
        textView_->setRichText(false);
    refreshViews();
}

void InputField::setPlaceholder(Ref<View> placeholder) {
    placeholder_ = std::move(placeholder);
    refreshViews();
}

// Zero means no limit, and negative values become zero. The limit counts characters, not bytes, so
// a cut does not split a multi-byte character.
void InputField::setCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    if (characterLimit_ > 0 && Utf8::length(text_) > static_cast<size_t>(characterLimit_))
        text_ = std::string(Utf8::prefix(text_, static_cast<size_t>(characterLimit_)));
}

void InputField::setPassword(bool password) {
    password_ = password;
    refreshViews();
}

void InputField::setInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable_)
        blur();
}

void InputField::focus() {
    if (interactable_ && isActiveAndEnabled() && Engine::hasCurrent())
        Engine::current().input().focus(this, this);
}

void InputField::blur() {
    if (focused_ && Engine::hasCurrent())
        Engine::current().input().clearFocus();
}

void InputField::addValueChangedListener(std::function<void(const std::string&)> listener) {
    onValueChanged_.addListener(std::move(listener));
}

void InputField::addEndEditListener(std::function<void(const std::string&)> listener) {
    onEndEdit_.addListener(std::move(listener));
}

bool InputField::onPointerDown(const PointerEvent&) {
    return true;
}

bool InputField::onPointerClick(const PointerEvent&) {
    focus();
    return true;
}

void InputField::onFocus() {
    focused_ = true;
    caretClock_ = 0;
    refreshViews();
}

// The guard gives one end-edit notification per focus, even if this is called again. The views
// drop the caret before the listeners run.
void InputField::onBlur() {
    if (!focused_)
        return;
    focused_ = false;
    refreshViews();
    onEndEdit_.notify(text_);
}

void InputField::onTextInput(const std::string& utf8) {
    std::string typed;
    // Line breaks and other control characters have no place in a one-line field.
    for (char c : utf8) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative there and
        // the parts of multi-byte characters would be lost.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            typed += c;
    }
    if (typed.empty())
        return;
    // Typed text goes at the end, and what exceeds the limit is dropped: with a limit of 5, "abcd"
    // plus "xyz" becomes "abcdx".
    std::string next = text_ + typed;
    if (characterLimit_ > 0)
        next = std::string(Utf8::prefix(next, static_cast<size_t>(characterLimit_)));
    changeText(std::move(next));
}

// Backspace on an empty field changes nothing and so notifies nobody. Escape and Back end editing
// just as Enter does: the typed text stays.
bool InputField::onKey(Key key) {
    switch (key) {
        case Key::Backspace: {
            std::string next = text_;
            Utf8::popBack(next);
            changeText(std::move(next));
            return true;
        }
        case Key::Enter:
        case Key::Escape:
        case Key::Back:
            blur();
            return true;
        default:
            return false;
    }
}

void InputField::update(float dt) {
    if (!focused_)
        return;
    // One blink cycle lasts twice kCaretBlink, with the caret shown in the first half and hidden
    // in the second. The wrap keeps the clock small during a long edit.
    caretClock_ = std::fmod(caretClock_ + dt, 2 * kCaretBlink);
    refreshViews();
}

void InputField::onDisable() {
    blur();
}

void InputField::changeText(std::string text) {
    if (characterLimit_ > 0)
        text = std::string(Utf8::prefix(text, static_cast<size_t>(characterLimit_)));
    // Compared after the cut, so typing into a full field is no change. It also ends the recursion
    // when a listener sets the same text again.
    if (text == text_)
        return;
    text_ = std::move(text);
    caretClock_ = 0;  // the caret shows at once after each change
    refreshViews();
    onValueChanged_.notify(text_);
}

// Either view may be absent. The placeholder depends on the text alone, so it stays visible in a
// focused field until something is typed.
void InputField::refreshViews() {
    if (Text* shown = textView_.get()) {
        shown->setText(shownText());
        shown->setCaretVisible(focused_ && caretClock_ < kCaretBlink);
    }
    if (View* placeholder = placeholder_.get())
        placeholder->setActive(text_.empty());
}

std::string InputField::shownText() const {
    if (!password_)
        return text_;
    // One bullet per character rather than per byte: "né" takes three bytes but shows two bullets.
    std::string mask;
    for (size_t i = Utf8::length(text_); i > 0; --i)
        mask += "•";
    return mask;
}
