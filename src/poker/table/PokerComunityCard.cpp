/*
 * Puts the shared cards on the table and keeps the pot label in step with the amount still to be
 * won. Cards are keyed by id in a map, which WinCard uses to light the right ones and OnClear uses
 * to destroy them. The amount in money changes at once, while its text and scale follow by tween.
 */
#include "poker/table/PokerComunityCard.h"

#include <algorithm>

#include "base/RuleLog.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/Tweens.h"

void PokerComunityCard::bind(Binder& binder) {
    binder.view("panel", panel);
    binder.value("cardTemplate", cardTemplate);
    binder.view("panelPots", panelPots);
    binder.component("txtPots", txtPots);
}

void PokerComunityCard::OpenCommunityCard(const std::vector<int>& cardIds, float timeDelay) {
    startSequence(ShowCards(timeDelay, cardIds));
}

// The ids are taken by value because the sequence resumes after the caller's vector may be gone.
Sequence PokerComunityCard::ShowCards(float timeDelay, std::vector<int> cardIds) {
    co_await Wait(timeDelay);
    // Three cards are all created in this one pass with zoom delays of 0, 0.2 and 0.4 s.
    for (size_t i = 0; i < cardIds.size(); ++i)
        showCard(cardIds[i], static_cast<float>(i) * kCardStepSeconds);
}

void PokerComunityCard::showCard(int cardId, float delay) {
    if (auto found = cards.find(cardId); found != cards.end() && found->second) {
        RuleLog::error("DA CO CARD NAY TREN BAN");
        return;
    }
    if (!panel)
        return;
    View* made = Engine::current().resources().instantiate(cardTemplate, *panel);
    PokerCard* card = made ? made->getComponent<PokerCard>() : nullptr;
    if (!card) {
        if (made)
            made->destroy();
        return;
    }
    host().playSound("FLIP_CARD_DEALT");
    card->OnZoomCard(cardId, delay);
    cards[cardId] = card;
}

void PokerComunityCard::OnPots(std::int64_t amount, float timeDelay) {
    if (amount == money || !panelPots)
        return;
    if (amount <= 0) {
        // Everything paid out: an empty pot is not shown.
        money = 0;
        Tweens::killTarget(panelPots.get());
        panelPots->setActive(false);
        if (txtPots)
            txtPots->setText("0");
        return;
    }
    // Only a pot that was empty grows from flat; a later raise keeps its height and changes the
    // text.
    if (money <= 0)
        panelPots->setLocalScale({1, 0});
    money = amount;
    panelPots->setActive(true);
    // The label changes when the delayed tween starts, so it is held by Ref in case the text is
    // gone by then.
    Ref<Text> label = txtPots;
    const std::string shown = host().money(amount);
    Tweens::killTarget(panelPots.get());
    Tweens::scaleYTo(panelPots, 1, kPotGrowSeconds).delay(timeDelay).onStart([label, shown] {
        if (label)
            label->setText(shown);
    });
}

void PokerComunityCard::WinCard(const std::vector<int>* cardBests) {
    if (!cardBests)
        return;
    for (auto& [id, card] : cards) {
        if (!card)
            continue;
        // Every card is dimmed first, so a second winner's cards replace those of the first.
        card->OnHighLight(false);
        if (std::find(cardBests->begin(), cardBests->end(), id) != cardBests->end())
            card->OnHighLight(true);
    }
}

void PokerComunityCard::OnClear() {
    for (auto& [id, card] : cards) {
        if (card)
            card->view().destroy();
    }
    cards.clear();
    if (panelPots)
        panelPots->setActive(false);
    money = 0;
    if (txtPots)
        txtPots->setText("0");
}
