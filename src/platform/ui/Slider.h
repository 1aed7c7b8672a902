#pragma once

#include <functional>
#include <vector>

#include "platform/core/Binder.h"
#include "platform/core/Component.h"
#include "platform/core/PointerHandler.h"
#include "platform/core/Ref.h"
#include "platform/ui/ControlEvent.h"

// A horizontal slider over its view's box: pressing or dragging sets the value from
// the pointer's position, left is minValue and right is maxValue. The fill view
// grows from the left edge (or, when it has an Image with a horizontal fill, its
// fill amount follows) and the handle view moves along.
//
// File fields: "value", "minValue", "maxValue", "wholeNumbers", "fill" and "handle"
// (view paths), "interactable", "onValueChanged" (handlers; code listeners get the
// value).
class Slider : public Component, public PointerHandler {
  public:
    void bind(Binder& binder) override;

    float value() const { return value_; }
    // Clamped (and rounded for whole numbers); listeners run when it changes.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);
    void setWholeNumbers(bool whole);
    // Where the value sits between min and max, 0 to 1.
    float normalizedValue() const;
    // Children of the slider's view that show the value.
    void setFillView(Ref<View> fill);
    void setHandleView(Ref<View> handle);

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    void addListener(std::function<void(float)> listener);

    bool onPointerDown(const PointerEvent& event) override;
    bool onBeginDrag(const PointerEvent& event) override;
    bool onDrag(const PointerEvent& event) override;
    bool onEndDrag(const PointerEvent& event) override;

  protected:
    void awake() override;

  private:
    float constrain(float value) const;
    void setFromPointer(Vec2 canvasPosition);
    void refreshViews();

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    bool interactable_ = true;
    Ref<View> fill_;
    Ref<View> handle_;
    // Listeners read the value as it is when they run.
    ControlEvent<const float&> onValueChanged_;
};
