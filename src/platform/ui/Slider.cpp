/*
 * Holds a number inside a range and mirrors it in the fill and handle views. Pointer events go
 * through setFromPointer to setValue, which constrains the value, updates the views and then
 * notifies listeners. Binding only stores and corrects the fields; the views are first brought in
 * line in awake.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/View.h"
#include "platform/ui/Image.h"

void Slider::bind(Binder& binder) {
    binder.value("value", value_);
    binder.value("minValue", min_);
    binder.value("maxValue", max_);
    binder.value("wholeNumbers", wholeNumbers_);
    binder.view("fill", fill_);
    binder.view("handle", handle_);
    binder.value("interactable", interactable_);
    binder.handlers("onValueChanged", onValueChanged_.handlers());
    // std::clamp needs its lower bound not to exceed the upper, so reversed bounds are swapped
    // before constrain runs.
    if (max_ < min_)
        std::swap(min_, max_);
    value_ = constrain(value_);
}

void Slider::awake() {
    refreshViews();
}

float Slider::constrain(float value) const {
    float clamped = std::clamp(value, min_, max_);
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::setValue(float value) {
    float next = constrain(value);
    // An unchanged value notifies nobody, so a listener that sets the same value again does not
    // start a loop.
    if (next == value_)
        return;
    // The value and the views are updated first, so listeners already see the new state.
    value_ = next;
    refreshViews();
    onValueChanged_.notify(value_);
}

void Slider::setValueWithoutNotify(float value) {
    value_ = constrain(value);
    refreshViews();
}

void Slider::setRange(float min, float max) {
    // The two bounds may come in either order.
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    setValue(value_);
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    setValue(value_);
}

float Slider::normalizedValue() const {
    // An empty range reports 0, which avoids dividing by zero.
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::setFillView(Ref<View> fill) {
    fill_ = std::move(fill);
    refreshViews();
}

void Slider::setHandleView(Ref<View> handle) {
    handle_ = std::move(handle);
    refreshViews();
}

void Slider::addListener(std::function<void(float)> listener) {
    onValueChanged_.addListener(std::move(listener));
}

void Slider::setFromPointer(Vec2 canvasPosition) {
    float width = view().size().x;
    if (width <= 0)
        return;
    float local = view().toLocal(canvasPosition).x;
    // Local x is 0 at the centre, hence the half: at width 200, x = 50 gives 0.75, which is 7.5 in
    // a range of 0 to 10. Positions past either end stick to that end.
    float t = std::clamp(local / width + 0.5f, 0.0f, 1.0f);
    setValue(min_ + t * (max_ - min_));
}

// Returns true even when not interactable; only the value change is skipped.
bool Slider::onPointerDown(const PointerEvent& event) {
    if (interactable_)
        setFromPointer(event.position);
    return true;
}

bool Slider::onBeginDrag(const PointerEvent& event) {
    if (interactable_)
        setFromPointer(event.position);
    return true;
}

bool Slider::onDrag(const PointerEvent& event) {
    if (interactable_)
        setFromPointer(event.position);
    return true;
}

bool Slider::onEndDrag(const PointerEvent& event) {
    // The release position counts as one last drag step.
    return onDrag(event);
}

void Slider::refreshViews() {
    float t = normalizedValue();
    float width = view().size().x;
    if (View* fill = fill_.get()) {
        auto* image = fill->getComponent<Image>();
        if (image && image->fillMethod() == FillMethod::Horizontal) {
            image->setFillAmount(t);
        } else {
            // Grow from the slider's left edge.
            fill->setSize({width * t, fill->size().y});
            // The centre shifts by half the width so the left edge stays fixed: at width 200 and t
            // = 0.25 the fill is 50 wide, centred at -75, with its left edge at -100.
            fill->setLocalPosition({-width / 2 + width * t / 2, fill->localPosition().y});
        }
    }
    // The handle's centre runs the full width, from the left edge at 0 to the right edge at 1.
    if (View* handle = handle_.get())
        handle->setLocalPosition({-width / 2 + width * t, handle->localPosition().y});
}
