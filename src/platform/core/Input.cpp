/*
 * Public input calls only append to queue_; dispatch drains it in arrival order through the handle
 * overload for each event type. A press is kept in presses_ from down to up, so a move or release
 * without one is ignored. Presses, clicks, drag starts and wheel steps climb from a view through
 * bubble, while later drag steps and the release go straight to the remembered component through
 * deliver. Keyboard events pass through reachableField and topCatcher, and a key nobody uses lands
 * in pressed_. Event callbacks run inside guardedCall or guardedKeyboard, so one that throws does
 * not stop the events behind it.
 */
#include "platform/core/Input.h"

#include <exception>

#include "platform/core/Component.h"
#include "platform/core/DrawOrder.h"
#include "platform/core/View.h"
#include "platform/services/Log.h"

namespace {

// Null also for a component that is dead or disabled, so callers need no separate check of its
// state.
PointerHandler* pointerHandlerOf(Component& component) {
    if (!component.isAlive() || !component.isActiveAndEnabled())
        return nullptr;
    return dynamic_cast<PointerHandler*>(&component);
}

// One blocking handler is enough. A view whose handlers do not block is passed over by hitTest,
// yet bubble can still reach those handlers from a child that was hit.
bool catchesPointer(const View& view) {
    for (const auto& component : view.components()) {
        PointerHandler* handler = pointerHandlerOf(*component);
        if (handler && handler->blocksPointer())
            return true;
    }
    return false;
}

// Handler code is game code: a failure is logged and counts as handled, so the
// event does not wander on to an unrelated ancestor.
bool guardedCall(Component& component, PointerHandler& handler,
                 const std::function<bool(PointerHandler&)>& call) {
    try {
        return call(handler);
    } catch (const std::exception& error) {
        Log::error("pointer handler on {} failed: {}", component.view().path(), error.what());
    } catch (...) {
        Log::error("pointer handler on {} failed", component.view().path());
    }
    // In bubble this makes the failing component the taker: if its onPointerDown throws, it is
    // still remembered as the press handler and gets onPointerUp.
    return true;
}

// The same for the keyboard side; false when it failed.
template <class Call>
bool guardedKeyboard(const char* what, Call call) {
    try {
        return call();
    } catch (const std::exception& error) {
        Log::error("keyboard handler failed in {}: {}", what, error.what());
    } catch (...) {
        Log::error("keyboard handler failed in {}", what);
    }
    // For a key, false means unused, so it moves on to the catcher and then to polling.
    return false;
}

}  // namespace

Input::Input(View& sceneRoot, View& keptRoot) : sceneRoot_(sceneRoot), keptRoot_(keptRoot) {}

Input::~Input() = default;

void Input::pointerDown(Vec2 position, int pointerId) {
    queue_.push_back(PointerDownEvent{position, pointerId});
}

void Input::pointerMove(Vec2 position, int pointerId) {
    queue_.push_back(PointerMoveEvent{position, pointerId});
}

void Input::pointerUp(Vec2 position, int pointerId) {
    queue_.push_back(PointerUpEvent{position, pointerId});
}

void Input::wheel(Vec2 position, float steps) {
    queue_.push_back(WheelEvent{position, steps});
}

void Input::textInput(const std::string& utf8) {
    queue_.push_back(TextEvent{utf8});
}

void Input::keyDown(Key key) {
    queue_.push_back(KeyEvent{key});
}

// pressed_ is emptied here and not at the end, so the keys of one dispatch can be polled until the
// next one starts.
void Input::dispatch() {
    pressed_.clear();
    dropStaleFocus();
    // Events queued by the handlers themselves wait for the next frame.
    std::deque<Event> events;
    // Swapping leaves queue_ empty for handlers to append to while the local deque is walked, so
    // the loop cannot be invalidated or run on endlessly.
    events.swap(queue_);
    for (const auto& event : events)
        std::visit([this](const auto& e) { handle(e); }, event);
}

bool Input::wasPressed(Key key) const {
    return pressed_.count(key) > 0;
}

View* Input::hitTest(Vec2 position) const {
    // The order is built afresh for each test, so views added, moved or removed by an earlier
    // handler are taken into account. Walking it backwards makes the first match the front-most.
    DrawOrder order({&sceneRoot_, &keptRoot_});
    const auto& entries = order.entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        View* view = it->view;
        if (view->isLive() && catchesPointer(*view) && view->containsWorldPoint(position) &&
            order.visibleAt(*it, position))
            return view;
    }
    return nullptr;
}

Component* Input::bubble(View* from, const HandlerCall& call) const {
    for (View* view = from; view; view = view->parent()) {
        // Checked again at each level because a handler that declined the event may have switched
        // off part of the tree.
        if (!view->activeInHierarchy())
            return nullptr;
        // Index and re-check: a handler may add or remove components.
        for (size_t i = 0; i < view->components().size(); ++i) {
            Component& component = *view->components()[i];
            PointerHandler* handler = pointerHandlerOf(component);
            if (handler && guardedCall(component, *handler, call))
                return &component;
        }
    }
    return nullptr;
}

// Unlike bubble, this never looks at ancestors: when the remembered component is gone or disabled,
// the event is dropped.
bool Input::deliver(const Ref<Component>& component, const HandlerCall& call) {
    if (!component)
        return false;
    PointerHandler* handler = pointerHandlerOf(*component);
    return handler && guardedCall(*component, *handler, call);
}

void Input::handle(const PointerDownEvent& event) {
    View* target = hitTest(event.position);
    // Focus goes before onPointerDown runs, so a handler may take it anew during the press. A
    // press on the owner's view or on one of its descendants keeps it.
    if (focusOwner_ &&
        (!target || (&focusOwner_->view() != target && !focusOwner_->view().isAncestorOf(target))))
        clearFocus();
    Press press;
    press.target = target;
    press.pressPosition = event.position;
    press.lastPosition = event.position;
    PointerEvent pointer{event.pointerId, event.position, {}, event.position};
    if (target)
        press.pressHandler =
            bubble(target, [&](PointerHandler& h) { return h.onPointerDown(pointer); });
    // Stored even when nothing was hit, so isPressed holds and the release finds its entry.
    presses_[event.pointerId] = press;
}

void Input::handle(const PointerMoveEvent& event) {
    auto found = presses_.find(event.pointerId);
    if (found == presses_.end())
        return;  // hovering means nothing to our widgets
    Press& press = found->second;
    PointerEvent pointer{event.pointerId, event.position, event.position - press.lastPosition,
                         press.pressPosition};
    press.lastPosition = event.position;
    // The distance is measured from the press point, not from the last move: after a press at (0,
    // 0), a move to (5, 6) is about 7.8 away and starts nothing, while (6, 6) is about 8.5 and
    // does.
    if (!press.dragging && (event.position - press.pressPosition).length() >= kDragThreshold)
        beginDrag(press, pointer);
    // The move that starts the drag also falls through to here, so onDrag follows onBeginDrag at
    // once with the same event.
    if (press.dragging)
        deliver(press.dragHandler, [&](PointerHandler& h) { return h.onDrag(pointer); });
}

void Input::beginDrag(Press& press, const PointerEvent& event) {
    // Set whether or not anyone takes onBeginDrag, so a press that moved too far never ends in a
    // click and the start is offered only once.
    press.dragging = true;
    if (press.target && press.target->activeInHierarchy())
        press.dragHandler =
            bubble(press.target.get(), [&](PointerHandler& h) { return h.onBeginDrag(event); });
}

bool Input::releasedInside(const Press& press, Vec2 position) const {
    if (!press.target || !press.target->activeInHierarchy())
        return false;
    // This runs after onPointerUp, so it sees the tree as that handler left it.
    View* released = hitTest(position);
    // The press belongs to the view whose component took it (a button holding a label).
    View* owner = press.pressHandler ? &press.pressHandler->view() : press.target.get();
    return released && (released == owner || owner->isAncestorOf(released));
}

void Input::handle(const PointerUpEvent& event) {
    auto found = presses_.find(event.pointerId);
    if (found == presses_.end())
        return;
    // Copied and erased before any callback, so handlers already see the pointer as released.
    Press press = found->second;
    presses_.erase(found);
    PointerEvent pointer{event.pointerId, event.position, event.position - press.lastPosition,
                         press.pressPosition};
    deliver(press.pressHandler, [&](PointerHandler& h) { return h.onPointerUp(pointer); });
    if (press.dragging) {
        deliver(press.dragHandler, [&](PointerHandler& h) { return h.onEndDrag(pointer); });
    } else if (releasedInside(press, event.position)) {
        // The click climbs from the view that was hit, not from the press handler, so a component
        // that declined the press may still take the click.
        bubble(press.target.get(), [&](PointerHandler& h) { return h.onPointerClick(pointer); });
    }
}

void Input::handle(const WheelEvent& event) {
    View* target = hitTest(event.position);
    if (!target)
        return;
    // The wheel has no press behind it: the id is fixed at 0 and the steps travel in the y part of
    // the delta.
    PointerEvent pointer{0, event.position, {0, event.steps}, event.position};
    bubble(target, [&](PointerHandler& h) { return h.onScroll(pointer); });
}

void Input::handle(const TextEvent& event) {
    // Text has no second taker: without a reachable field it is dropped.
    if (KeyboardHandler* handler = reachableField()) {
        guardedKeyboard("text input", [&] {
            handler->onTextInput(event.utf8);
            return true;
        });
    }
}

void Input::handle(const KeyEvent& event) {
    KeyboardHandler* field = reachableField();
    if (field && guardedKeyboard("key", [&] { return field->onKey(event.key); }))
        return;
    if (const KeyCatcher* catcher = topCatcher()) {
        // The pointer is copied out first because onKey may add or remove catchers, which would
        // leave the catcher entry dangling.
        KeyboardHandler* handler = catcher->handler;
        if (guardedKeyboard("key catcher", [&] { return handler->onKey(event.key); }))
            return;
    }
    pressed_.insert(event.key);
    if (event.key == Key::Escape)
        pressed_.insert(Key::Back);
}

void Input::focus(KeyboardHandler* handler, Component* owner) {
    // Focusing the same pair again must not send a blur and a second focus.
    if (handler == focused_ && owner == focusOwner_.get())
        return;
    clearFocus();
    if (!handler || !owner)
        return;
    // Recorded before onFocus, so a handler that asks for the focus already finds itself there.
    focused_ = handler;
    focusOwner_ = owner;
    guardedKeyboard("focus", [&] {
        handler->onFocus();
        return true;
    });
}

void Input::clearFocus() {
    KeyboardHandler* previous = focused();
    // Reset before onBlur runs, so a handler that calls clearFocus again finds nothing to blur and
    // the calls cannot recurse.
    focused_ = nullptr;
    focusOwner_.reset();
    if (previous) {
        guardedKeyboard("blur", [&] {
            previous->onBlur();
            return true;
        });
    }
}

KeyboardHandler* Input::focused() const {
    return focusOwner_ && focusOwner_->isActiveAndEnabled() ? focused_ : nullptr;
}

void Input::addKeyCatcher(KeyboardHandler* handler, Component* owner) {
    if (!handler || !owner)
        return;
    // Keeps one catcher per owner, and adding it again makes it the newest.
    removeKeyCatcher(owner);
    catchers_.push_back({handler, owner});
}

void Input::removeKeyCatcher(const Component* owner) {
    // Entries whose owner no longer exists are swept out along the way.
    std::erase_if(catchers_, [owner](const KeyCatcher& catcher) {
        return !catcher.owner || catcher.owner.get() == owner;
    });
}

const Input::KeyCatcher* Input::topCatcher() const {
    for (auto it = catchers_.rbegin(); it != catchers_.rend(); ++it) {
        if (it->owner && it->owner->isActiveAndEnabled())
            return &*it;
    }
    return nullptr;
}

KeyboardHandler* Input::reachableField() const {
    KeyboardHandler* field = focused();
    const KeyCatcher* catcher = topCatcher();
    if (!field || !catcher)
        return field;
    const View& modal = catcher->owner->view();
    const View& fieldView = focusOwner_->view();
    // A field on the catcher's own view or below it stays usable, such as a text box inside the
    // modal.
    return &modal == &fieldView || modal.isAncestorOf(&fieldView) ? field : nullptr;
}

void Input::dropStaleFocus() {
    // focused() is already null for an inactive owner, so clearFocus resets the state without
    // calling onBlur. Without this, an owner switched back on later would silently have the focus
    // again.
    if (focused_ && !focused())
        clearFocus();
}
