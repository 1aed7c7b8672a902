#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/GameHostClient.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Text.h"
#include "poker/table/PokerCard.h"

// The community cards and the pot display in the middle of the table.
//
// File fields: "panel" (where the cards go), "cardTemplate" (the template path of one
// card view), "panelPots", "txtPots".
class PokerComunityCard : public Behaviour, public GameHostClient {
  public:
    static constexpr float kCardStepSeconds = 0.2f;
    static constexpr float kPotGrowSeconds = 0.2f;

    void bind(Binder& binder) override;

    // After timeDelay each card zooms in, 0.2 s after the one before.
    void OpenCommunityCard(const std::vector<int>& cards, float timeDelay);
    void OnWatingNewCard(float timeDelay, const std::vector<int>& cards) {
        OpenCommunityCard(cards, timeDelay);
    }
    void OnPots(std::int64_t money, float timeDelay);
    // Lights the cards of the winning hand and shadows the others.
    void WinCard(const std::vector<int>* cardBests);
    void OnClear();

    Ref<View> panel;
    std::string cardTemplate = "Games/Cards/Poker/PokerCard";
    std::map<int, Ref<PokerCard>> cards;
    Ref<View> panelPots;
    Ref<Text> txtPots;
    std::int64_t money = 0;

  private:
    Sequence ShowCards(float timeDelay, std::vector<int> cardIds);
    void showCard(int cardId, float delay);
};
