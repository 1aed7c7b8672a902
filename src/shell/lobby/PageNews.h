#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class View;

// An auto-turning news strip: `panel` holds one child per page side by side, each
// `size` wide, and slides to the next page every two seconds, back to the first after
// the last.
//
// File fields: "panel" (view), "size" (width of a page).
class PageNews : public Behaviour {
  public:
    static constexpr float kPageTime = 2.0f;
    static constexpr float kTurnTime = 0.2f;
    // The strip's left edge sits this far left of the first page's start.
    static constexpr float kOffset = 150;

    Ref<View> panel;
    float size = 0;
    int currentPage = 0;
    float timeDelay = 0;

    void bind(Binder& binder) override;

    void NextPage(int page, float time);
    void AddPage() {}

  protected:
    void awake() override;
    void update(float dt) override;
};
