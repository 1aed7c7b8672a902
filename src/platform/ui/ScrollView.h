#pragma once

#include "platform/core/Component.h"
#include "platform/core/Geometry.h"
#include "platform/core/PointerHandler.h"
#include "platform/core/Ref.h"

class View;

// Scrolls a content view inside its own box (the viewport): drag it with the pointer
// (a drag that starts on a button inside goes to the scroll view, the button gets no
// click) or turn the mouse wheel. The content never leaves the viewport's edges:
// content smaller than the viewport sits at its top (or left) edge. What lies
// outside the box is clipped when drawn and cannot be hit.
//
// File fields: "content" (view path, usually a child), "vertical" (default true),
// "horizontal" (default false), "wheelStep" (canvas units per wheel step).
class ScrollView : public Component, public PointerHandler {
  public:
    void bind(Binder& binder) override;
    bool clipsChildren() const override { return true; }

    View* content() const { return content_.get(); }
    void setContent(Ref<View> content) { content_ = std::move(content); }
    void setDirections(bool vertical, bool horizontal);

    // Content's local position, clamped to what the viewport allows.
    void setContentPosition(Vec2 position);
    // Back to the top (vertical) or left (horizontal) edge.
    void scrollToStart();
    // The range the content's position may take on each axis.
    Rect limits() const;

    bool onBeginDrag(const PointerEvent& event) override;
    bool onDrag(const PointerEvent& event) override;
    bool onEndDrag(const PointerEvent& event) override;
    bool onScroll(const PointerEvent& event) override;

  protected:
    void start() override;
    // Keeps the content inside as it grows or shrinks.
    void update(float dt) override;

  private:
    Ref<View> content_;
    bool vertical_ = true;
    bool horizontal_ = false;
    float wheelStep_ = 60;
    bool dragging_ = false;
    Vec2 dragOrigin_;
};
