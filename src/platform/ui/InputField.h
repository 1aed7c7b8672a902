#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Binder.h"
#include "platform/core/Component.h"
#include "platform/core/KeyboardHandler.h"
#include "platform/core/PointerHandler.h"
#include "platform/core/Ref.h"
#include "platform/ui/ControlEvent.h"

class Text;

// A one-line text entry. A click focuses it; typed text is appended (up to
// characterLimit characters, when set), Backspace removes the last whole
// character; Enter (or Escape, or a press elsewhere) drops the focus, which ends
// the edit (onEndEdit with the text). Its text view shows the text as typed (no markup)
// with a blinking caret while focused; the placeholder view is shown while the text
// is empty. A password field shows one "•" per character instead; text() is still
// what was typed.
//
// File fields: "text", "textView" (path of a view with a Text), "placeholder" (view
// path), "characterLimit" (0: none), "password", "interactable", "onValueChanged" and
// "onEndEdit" (handlers; code listeners get the text).
class InputField : public Component, public PointerHandler, public KeyboardHandler {
  public:
    void bind(Binder& binder) override;

    const std::string& text() const { return text_; }
    // Cut to the character limit; onValueChanged runs when it changes.
    void setText(const std::string& text);
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit);
    bool isPassword() const { return password_; }
    void setPassword(bool password);
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    // The label showing the text, and what shows while it is empty.
    void setTextView(Ref<Text> view);
    void setPlaceholder(Ref<View> placeholder);
    bool isFocused() const { return focused_; }
    // Takes or drops the keyboard focus through the engine's input.
    void focus();
    void blur();

    void addValueChangedListener(std::function<void(const std::string&)> listener);
    void addEndEditListener(std::function<void(const std::string&)> listener);

    bool onPointerDown(const PointerEvent& event) override;
    bool onPointerClick(const PointerEvent& event) override;
    void onFocus() override;
    void onBlur() override;
    void onTextInput(const std::string& utf8) override;
    bool onKey(Key key) override;

    // Seconds the caret stays on, then off.
    static constexpr float kCaretBlink = 0.5f;

  protected:
    void awake() override;
    void update(float dt) override;
    void onDisable() override;

  private:
    void changeText(std::string text);
    void refreshViews();
    std::string shownText() const;

    std::string text_;
    Ref<Text> textView_;
    Ref<View> placeholder_;
    int characterLimit_ = 0;
    bool password_ = false;
    bool interactable_ = true;
    ControlEvent<const std::string&> onValueChanged_;
    ControlEvent<const std::string&> onEndEdit_;
    bool focused_ = false;
    float caretClock_ = 0;
};
