#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <variant>

#include "platform/Geometry.h"
#include "platform/KeyboardHandler.h"
#include "platform/PointerHandler.h"
#include "platform/Ref.h"

class Component;
class View;

// Pointer and keyboard input. The window layer (or a test, or the script driver)
// queues events in canvas coordinates (centre origin, y up); the engine dispatches
// them at the start of each frame: hit-testing the live tree for the pointer, the
// focused field for text, and key presses for polling (wasPressed) by behaviours.
class Input {
  public:
    void pointerDown(Vec2 position, int pointerId = 0);
    void pointerMove(Vec2 position, int pointerId = 0);
    void pointerUp(Vec2 position, int pointerId = 0);
    // Wheel steps at a position; positive scrolls content up (towards its start).
    void wheel(Vec2 position, float steps);
    void textInput(const std::string& utf8);
    void keyDown(Key key);

    // Dispatches what was queued; the engine calls it once a frame.
    void dispatch();

    // Keys pressed during the current frame (Escape and the Android back button both
    // count as Key::Back as well as themselves).
    bool wasPressed(Key key) const;

    // Keyboard focus, set by the input field that was clicked.
    void focus(KeyboardHandler* handler, Component* owner);
    void clearFocus();
    KeyboardHandler* focused() const;

    // Dragging starts once the pointer has moved this far from where it went down.
    static constexpr float kDragThreshold = 8.0f;

    // The front-most view under a canvas point that catches the pointer, if any.
    View* hitTest(Vec2 position) const;
};
