#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Binder.h"
#include "platform/core/View.h"

void ScrollView::bind(Binder& binder) {
    binder.view("content", content_);
    binder.value("vertical", vertical_);
    binder.value("horizontal", horizontal_);
    binder.value("wheelStep", wheelStep_);
}

void ScrollView::setDirections(bool vertical, bool horizontal) {
    vertical_ = vertical;
    horizontal_ = horizontal;
}

Rect ScrollView::limits() const {
    View* content = content_.get();
    if (!content)
        return {};
    Vec2 viewport = view().size();
    Vec2 scale = content->localScale();
    Vec2 extent{content->size().x * std::abs(scale.x), content->size().y * std::abs(scale.y)};
    // Top edges touch at y = (viewport - content) / 2, bottom edges at the opposite;
    // content shorter than the viewport stays top-aligned.
    float top = (viewport.y - extent.y) / 2;
    float bottom = std::max(top, -top);
    // Left edges touch at x = (content - viewport) / 2, right edges at the opposite;
    // narrower content stays left-aligned.
    float left = (extent.x - viewport.x) / 2;
    float right = std::min(left, -left);
    return {right, top, left - right, bottom - top};
}

void ScrollView::setContentPosition(Vec2 position) {
    View* content = content_.get();
    if (!content)
        return;
    Rect range = limits();
    Vec2 current = content->localPosition();
    Vec2 next = current;
    if (horizontal_)
        next.x = std::clamp(position.x, range.left, range.right());
    if (vertical_)
        next.y = std::clamp(position.y, range.bottom, range.top());
    content->setLocalPosition(next);
}

void ScrollView::scrollToStart() {
    Rect range = limits();
    // Left edge: the highest x; top edge: the lowest y.
    setContentPosition({range.right(), range.bottom});
}

void ScrollView::start() {
    scrollToStart();
}

void ScrollView::update(float) {
    if (content_ && !dragging_)
        setContentPosition(content_->localPosition());
}

bool ScrollView::onBeginDrag(const PointerEvent&) {
    if (!content_)
        return false;
    dragging_ = true;
    // The content follows the pointer from where it went down, so the distance
    // travelled before the drag was recognised is not lost.
    dragOrigin_ = content_->localPosition();
    return true;
}

bool ScrollView::onDrag(const PointerEvent& event) {
    if (!content_ || !dragging_)
        return false;
    setContentPosition(dragOrigin_ + (event.position - event.pressPosition));
    return true;
}

bool ScrollView::onEndDrag(const PointerEvent& event) {
    if (!dragging_)
        return false;
    onDrag(event);
    dragging_ = false;
    return true;
}

bool ScrollView::onScroll(const PointerEvent& event) {
    if (!content_ || event.delta.y == 0)
        return false;
    // Positive steps go towards the start of the content.
    Vec2 position = content_->localPosition();
    if (vertical_)
        position.y -= event.delta.y * wheelStep_;
    else if (horizontal_)
        position.x += event.delta.y * wheelStep_;
    setContentPosition(position);
    return true;
}
