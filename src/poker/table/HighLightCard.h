#pragma once

#include "platform/core/Ref.h"
#include "platform/core/View.h"

// The two looks of a card in a winning hand: lit when it is one of the best cards,
// shadowed when it is not. Either element may be missing.
class HighLightCard {
  public:
    void HighCard(bool isHighLight);
    void Clear();

    Ref<View> panelShadow;
    Ref<View> panelHighLight;
};
