/*
 * Runs a blackjack round by passing each button press to the round object and then showing what
 * changed. Chips gather in totalBet while state is BETTING; dealing takes the stake, gives the
 * round its deck and moves state to PLAYING. After a move, the round's turn tells who goes on: the
 * player's moves pass through afterPlayerMove, while the dealer's seat waits and calls back
 * OnDealerMove. A finished round goes to endGame, which pays the wallet. The next OnStartGame
 * replaces the round and opens betting again.
 */
#include "blackjack/table/BlackJackGame.h"

#include "account/UserProfile.h"
#include "base/MoneyArithmetic.h"
#include "blackjack/table/BlackJackMainPlayer.h"
#include "blackjack/table/BlackJackTexts.h"
#include "blackjack/table/BlackJackWin.h"
#include "cards/BlackJackCardDeck.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "shell/frame/GameManager.h"
#include "shell/startup/LoadingScene.h"

void BlackJackGame::bind(Binder& binder) {
    ICardGame::bind(binder);
    binder.view("panelDealCard", panelDealCard);
    binder.component("txtBet", txtBet);
    binder.value("winDialog", winDialog);
    binder.value("table", table);
    binder.view("splitButton", splitButton);
    binder.view("doubleButton", doubleButton);
    binder.view("rebetButton", rebetButton);
    binder.handler("OnClickClearBet", [this](const std::string&) { OnClickClearBet(); });
    binder.handler("OnClickDealCard", [this](const std::string&) { OnClickDealCard(); });
    binder.handler("OnClickHit", [this](const std::string&) { OnClickHit(); });
    binder.handler("OnClickStand", [this](const std::string&) { OnClickStand(); });
    binder.handler("OnClickDouble", [this](const std::string&) { OnClickDouble(); });
    binder.handler("OnClickSplit", [this](const std::string&) { OnClickSplit(); });
    binder.handler("OnClickRebet", [this](const std::string&) { OnClickRebet(); });
    binder.handler("OnClickBackHome", [this](const std::string&) { OnClickBackHome(); });
}

void BlackJackGame::OnInit() {
    LoadingScene::StartWithoutLoading();
    ICardGame::OnInit();
    cardDeck = std::make_unique<BlackJackCardDeck>();
    state = GameState::NONE;
    totalBet = 0;
    showStake(false);
    seatPlayerAgainstHouse(DEALER_ID);
}

void BlackJackGame::OnStartGame() {
    ICardGame::OnStartGame();
    dealInEveryoneSeated();
    state = GameState::BETTING;
    totalBet = 0;
    round_ = BlackJackRound(rules());
    showStake(false);
    // lastBet is 0 until a first deal has gone through, so there is nothing to repeat before then.
    if (rebetButton)
        rebetButton->setActive(lastBet > 0);
}

void BlackJackGame::OnBet(std::int64_t money) {
    if (!isPlaying || state != GameState::BETTING || money <= 0)
        return;
    totalBet = MoneyArithmetic::add(totalBet, money);
    showStake(true);
}

void BlackJackGame::OnClickClearBet() {
    if (!isPlaying || state != GameState::BETTING)
        return;
    totalBet = 0;
    showStake(true);
}

void BlackJackGame::OnClickDealCard() {
    // The state test comes before takeStake, so a second press during the round takes no money.
    // When the stake is refused, the table stays in BETTING with the chips still laid.
    if (state != GameState::BETTING || !takeStake(totalBet))
        return;
    state = GameState::PLAYING;
    // Kept before a double or split raises totalBet: a stake of 100 doubled to 200 is still
    // offered again as 100.
    lastBet = totalBet;
    round_.deal(deck(), random(), totalBet);
    // Both seats get their cards before the deal is animated, because their OnFinishDealCard
    // builds the card views from these lists.
    if (BlackJackMainPlayer* player = mainPlayer())
        player->setListCard(round_.playerCards());
    if (BlackJackPlayer* house = dealer())
        house->setListCard(round_.dealerCards());
    OnDealCards(panelDealCard, DEAL_CARD_COUNT, nullptr, kDealBetweenSeats, kDealBetweenPasses);
}

void BlackJackGame::OnFinishDealCard() {
    ICardGame::OnFinishDealCard();
    finishDealForEach<BlackJackPlayer>();
    if (round_.isOver()) {
        // The dealer's peek settled the round: her hidden card turns up.
        if (BlackJackPlayer* house = dealer())
            house->OpenAllCard();
        endGame();
        return;
    }
    OnPlayerTurn(kFirstTurnDelay);
}

void BlackJackGame::OnPlayerTurn(float timeDelay) {
    startSequence(PlayerTurnAfter(timeDelay));
}

Sequence BlackJackGame::PlayerTurnAfter(float timeDelay) {
    // The wait gives the table time to change, so the seat is looked up and isPlaying tested only
    // afterwards.
    co_await Wait{timeDelay};
    BlackJackPlayer* seat = seatOnTurn();
    if (!isPlaying || !seat)
        co_return;
    seat->OnTurn(0, static_cast<float>(TIME_OF_ONE_TURN));
    // The dealer's seat starts its think delay, which leads to OnDealerMove; the player's seat
    // instead gets the buttons for the moves open to him.
    if (round_.turn() == BlackJackRound::Turn::DEALER)
        seat->OnBotThink(BlackJackPlayer::kBotThinkSeconds);
    else
        showOpenMoves();
}

void BlackJackGame::OnClickHit() {
    OnHitCard();
}

void BlackJackGame::OnHitCard() {
    BlackJackPlayer* seat = seatOnTurn();
    if (!isPlaying || state != GameState::PLAYING || !seat)
        return;
    // Whose hit it is and which hand gets it are read before the hit, since the hit itself can
    // pass the turn on.
    const bool playersHit = round_.turn() == BlackJackRound::Turn::PLAYER;
    const int hand = round_.handOnTurn();
    ICardDeck::Card* card = round_.hit(deck(), random());
    if (!card)
        return;
    // After a split the card belongs to one of several hands, so all of them are drawn anew. A
    // single hand just gets the new card flown in.
    if (playersHit && round_.wasSplit())
        showPlayerHands();
    else
        showDrawn(*seat, card);
    // A finished round is tested first. Otherwise the dealer thinks again after her card, and this
    // repeats until dealerDraws is false and OnDealerMove stands.
    if (round_.isOver())
        endGame();
    else if (playersHit)
        afterPlayerMove(hand);
    else
        seat->OnBotThink(BlackJackPlayer::kBotThinkSeconds);
}

void BlackJackGame::OnClickStand() {
    OnStand();
}

void BlackJackGame::OnStand() {
    BlackJackPlayer* seat = seatOnTurn();
    if (!seat || state != GameState::PLAYING)
        return;
    if (round_.turn() == BlackJackRound::Turn::PLAYER && isPlaying) {
        // Read before the stand, so that afterPlayerMove can tell whether another split hand has
        // come up.
        const int hand = round_.handOnTurn();
        round_.stand(deck(), random());
        if (round_.wasSplit())
            showPlayerHands();
        afterPlayerMove(hand);
        return;
    }
    // The seat's turn display ends even when the table is no longer playing; the round is advanced
    // and settled only while it is.
    seat->OnStand();
    if (!isPlaying)
        return;
    round_.stand(deck(), random());
    endGame();
}

void BlackJackGame::OnDealerMove() {
    if (round_.dealerDraws())
        OnHitCard();
    else
        OnStand();
}

void BlackJackGame::OnClickDouble() {
    BlackJackMainPlayer* player = mainPlayer();
    // takeStake stands last in the condition, so money is asked for only once every other test has
    // passed. The amount is the stake of the hand on turn, not of the whole round.
    if (!isPlaying || state != GameState::PLAYING || !player || !round_.canDouble() ||
        !takeStake(round_.handStake()))
        return;
    const int hand = round_.handOnTurn();
    ICardDeck::Card* card = round_.doubleDown(deck(), random());
    // The round now holds the raised stake; copying it keeps the display in step with what will be
    // settled.
    totalBet = round_.stake();
    showStake(true);
    if (round_.wasSplit())
        showPlayerHands();
    else if (card)
        showDrawn(*player, card);
    if (round_.isOver()) {
        endGame();
        return;
    }
    afterPlayerMove(hand);
}

void BlackJackGame::OnClickSplit() {
    BlackJackMainPlayer* player = mainPlayer();
    if (!isPlaying || state != GameState::PLAYING || !player || !round_.canSplit() ||
        !takeStake(round_.handStake()))
        return;
    host().playSound("DEALING");
    round_.split(deck(), random());
    totalBet = round_.stake();
    showStake(true);
    showPlayerHands();
    // With 0 as the hand before, the running turn simply goes on while the round is at the first
    // hand; a new turn starts only if it has already moved to a later one.
    afterPlayerMove(0);
}

void BlackJackGame::OnClickRebet() {
    if (!isPlaying || state != GameState::BETTING || lastBet <= 0)
        return;
    // Replaces any chips already laid rather than adding to them. The deal then makes its usual
    // checks and takes the stake.
    totalBet = lastBet;
    showStake(true);
    OnClickDealCard();
}

// handBefore must be read before the move. If hand 0 stands and hand 1 comes up, the numbers
// differ and the player's turn starts afresh; a hit that leaves him on hand 0 only refreshes the
// buttons.
void BlackJackGame::afterPlayerMove(int handBefore) {
    BlackJackMainPlayer* player = mainPlayer();
    if (round_.turn() == BlackJackRound::Turn::PLAYER) {
        // His next split hand has a turn of its own.
        if (player && round_.handOnTurn() != handBefore)
            player->OnTurn(0, static_cast<float>(TIME_OF_ONE_TURN));
        showOpenMoves();
        return;
    }
    if (player)
        player->OnStand();
    afterPlayerStands();
}

void BlackJackGame::showPlayerHands() {
    if (BlackJackMainPlayer* player = mainPlayer())
        player->showHands(round_);
}

// The buttons keep their last setting, so this has to follow each player move that leaves him on
// turn.
void BlackJackGame::showOpenMoves() {
    const bool playing = round_.turn() == BlackJackRound::Turn::PLAYER;
    if (splitButton)
        splitButton->setActive(playing && round_.canSplit());
    if (doubleButton)
        doubleButton->setActive(playing && round_.canDouble());
}

void BlackJackGame::showDrawn(BlackJackPlayer& seat, ICardDeck::Card* card) {
    seat.OnHitCard(panelDealCard, card);
    // The bust test reads the seat's own hand, so it must follow OnHitCard, which adds the card
    // there at once, before its flight ends.
    if (round_.isBust(seat.getHandCard()))
        seat.OnBust();
}

void BlackJackGame::afterPlayerStands() {
    if (round_.turn() == BlackJackRound::Turn::DEALER) {
        OnPlayerTurn(kDealerTurnDelay);
        return;
    }
    // The dealer's natural ends the round before her turn: her hidden card turns up.
    if (BlackJackPlayer* house = dealer(); house && round_.dealerHasNatural())
        house->OpenAllCard();
    endGame();
}

// Leaves state at PLAYING, so other code has to ask the round whether it is over.
void BlackJackGame::endGame() {
    const BlackJackRound::Settlement settlement = round_.settle();
    // The seats finish before the result is shown: this hides the player's controls and stops a
    // dealer move still waiting.
    for (IPlayer* seat : playersBySlot())
        seat->OnFinishGame();
    UserProfile* profile = UserProfile::Instance();
    if (settlement.payout > 0 && profile)
        profile->addMoney(settlement.payout);
    BlackJackMainPlayer* player = mainPlayer();
    if (player)
        player->OnShowWin(settlement.result);
    // Only a win with a natural or a doubled stake gets the dialog. The payout includes the stake,
    // so the dialog is given the gain: a payout of 400 on a stake of 200 shows 200.
    if (settlement.result == BlackJackPlayer::Compare::WIN &&
        (round_.playerHasNatural() || round_.doubled())) {
        if (GameManager* manager = GameManager::Instance())
            manager->OnShowDialog<BlackJackWin>(winDialog, settlement.payout - round_.stake());
    }
    OnEndGame();
}

void BlackJackGame::OnClickBackHome() {
    askToLeave();
}

void BlackJackGame::update(float) {
    if (Engine::current().input().wasPressed(Key::Back))
        askToLeave();
}

void BlackJackGame::askToLeave() {
    host().playSound("BT");
    std::string question = host().text(GameHost::kLeaveQuestionId);
    // Leaving forfeits a stake in play: the round is not played out for the player.
    if (state == GameState::PLAYING && !round_.isOver())
        question.append(" ").append(
            texts().fill(BlackJackTexts::kStakeLostId, host().money(round_.stake())));
    // The answer can come after the table is gone, so the callback holds a Ref and tests it before
    // leaving.
    Ref<BlackJackGame> self(this);
    host().askYesNo(host().text(GameHost::kLeaveTitleId), question, [self] {
        if (self)
            self->OnLeaveTable();
    });
}

BlackJackMainPlayer* BlackJackGame::mainPlayer() {
    return getPlayerByID<BlackJackMainPlayer>(humanId());
}

const BlackJackRules& BlackJackGame::rules() const {
    // Any name other than "classic" gets the house rules.
    if (table == "classic")
        return classicRules_;
    return houseRules_;
}

BlackJackPlayer* BlackJackGame::dealer() {
    return getPlayerByID<BlackJackPlayer>(DEALER_ID);
}

BlackJackPlayer* BlackJackGame::seatOnTurn() {
    switch (round_.turn()) {
        case BlackJackRound::Turn::PLAYER:
            return mainPlayer();
        case BlackJackRound::Turn::DEALER:
            return dealer();
        case BlackJackRound::Turn::OVER:
            break;
    }
    return nullptr;
}

BlackJackCardDeck& BlackJackGame::deck() {
    // The cast holds because OnInit puts a BlackJackCardDeck in cardDeck; before OnInit this must
    // not be called.
    return static_cast<BlackJackCardDeck&>(*cardDeck);
}

void BlackJackGame::showStake(bool isShow) {
    if (!txtBet)
        return;
    // The text's parent is switched, so the whole stake display goes with it; the amount is
    // written even while hidden.
    if (View* display = txtBet->view().parent())
        display->setActive(isShow);
    txtBet->setText(host().money(totalBet));
}
