#pragma once

#include <any>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"

// Base of every scene's root controller. When created it becomes GameManager's
// current scene; one frame after the scene is shown (at the end of its first frame)
// OnParseData runs.
//
// File fields: "popup" (the view every dialog, message box, toast and loading overlay
// of the scene is placed under; the scene's own view when not given).
//
// Subclasses that override awake() or start() must call BaseScene's first.
class BaseScene : public Behaviour {
  public:
    void bind(Binder& binder) override;

    // Once, at the end of the scene's first frame.
    virtual void OnParseData() {}
    virtual void OnLoadScene() {}
    // The scene is being left.
    virtual void OnClear() {}

    // Where dialogs go: popup, or this scene's view without one.
    View& popupParent();

    Ref<View> popup;
    // Reserved; nothing writes it.
    std::any data;

  protected:
    void awake() override;
    void start() override;

  private:
    Sequence ParseDataAtEndOfFrame();
};
