#pragma once

#include <any>
#include <vector>

#include "host/GameHostClient.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "shell/frame/BaseDialog.h"

// The hand-categories dialog: every category from high card up, the player's current
// one marked. It slides in from the left.
//
// File fields: those of BaseDialog, and "panelContent", "highCards" (one marker per
// category, in category order from HIGH_CARD).
class PokerCardType : public BaseDialog, public GameHostClient {
  public:
    static constexpr float kShownX = 0;
    static constexpr float kHiddenX = -500;
    static constexpr float kSlideSeconds = 0.2f;

    void bind(Binder& binder) override;

    // data: the category (an int); ERROR or anything out of range marks none.
    void OnShow(std::any data) override;
    void OnHide() override;

    Ref<View> panelContent;
    std::vector<Ref<View>> highCards;

  private:
    void hideMarkers();
};
