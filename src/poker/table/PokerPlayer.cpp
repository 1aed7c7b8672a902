/*
 * Shows one poker seat and plays it for a bot. The getters look up the rules' seat through game
 * and id on each call, while money holds what is on display. onNewGame clears the seat for a hand,
 * OnCompleteCardMove counts the cards in, and showStart and showBet copy the rules' results to the
 * views. On a bot's turn OnCalculator starts a timed sequence that asks the game for a decision
 * and hands it back through bet().
 */
#include "poker/table/PokerPlayer.h"

#include <algorithm>

#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Tweens.h"
#include "platform/services/Random.h"
#include "poker/rules/PokerBot.h"
#include "poker/rules/PokerBotOdds.h"
#include "poker/table/PokerGame.h"
#include "poker/table/PokerHandText.h"

void PokerPlayer::bind(Binder& binder) {
    IPlayer::bind(binder);
    binder.view("panelInfo", panelInfo);
    binder.view("panelFold", panelFold);
    binder.components("cards", cards);
    binder.component("pokerBet", pokerBet);
    binder.component("pokerStatus", pokerStatus);
    binder.component("txtCardType", txtCardType);
}

// Null while the seat is empty (id -1), has no game or is unknown to the rules, so callers must
// test it. The pointer is fetched anew each time and not stored.
const PokerSeat* PokerPlayer::seat() const {
    return game && id != -1 ? game->seatOf(id) : nullptr;
}

int PokerPlayer::getSlot() const {
    const PokerSeat* rules = seat();
    return rules ? rules->slot : IPlayer::getSlot();
}

// Without a rules' seat the shown money is the only figure left, so it is the fallback.
std::int64_t PokerPlayer::getChip() const {
    const PokerSeat* rules = seat();
    return rules ? rules->chip : money;
}

std::int64_t PokerPlayer::getMinBet() const {
    const PokerSeat* rules = seat();
    return rules ? rules->minBet : 0;
}

std::int64_t PokerPlayer::getChipBetInRound() const {
    const PokerSeat* rules = seat();
    return rules ? rules->chipBetInRound : 0;
}

PokerBetType PokerPlayer::getBetType() const {
    const PokerSeat* rules = seat();
    return rules ? rules->betType : PokerBetType::NONE;
}

bool PokerPlayer::canContinueBet() const {
    const PokerSeat* rules = seat();
    return rules && rules->canContinueBet();
}

bool PokerPlayer::isInHand() const {
    return game && game->playingPlayers.count(id) > 0;
}

std::vector<int> PokerPlayer::holeCardIds() const {
    const PokerSeat* rules = seat();
    return rules ? rules->cardIds() : std::vector<int>{};
}

void PokerPlayer::Init(int playerId, const std::string& name, const std::string& avatar,
                       std::int64_t chips, int seatNumber) {
    IPlayer::Init(playerId, name, avatar, chips, seatNumber);
    if (pokerBet)
        pokerBet->OnClear();
    if (pokerStatus)
        pokerStatus->OnClear();
}

void PokerPlayer::onNewGame() {
    resetListCard();
    shownHandType = PokerHandType::ERROR;
    // OnCompleteCardMove uses this as the index of the next card; a leftover 2 would leave both
    // cards of the new hand without a back.
    dealtCards_ = 0;
    OnClear();
}

void PokerPlayer::showStart() {
    const PokerSeat* rules = seat();
    if (!rules)
        return;
    if (pokerStatus) {
        // Action and role share one status view, so a seat that is already all-in at the start
        // shows that instead of its role.
        if (rules->betType == PokerBetType::ALLIN)
            pokerStatus->OnStatus(PokerBetType::ALLIN);
        else
            pokerStatus->OnRole(rules->pokerRole);
    }
    if (pokerBet)
        pokerBet->OnBet(rules->chipBetInRound);
    setMoney(rules->chip);
}

void PokerPlayer::showBet(const PokerBetResult& result) {
    // The fold panel and the 0.8 scale stay until OnClear undoes them.
    if (result.betType == PokerBetType::FOLD) {
        if (panelFold)
            panelFold->setActive(true);
        if (panelInfo)
            Tweens::scaleTo(panelInfo, kFoldScale, kFoldSeconds);
    }
    if (pokerBet)
        pokerBet->OnBet(result.amount);
    if (pokerStatus)
        pokerStatus->OnStatus(result.betType);
    setMoney(result.chip);
}

void PokerPlayer::onNewRound(Ref<View> panelPots) {
    if (pokerBet)
        pokerBet->OnNewRound(panelPots);
    if (canContinueBet())
        startSequence(HideActionLater());
}

Sequence PokerPlayer::HideActionLater() {
    co_await Wait(kHideActionDelay);
    // Asked again after the wait, because the seat may have lost its ability to act meanwhile, and
    // its label then has to stay.
    if (pokerStatus && canContinueBet())
        pokerStatus->HideLabel();
}

void PokerPlayer::setShownHand(const PokerShownHand& hand) {
    shownHandType = hand.handType;
}

// Matches by card id and only switches lights on; a card outside the list keeps the state it had.
void PokerPlayer::highlightCards(const std::vector<int>& bestCards) {
    for (auto& card : cards) {
        if (card && std::find(bestCards.begin(), bestCards.end(), card->id) != bestCards.end())
            card->OnHighLight(true);
    }
}

// The counter advances even when a view is missing, so later arrivals still meet their own card.
// Arrivals beyond the last view are counted and show nothing.
void PokerPlayer::OnCompleteCardMove() {
    if (dealtCards_ < cards.size() && cards[dealtCards_])
        cards[dealtCards_]->ShowBack();
    ++dealtCards_;
}

// Pairs views and card ids by index and stops at the shorter list, so a seat without cards flips
// nothing. The first card gets a delay of 0 and the second 0.1 seconds.
void PokerPlayer::flipHoleCards() {
    std::vector<int> ids = holeCardIds();
    for (size_t i = 0; i < cards.size() && i < ids.size(); ++i) {
        if (cards[i])
            cards[i]->OnFlipCard(ids[i], static_cast<float>(i) * kCardFlipStep);
    }
}

void PokerPlayer::OnShowCard() {
    if (getBetType() != PokerBetType::FOLD)
        flipHoleCards();
}

void PokerPlayer::OnCalculator(const std::vector<int>&, float current, float total) {
    OnTurn(current, total);
    startSequence(OnWaitingBotTurn());
}

Sequence PokerPlayer::OnWaitingBotTurn() {
    Random& random = Engine::current().random();
    co_await Wait(random.rangeFloat(kThinkMin, kThinkMax));
    co_await NextFrame();
    // Looked up after the waits, since a pointer taken before them could be stale by now. Null
    // means the player has gone, and nothing is bet.
    const PokerSeat* rules = seat();
    if (!rules || !game)
        co_return;
    game->bet(this, game->botDecision(*rules));
}

void PokerPlayer::showCardTypeLabel(bool shown) {
    if (!txtCardType)
        return;
    // The parent is switched when there is one, so everything under it appears and disappears with
    // the text.
    View& label = txtCardType->view();
    (label.parent() ? *label.parent() : label).setActive(shown);
}

void PokerPlayer::OnWin(std::int64_t total) {
    IPlayer::OnWin(total);
    host().playSound("WIN_POT");
    if (pokerStatus)
        pokerStatus->HideLabel();
    // The type is ERROR unless setShownHand has given a ranking since onNewGame, so a pot won
    // without a showdown shows no category.
    if (shownHandType != PokerHandType::ERROR && txtCardType) {
        txtCardType->setText(PokerHandText::GetStringHandType(texts(), shownHandType));
        showCardTypeLabel(true);
    }
}

void PokerPlayer::PokerPlayerWin(std::int64_t newMoney, Ref<View> panelPots,
                                 std::int64_t winMoney) {
    // A virtual call: for the player's own seat it also reports the win and counts it in his
    // record before the chips fly.
    OnWin(newMoney);
    if (pokerBet)
        pokerBet->OnWin(panelPots, panelJoin, winMoney);
}

void PokerPlayer::OnChat(const std::string& message, ChatType chatType) {
    float delay = Engine::current().random().rangeFloat(kChatDelayMin, kChatDelayMax);
    if (chat)
        chat->OnChat(message, chatType, delay);
}

// The base seat has no wallet to draw on, so it shows nothing left and brings in no chips.
std::int64_t PokerPlayer::OnBuyIn(std::int64_t) {
    setMoney(0);
    return 0;
}

void PokerPlayer::OnClear() {
    IPlayer::OnClear();
    for (auto& card : cards) {
        if (card)
            card->OnClear();
    }
    if (txtCardType)
        txtCardType->setText("");
    showCardTypeLabel(false);
    if (pokerBet)
        pokerBet->OnClear();
    if (pokerStatus)
        pokerStatus->OnClear();
    // Only a panel that a fold has shrunk needs the tween; one at full size is left alone.
    if (panelInfo && panelInfo->localScale().x < 1)
        Tweens::scaleTo(panelInfo, 1, kInfoRestoreSeconds);
    if (panelFold)
        panelFold->setActive(false);
}

void PokerPlayer::OnLeaveTable() {
    IPlayer::OnLeaveTable();
    // Without this, a pending bot decision or label change could wake up in a seat that is empty
    // or already taken by another player.
    stopAllSequences();
}
