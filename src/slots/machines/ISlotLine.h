#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"

// One payline drawn over the reels, shown while it is active or paying.
//
// File fields: "panel" (the drawing; this view when not given), "id" (the payline id).
class ISlotLine : public Behaviour {
  public:
    void bind(Binder& binder) override;

    // Shows the drawing.
    void OnWin();
    // Hides it.
    void OnClear();
    bool isShown() const;

    Ref<View> panel;
    int id = 0;

  private:
    View& drawing();
};
