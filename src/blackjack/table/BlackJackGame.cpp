#include "blackjack/table/BlackJackGame.h"

#include "account/MoneyArithmetic.h"
#include "account/UserProfile.h"
#include "blackjack/table/BlackJackMainPlayer.h"
#include "blackjack/table/BlackJackTexts.h"
#include "blackjack/table/BlackJackWin.h"
#include "cards/BlackJackCardDeck.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/services/Random.h"
#include "shell/GameManager.h"
#include "shell/LoadingScene.h"
#include "shell/SceneContanst.h"
#include "table/TableHost.h"

namespace {

void notify(const std::string& text) {
    if (GameManager* manager = GameManager::Instance())
        manager->ShowNotification(text);
}

}  // namespace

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
    NUM_OF_SLOT = 2;
    TIME_WAITING_START_GAME = 2;
    MIN_PLAYER_TO_START_GAME = 2;
    TIME_OF_ONE_TURN = 30;
    cardDeck = std::make_unique<BlackJackCardDeck>();
    state = GameState::NONE;
    totalBet = 0;
    showStake(false);
    UserProfile* profile = UserProfile::Instance();
    OnPlayerJoinTable(profile ? profile->getUserId() : 0, "", "", 1, true);
    OnPlayerJoinTable(DEALER_ID, "", "", 1, true);
}

void BlackJackGame::OnStartGame() {
    ICardGame::OnStartGame();
    playingPlayers = slotPlayers;
    for (auto& [id, player] : playingPlayers) {
        if (player)
            player->OnStartGame();
    }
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
    if (state != GameState::BETTING)
        return;
    if (totalBet == 0) {
        notify(BlackJackTexts::text(BlackJackTexts::kNeedBetId));
        return;
    }
    UserProfile* profile = UserProfile::Instance();
    if (!profile || !profile->subMoney(totalBet)) {
        notify(BlackJackTexts::text(BlackJackTexts::kNoMoneyId));
        return;
    }
    state = GameState::PLAYING;
    auto* deck = static_cast<BlackJackCardDeck*>(cardDeck.get());
    for (IPlayer* player : playersBySlot()) {
        player->resetListCard();
        for (auto* card : deck->deal(random()))
            if (card)
                player->addCard(card);
    }
    circle = 0;
    watingPlayer = mainPlayer();
    OnDealCards(panelDealCard, DEAL_CARD_COUNT, nullptr, kDealBetweenSeats, kDealBetweenPasses);
}

void BlackJackGame::OnFinishDealCard() {
    ICardGame::OnFinishDealCard();
    for (IPlayer* player : playersBySlot()) {
        if (auto* seat = dynamic_cast<BlackJackPlayer*>(player))
            seat->OnFinishDealCard();
    }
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
        watingPlayer.get() != mainPlayer())
        return;
    UserProfile* profile = UserProfile::Instance();
    if (!profile || !profile->subMoney(totalBet)) {
        notify(BlackJackTexts::text(BlackJackTexts::kNoMoneyId));
        return;
    }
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
    TableHost::OnPlaySound("BT");
    GameManager* manager = GameManager::Instance();
    if (!manager)
        return;
    Ref<BlackJackGame> self(this);
    manager->ShowMessageBox(BlackJackTexts::text(BlackJackTexts::kLeaveTitleId),
                            BlackJackTexts::text(BlackJackTexts::kLeaveTextId), MESSAGETYPE::YES_NO,
                            [self] {
                                if (self)
                                    self->OnLeaveTable();
                            });
}

void BlackJackGame::OnLeaveTable() {
    ICardGame::OnLeaveTable();
    OnClear();
    if (GameManager* manager = GameManager::Instance())
        manager->OnLoadScene(SceneContanst::HOME);
}

void BlackJackGame::update(float dt) {
    ICardGame::update(dt);
    if (Engine::current().input().wasPressed(Key::Back))
        OnClickBackHome();
}

BlackJackMainPlayer* BlackJackGame::mainPlayer() {
    UserProfile* profile = UserProfile::Instance();
    return getPlayerByID<BlackJackMainPlayer>(profile ? profile->getUserId() : 0);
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

RandomSource& BlackJackGame::random() {
    return random_ ? *random_ : Engine::current().random();
}
