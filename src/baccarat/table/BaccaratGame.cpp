/*
 * Runs the table through its states: bets are changed only in BETTING, OnClickDealCard() moves to
 * PLAYING, and onNormalEndGame() to SETTLED. After the deal the coup advances by callbacks:
 * OnFinishDealCard() starts the player hand's turn, OnTurn() waits and leads to playTurn(), and
 * afterTurn() passes on to the banker's turn or the end. The coup decides cards and payment, while
 * the seats, spots and road only show them. Stakes live in stakes_, from which showStakes()
 * refreshes the total and the spots.
 */
#include "baccarat/table/BaccaratGame.h"

#include <numeric>

#include "account/UserProfile.h"
#include "baccarat/table/BaccaratTexts.h"
#include "base/MoneyArithmetic.h"
#include "cards/BaccaratCardDeck.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Tweens.h"
#include "shell/startup/LoadingScene.h"

namespace {

std::int64_t sum(const BaccaratGame::Stakes& stakes) {
    std::int64_t total = 0;
    for (std::int64_t stake : stakes)
        total = MoneyArithmetic::add(total, stake);
    return total;
}

}  // namespace

void BaccaratGame::bind(Binder& binder) {
    ICardGame::bind(binder);
    binder.view("panelDealCard", panelDealCard);
    binder.components("bets", bets);
    binder.components("chips", chips);
    binder.component("road", road);
    binder.component("txtTotalBet", txtTotalBet);
    binder.view("panelResult", panelResult);
    binder.component("txtResult", txtResult);
    binder.component("txtResultWin", txtResultWin);
    binder.handler("OnClickDealCard", [this](const std::string&) { OnClickDealCard(); });
    binder.handler("OnClickClearBet", [this](const std::string&) { OnClickClearBet(); });
    binder.handler("OnClickRebet", [this](const std::string&) { OnClickRebet(); });
    binder.handler("OnClickBackHome", [this](const std::string&) { OnClickBackHome(); });
}

void BaccaratGame::start() {
    ICardGame::start();
    // Without a chosen chip selectedChip_ stays 0 and OnBetSpot() ignores every press, so the
    // first chip is chosen at once.
    if (!chips.empty() && chips.front())
        OnSelectChip(chips.front()->money);
}

void BaccaratGame::OnInit() {
    LoadingScene::StartWithoutLoading();
    ICardGame::OnInit();
    cardDeck = std::make_unique<BaccaratCardDeck>();
    totalBet = 0;
    state = GameState::NONE;
    stakes_ = {};
    showStakes();
    hideResult();
    seatPlayerAgainstHouse(BANKER_ID);
}

void BaccaratGame::OnStartGame() {
    ICardGame::OnStartGame();
    dealInEveryoneSeated();
    coup_ = BaccaratCoup();
    // Only the current stakes are emptied; lastStakes_ survives into the new game for
    // OnClickRebet().
    stakes_ = {};
    state = GameState::BETTING;
    for (Ref<BaccaratBet>& bet : bets) {
        if (bet)
            bet->OnClear();
    }
    showStakes();
    hideResult();
}

void BaccaratGame::OnSelectChip(std::int64_t money) {
    selectedChip_ = money;
    for (Ref<BaccaratChip>& chip : chips) {
        // Chips are matched by value, so two chips of the same value would both show as chosen.
        if (chip)
            chip->ShowSelected(chip->money == money);
    }
}

void BaccaratGame::OnBetSpot(BaccaratBetType type) {
    if (!isPlaying || state != GameState::BETTING || selectedChip_ <= 0)
        return;
    auto& stake = stakes_[static_cast<size_t>(type)];
    stake = MoneyArithmetic::add(stake, selectedChip_);
    host().playSound("BT");
    showStakes();
}

void BaccaratGame::OnClickClearBet() {
    if (!isPlaying || state != GameState::BETTING)
        return;
    stakes_ = {};
    showStakes();
}

void BaccaratGame::OnClickRebet() {
    // With no earlier stakes the press does nothing, rather than wiping the bets already laid.
    // Otherwise the old stakes replace the current ones: 100 on the cloth and 300 last time makes
    // 300, not 400.
    if (!isPlaying || state != GameState::BETTING || sum(lastStakes_) == 0)
        return;
    stakes_ = lastStakes_;
    showStakes();
}

void BaccaratGame::OnClickDealCard() {
    // The state is tested first, so the stake is taken only while betting. If takeStake() refuses,
    // the table stays in BETTING with its bets unchanged; once it succeeds, PLAYING keeps a second
    // press from charging again.
    if (state != GameState::BETTING || !takeStake(totalBet))
        return;
    state = GameState::PLAYING;
    lastStakes_ = stakes_;
    coup_ = BaccaratCoup();
    coup_.deal(*cardDeck, random());
    // Both seats get their hands before the animation starts, because they look up each card's
    // face in that list as it arrives.
    if (BaccaratPlayer* player = playerSeat())
        player->setListCard(coup_.playerCards());
    if (BaccaratPlayer* banker = bankerSeat())
        banker->setListCard(coup_.bankerCards());
    OnDealCards(panelDealCard, DEAL_CARD_COUNT, nullptr, kDealBetweenSeats, kDealBetweenPasses);
}

void BaccaratGame::OnFinishDealCard() {
    ICardGame::OnFinishDealCard();
    finishDealForEach<BaccaratPlayer>();
    OnTurn(BaccaratCoup::Hand::PLAYER, kFirstTurnDelay);
}

void BaccaratGame::OnTurn(BaccaratCoup::Hand hand, float timeDelay) {
    startSequence(TurnAfter(hand, timeDelay));
}

Sequence BaccaratGame::TurnAfter(BaccaratCoup::Hand hand, float timeDelay) {
    co_await Wait{timeDelay};
    // Play may have ended during the wait, so the state is checked again before the turn is
    // played.
    if (isPlaying && state == GameState::PLAYING)
        playTurn(hand);
}

void BaccaratGame::playTurn(BaccaratCoup::Hand hand) {
    const bool isPlayer = hand == BaccaratCoup::Hand::PLAYER;
    // Turns run one after the other, so the banker's decision is asked only when the player hand
    // is complete, third card included.
    const BaccaratHitRule::Decision decision =
        isPlayer ? coup_.playerDecision() : coup_.bankerDecision();
    BaccaratPlayer* seat = seatOf(hand);
    // A hand that stands has nothing to animate, so the coup moves straight on.
    if (!decision.hitCard || !seat) {
        afterTurn(hand);
        return;
    }
    ICardDeck::Card* card = coup_.draw(*cardDeck, random());
    if (!card)
        return;
    // The callback runs after the card has flown in, by which time the table may be gone; the Ref
    // is tested before use.
    Ref<BaccaratGame> self(this);
    seat->OnHitCard(panelDealCard, card, [self, hand] {
        if (self)
            self->afterTurn(hand);
    });
}

void BaccaratGame::afterTurn(BaccaratCoup::Hand hand) {
    if (hand == BaccaratCoup::Hand::PLAYER)
        OnTurn(BaccaratCoup::Hand::BANKER, kBankerTurnDelay);
    else
        onNormalEndGame();
}

void BaccaratGame::onNormalEndGame() {
    BaccaratPlayer* player = playerSeat();
    BaccaratPlayer* banker = bankerSeat();
    // Requiring PLAYING, which is left for SETTLED below, means that a second call for the same
    // coup pays nothing.
    if (!isPlaying || state != GameState::PLAYING || !player || !banker)
        return;
    const BaccaratRound round = coup_.round();
    // The winning hand's seat shows its win with an amount of 0, since the money belongs to the
    // user's bets and not to the hand; on a tie neither seat shows one.
    if (round.result() == BaccaratLogic::BaccaratCompareType::WIN)
        player->OnWin(0);
    else if (round.result() == BaccaratLogic::BaccaratCompareType::LOSS)
        banker->OnWin(0);
    const auto settlement = coup_.settle(stakes_);
    // The deal already took the stakes, so the wallet gets the whole return, stake included: 100
    // on a winning player bet adds 200.
    if (settlement.total > 0) {
        if (UserProfile* profile = UserProfile::Instance())
            profile->addMoney(settlement.total);
    }
    for (Ref<BaccaratBet>& bet : bets) {
        // A returned bet is not a win: after a tie the player and banker spots stay unlit though
        // their stakes come back.
        if (bet)
            bet->ShowWin(BaccaratPayTable::outcome(bet->betType, round) ==
                         BaccaratPayTable::Outcome::Won);
    }
    state = GameState::SETTLED;
    showResult(round, settlement);
    if (road)
        road->Add(round);
    OnEndGame();
}

void BaccaratGame::OnClear() {
    ICardGame::OnClear();
    coup_ = BaccaratCoup();
}

void BaccaratGame::update(float) {
    if (Engine::current().input().wasPressed(Key::Back))
        OnClickBackHome();
}

void BaccaratGame::OnClickBackHome() {
    host().playSound("BT");
    Ref<BaccaratGame> self(this);
    auto leave = [self] {
        if (self)
            self->OnLeaveTable();
    };
    // Before the deal and after the settlement no stake is at risk, so the plain question is
    // enough.
    if (state != GameState::PLAYING) {
        host().askToLeave(std::move(leave));
        return;
    }
    // The cards are out: the coup is played without the player, who is not paid for it.
    host().askYesNo(host().text(GameHost::kLeaveTitleId),
                    host().text(GameHost::kLeaveQuestionId) + " " +
                        BaccaratTexts(host()).stakeLostText(totalBet),
                    std::move(leave));
}

BaccaratPlayer* BaccaratGame::playerSeat() {
    return getPlayerByID<BaccaratPlayer>(humanId());
}

BaccaratPlayer* BaccaratGame::bankerSeat() {
    return getPlayerByID<BaccaratPlayer>(BANKER_ID);
}

BaccaratPlayer* BaccaratGame::seatOf(BaccaratCoup::Hand hand) {
    return hand == BaccaratCoup::Hand::PLAYER ? playerSeat() : bankerSeat();
}

void BaccaratGame::showStakes() {
    // totalBet is derived here and is what the deal charges, so every change to stakes_ must be
    // followed by this call.
    totalBet = sum(stakes_);
    for (Ref<BaccaratBet>& bet : bets) {
        if (bet)
            bet->ShowStake(stakes_[static_cast<size_t>(bet->betType)]);
    }
    if (txtTotalBet)
        txtTotalBet->setText(host().money(totalBet));
}

void BaccaratGame::showResult(const BaccaratRound& round,
                              const BaccaratPayTable::Settlement& settlement) {
    if (!panelResult)
        return;
    panelResult->setActive(true);
    panelResult->setLocalScale({0, 0});
    Tweens::scaleTo(panelResult, 1, 0.25f).ease(Ease::OutBack);
    const BaccaratTexts texts(host());
    if (txtResult)
        txtResult->setText(texts.resultText(round.result()) + "  " +
                           std::to_string(round.playerPoint) + " : " +
                           std::to_string(round.bankerPoint));
    // What the game made or cost, not what came back: 195 back of 500 staked is -305.
    if (txtResultWin)
        txtResultWin->setText(texts.netText(settlement.net()));
    // This tests the coins returned, not the net, so the sound also plays when a game hands back
    // less than was staked.
    if (settlement.total > 0)
        host().playSound("COIN");
}

void BaccaratGame::hideResult() {
    if (panelResult)
        panelResult->setActive(false);
}
