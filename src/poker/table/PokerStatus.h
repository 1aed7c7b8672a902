#pragma once

#include "host/GameHostClient.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Text.h"
#include "poker/rules/PokerBetType.h"
#include "poker/rules/PokerRole.h"

// The label over a seat: the last action (with its sound) or the blind the seat posts,
// and the dealer marker.
//
// File fields: "panel" (the label's plate), "txtStatus", "panelDealer".
class PokerStatus : public Behaviour, public GameHostClient {
  public:
    static constexpr float kGrowSeconds = 0.2f;

    void bind(Binder& binder) override;

    void OnStatus(PokerBetType type);
    void OnRole(PokerRole role);
    void OnClear();
    // Hides the action label, keeping the dealer marker.
    void HideLabel();

    Ref<View> panel;
    Ref<Text> txtStatus;
    Ref<View> panelDealer;

  private:
    // Localized text of an action; 0 for NONE.
    static int statusTextId(PokerBetType type);
    void showLabel(const std::string& text, bool growVertically);
};
