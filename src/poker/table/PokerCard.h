#pragma once

#include "poker/table/HighLightCard.h"
#include "table/ICard.h"

// A poker card on the table: zooms in when dealt face up, flips, and lights up in a
// winning hand.
//
// File fields: those of ICard, and "panelShadow", "panelHighLight".
class PokerCard : public ICard {
  public:
    static constexpr float kZoomSeconds = 0.5f;

    void bind(Binder& binder) override;

    void OnParseData(int id) override;
    void OnHighLight(bool isHighLight) override;
    void OnClear() override;
    // Face shown at once, growing from nothing after timeDelay.
    virtual void OnZoomCard(int id, float timeDelay);
    virtual void OnFlipCard(int id, float timeDelay);
    void ClearHighLight();

    HighLightCard highCard;
};
