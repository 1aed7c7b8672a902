#pragma once

#include <vector>

#include "cards/PokerHandType.h"
#include "host/GameHostClient.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Text.h"

// The banner that names the winning hand and its best cards.
//
// File fields: "panel", "txtHandType", "cards" (one label per best card),
// "canvasGroup" (the view that fades), "panelBG" (the plate that widens).
class PokerWinType : public Behaviour, public GameHostClient {
  public:
    static constexpr float kShowSeconds = 0.5f;

    void bind(Binder& binder) override;

    void OnShowWin(PokerHandType cardType, const std::vector<int>& cards);
    void Clear();

    Ref<View> panel;
    Ref<Text> txtHandType;
    std::vector<Ref<Text>> cards;
    Ref<View> canvasGroup;
    Ref<View> panelBG;
};
