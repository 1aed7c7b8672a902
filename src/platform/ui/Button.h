#pragma once

#include <functional>
#include <vector>

#include "platform/core/Binder.h"
#include "platform/core/Component.h"
#include "platform/core/PointerHandler.h"
#include "platform/ui/ControlEvent.h"

class Image;

// A clickable view. A click (press and release on it without a drag) runs the
// handlers the file names and then the listeners added in code, unless the button
// is not interactable. While pressed its image darkens (and the view shrinks a
// little when pressedScale is set); a non-interactable button is drawn faded.
// Without an Image on its view, the button adds one in the "button" style.
//
// File fields: "onClick" (handlers), "interactable" (default true), "color" (the
// colour of the image it adds, if it adds one), "pressedScale" (default 1: no
// change).
class Button : public Component, public PointerHandler {
  public:
    void bind(Binder& binder) override;

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);

    void addListener(std::function<void()> listener);
    void removeAllListeners();

    bool isPressed() const { return pressed_; }

    bool onPointerDown(const PointerEvent& event) override;
    bool onPointerUp(const PointerEvent& event) override;
    bool onPointerClick(const PointerEvent& event) override;

  protected:
    void awake() override;
    void onDisable() override;

  private:
    void setPressed(bool pressed);
    void refreshLook();

    ControlEvent<> onClick_;
    bool interactable_ = true;
    Color color_{52, 120, 200, 255};
    float pressedScale_ = 1;
    bool pressed_ = false;
    Vec2 restScale_{1, 1};
};
