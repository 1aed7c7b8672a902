#pragma once

#include <any>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"

// Base of every dialog opened through GameManager::OnShowDialog. Showing scales the
// panel in from nothing, hiding scales it out and then deactivates the dialog, which
// stays cached for the next show in the same scene.
//
// File fields: "panel" (the view that scales; the dialog's own view when not given).
// Handler offered: "OnCloseDialog" (for close buttons).
class BaseDialog : public Behaviour {
  public:
    static constexpr float kScaleSeconds = 0.2f;

    void bind(Binder& binder) override;

    // Subclasses call this first, then fill their content.
    virtual void OnShow(std::any data);
    virtual void OnHide();
    // Closes through GameManager, which hides the dialog and drops it from the open
    // list. Overrides call the base.
    virtual void OnCloseDialog();
    // Hidden or scaling out: a press that lands now is too late to act on.
    bool isClosing() const { return closing_; }

    Ref<View> panel;
    // What the last OnShow was given.
    std::any data;

  private:
    View& scaledView();

    bool closing_ = false;
};
