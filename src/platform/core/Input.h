#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/KeyboardHandler.h"
#include "platform/core/PointerHandler.h"
#include "platform/core/Ref.h"

class Component;
class View;

// Pointer and keyboard input. The window layer (or a test, or the script driver)
// queues events in canvas coordinates (centre origin, y up); the engine dispatches
// them at the start of each frame: hit-testing the live tree for the pointer, the
// focused field for text, and key presses for polling (wasPressed) by behaviours.
//
// Pointer routing: a press goes to the front-most view under the pointer that has an
// active component catching the pointer (see PointerHandler); each event then goes to
// the nearest component on that view or its ancestors that handles it. The release
// goes to the component that took the press; a click follows when no drag started and
// the pointer is released over the same view (or inside it). Moving the pointer
// kDragThreshold away from the press starts a drag, handled by whoever takes
// onBeginDrag; its onDrag and onEndDrag follow. Inactive or disabled views and
// components never get events, and one that becomes inactive during a press loses it.
//
// Front to back is the reverse of the drawing order (see DrawOrder): the kept objects
// over the scene, the last sibling over earlier ones, a child over its parent, views
// with a SortingOverride over everything else; what a ScrollView clips away is not hit.
class Input {
  public:
    Input(View& sceneRoot, View& keptRoot);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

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
    // count as Key::Back as well as themselves). Keys used by the focused field are
    // not reported.
    bool wasPressed(Key key) const;

    // Keyboard focus, set by the input field that was clicked; pressing the pointer
    // anywhere else clears it.
    void focus(KeyboardHandler* handler, Component* owner);
    void clearFocus();
    KeyboardHandler* focused() const;

    // Key catchers stand for something modal drawn over the rest (a full-screen
    // advert). Key presses go to the newest catcher whose owner is active and enabled
    // before anything else; what it uses is not reported by wasPressed that frame.
    // A focused field outside the catcher's view is covered: it gets neither keys
    // nor text until the catcher goes away.
    void addKeyCatcher(KeyboardHandler* handler, Component* owner);
    void removeKeyCatcher(const Component* owner);

    // Dragging starts once the pointer has moved this far from where it went down.
    static constexpr float kDragThreshold = 8.0f;

    // The front-most view under a canvas point that catches the pointer, if any.
    View* hitTest(Vec2 position) const;
    // Pointers pressed and not yet released.
    bool isPressed(int pointerId = 0) const { return presses_.count(pointerId) > 0; }

  private:
    struct PointerDownEvent {
        Vec2 position;
        int pointerId;
    };
    struct PointerMoveEvent {
        Vec2 position;
        int pointerId;
    };
    struct PointerUpEvent {
        Vec2 position;
        int pointerId;
    };
    struct WheelEvent {
        Vec2 position;
        float steps;
    };
    struct TextEvent {
        std::string utf8;
    };
    struct KeyEvent {
        Key key;
    };
    using Event = std::variant<PointerDownEvent, PointerMoveEvent, PointerUpEvent, WheelEvent,
                               TextEvent, KeyEvent>;

    struct Press {
        Ref<View> target;
        Ref<Component> pressHandler;
        Ref<Component> dragHandler;
        Vec2 pressPosition;
        Vec2 lastPosition;
        bool dragging = false;
    };

    using HandlerCall = std::function<bool(PointerHandler&)>;

    void handle(const PointerDownEvent& event);
    void handle(const PointerMoveEvent& event);
    void handle(const PointerUpEvent& event);
    void handle(const WheelEvent& event);
    void handle(const TextEvent& event);
    void handle(const KeyEvent& event);

    void beginDrag(Press& press, const PointerEvent& event);
    bool releasedInside(const Press& press, Vec2 position) const;
    // Offers the call to the handlers of from and then of its ancestors; the component
    // that took it, or null.
    Component* bubble(View* from, const HandlerCall& call) const;
    // The call on one component when it is still alive and active.
    static bool deliver(const Ref<Component>& component, const HandlerCall& call);
    void dropStaleFocus();
    struct KeyCatcher {
        KeyboardHandler* handler;
        Ref<Component> owner;
    };
    const KeyCatcher* topCatcher() const;
    // The focused field when no catcher covers it.
    KeyboardHandler* reachableField() const;

    View& sceneRoot_;
    View& keptRoot_;
    std::deque<Event> queue_;
    std::map<int, Press> presses_;
    std::set<Key> pressed_;
    KeyboardHandler* focused_ = nullptr;
    Ref<Component> focusOwner_;
    std::vector<KeyCatcher> catchers_;
};
