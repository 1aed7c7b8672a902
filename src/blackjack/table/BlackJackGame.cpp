#include "blackjack/table/BlackJackGame.h"

#include "account/MoneyArithmetic.h"
#include "account/UserProfile.h"
#include "blackjack/table/BlackJackMainPlayer.h"
#include "blackjack/table/BlackJackTexts.h"
#include "blackjack/table/BlackJackWin.h"
#include "cards/BlackJackCardDeck.h"
#include "platform/core/Binder.h"
#include "shell/frame/GameManager.h"
#include "shell/startup/LoadingScene.h"
#include "table/TableHost.h"

void BlackJackGame::bind(Binder& binder) {
    ICardGame::bind(binder);
    binder.view("panelDealCard", panelDealCard);
    binder.component("txtBet", txtBet);
    binder.value("winDialog", winDialog);
    binder.handler("OnClickClearBet", [this](const std::string&) { OnClickClearBet(); });
    binder.handler("OnClickDealCard", [this](const std::string&) { OnClickDealCard(); });
    binder.handler("OnClickHit", [this](const std::string&) { OnClickHit(); });
    binder.handler("OnClickStand", [this](const std::string&) { OnClickStand(); });
    binder.handler("OnClickDouble", [this](const std::string&) { OnClickDouble(); });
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
    doubled_ = false;
    watingPlayer = nullptr;
    showStake(false);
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
    if (state != GameState::BETTING || !takeStake(totalBet))
        return;
    state = GameState::PLAYING;
    dealHands<BlackJackCardDeck>();
    circle = 0;
    watingPlayer = mainPlayer();
    OnDealCards(panelDealCard, DEAL_CARD_COUNT, nullptr, kDealBetweenSeats, kDealBetweenPasses);
}

void BlackJackGame::OnFinishDealCard() {
    ICardGame::OnFinishDealCard();
    finishDealForEach<BlackJackPlayer>();
    OnPlayerTurn(kFirstTurnDelay);
}

void BlackJackGame::OnPlayerTurn(float timeDelay) {
    startSequence(PlayerTurnAfter(timeDelay));
}

Sequence BlackJackGame::PlayerTurnAfter(float timeDelay) {
    co_await Wait{timeDelay};
    if (isPlaying && watingPlayer)
        watingPlayer->OnTurn(0, static_cast<float>(TIME_OF_ONE_TURN));
}

void BlackJackGame::OnClickHit() {
    OnHitCard();
}

void BlackJackGame::OnHitCard() {
    if (!isPlaying || state != GameState::PLAYING || !watingPlayer)
        return;
    ICardDeck::Card* card = cardDeck->shiftRandom(random());
    if (!card)
        return;
    watingPlayer->OnHitCard(panelDealCard, card);
    if (watingPlayer->CheckEndGame())
        fastEndGame();
}

void BlackJackGame::OnClickStand() {
    OnStand();
}

void BlackJackGame::OnStand() {
    if (!watingPlayer || state != GameState::PLAYING)
        return;
    watingPlayer->OnStand();
    if (!isPlaying)
        return;
    if (circle == 0) {
        BlackJackPlayer* house = dealer();
        watingPlayer = house;
        circle = 1;
        if (house && !house->CheckEndGame()) {
            OnPlayerTurn(kDealerTurnDelay);
            return;
        }
    }
    normalEndGame();
}

void BlackJackGame::OnClickDouble() {
    if (!isPlaying || state != GameState::PLAYING || circle != 0 || !watingPlayer ||
        watingPlayer.get() != mainPlayer() || !takeStake(totalBet))
        return;
    OnDoubleBet(totalBet);
    doubled_ = true;
    OnHitCard();
    OnStand();
}

void BlackJackGame::OnDoubleBet(std::int64_t money) {
    if (!isPlaying || state != GameState::PLAYING)
        return;
    totalBet = MoneyArithmetic::add(totalBet, money);
    showStake(true);
}

void BlackJackGame::fastEndGame() {
    // Only the seat whose turn it is can go over: the dealer's bust is the player's win.
    const bool dealerBust = watingPlayer.get() != mainPlayer();
    endGame(dealerBust ? BlackJackPlayer::Compare::WIN : BlackJackPlayer::Compare::LOSS,
            dealerBust ? MoneyArithmetic::add(totalBet, totalBet) : 0);
}

void BlackJackGame::normalEndGame() {
    BlackJackMainPlayer* player = mainPlayer();
    BlackJackPlayer* house = dealer();
    if (!player || !house)
        return;
    const auto result = BlackJackLogic::compareCard(player->getHandCard(), house->getHandCard());
    std::int64_t payout = 0;
    if (result == BlackJackPlayer::Compare::DRAW)
        payout = totalBet;
    else if (result == BlackJackPlayer::Compare::WIN)
        payout = MoneyArithmetic::add(totalBet, totalBet);
    endGame(result, payout);
}

void BlackJackGame::endGame(BlackJackPlayer::Compare result, std::int64_t payout) {
    for (IPlayer* seat : playersBySlot())
        seat->OnFinishGame();
    UserProfile* profile = UserProfile::Instance();
    if (payout > 0 && profile)
        profile->addMoney(payout);
    BlackJackMainPlayer* player = mainPlayer();
    const bool natural = player && BlackJackLogic::checkBlackJack(player->getHandCard());
    if (player)
        player->OnShowWin(result);
    if (result == BlackJackPlayer::Compare::WIN && (natural || doubled_)) {
        if (GameManager* manager = GameManager::Instance())
            manager->OnShowDialog<BlackJackWin>(winDialog);
    }
    watingPlayer = nullptr;
    OnEndGame();
}

void BlackJackGame::OnClickBackHome() {
    AskToLeaveTable();
}

BlackJackMainPlayer* BlackJackGame::mainPlayer() {
    return getPlayerByID<BlackJackMainPlayer>(humanId());
}

BlackJackPlayer* BlackJackGame::dealer() {
    return getPlayerByID<BlackJackPlayer>(DEALER_ID);
}

void BlackJackGame::showStake(bool isShow) {
    if (!txtBet)
        return;
    if (View* display = txtBet->view().parent())
        display->setActive(isShow);
    txtBet->setText(TableHost::FormatMoneyDot(totalBet));
}
