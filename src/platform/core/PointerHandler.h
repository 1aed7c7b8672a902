#pragma once

#include "platform/core/Geometry.h"

// A pointer (mouse or touch) event in canvas coordinates (centre origin, y up).
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    // Movement since the last event of this pointer (drags), and wheel steps.
    Vec2 delta;
    Vec2 pressPosition;
};

// Implemented by components that react to the pointer. Input hit-tests the live
// tree front to back: the front-most view under the pointer that has a component
// whose blocksPointer() is true is the target; each event then goes to the nearest
// component, on that view or its ancestors, that handles it (returns true).
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;

    // Whether this component catches the pointer at all (an image used as a modal
    // backdrop does, so that what is behind it gets nothing).
    virtual bool blocksPointer() const { return true; }

    virtual bool onPointerDown(const PointerEvent&) { return false; }
    virtual bool onPointerUp(const PointerEvent&) { return false; }
    // Press and release on the same target without a drag in between.
    virtual bool onPointerClick(const PointerEvent&) { return false; }
    virtual bool onBeginDrag(const PointerEvent&) { return false; }
    virtual bool onDrag(const PointerEvent&) { return false; }
    virtual bool onEndDrag(const PointerEvent&) { return false; }
    virtual bool onScroll(const PointerEvent&) { return false; }
};
