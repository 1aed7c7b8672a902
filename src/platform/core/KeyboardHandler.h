#pragma once

#include <string>

enum class Key { Escape, Back, Enter, Backspace, Delete, Left, Right, Home, End, Tab };

// Implemented by components that take keyboard focus (the input field). Input sends
// typed text and editing keys to the focused one.
class KeyboardHandler {
  public:
    virtual ~KeyboardHandler() = default;
    virtual void onFocus() {}
    virtual void onBlur() {}
    virtual void onTextInput(const std::string& utf8) = 0;
    // True when the key was used.
    virtual bool onKey(Key key) = 0;
};
