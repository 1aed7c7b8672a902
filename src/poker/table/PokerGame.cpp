/*
 * Runs a poker hand on screen on top of the rules held by table and driver. OnStartGame leads
 * through IStartGame and the dealing to OnPlayerTurn; each accepted bet then either passes the
 * turn on or ends the hand through fastEnd or finishNow, and both ways finish in OnEndGame. Chips
 * and results come from the rules, while communityCards, playingPlayers and the pot display follow
 * them for the views. OpenTable has to create the table and the driver before players are seated.
 */
#include "poker/table/PokerGame.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "account/AccountManager.h"
#include "account/UserProfile.h"
#include "backend/AdsManager.h"
#include "base/RuleLog.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/services/Clock.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "poker/rules/PokerHandHistory.h"
#include "poker/table/PokerMainPlayer.h"
#include "poker/table/PokerPlayer.h"
#include "shell/frame/GameManager.h"
#include "shell/startup/LoadingScene.h"
#include "table/BotManager.h"
#include "table/JoinGameHelper.h"

namespace {

constexpr int kNotEnoughCoinsTextId = 2012;
constexpr const char* kAdPlacement = "Poker";

UserData* userData() {
    AccountManager* account = AccountManager::Instance();
    return account ? account->GetUserData() : nullptr;
}

}  // namespace

void PokerGame::bind(Binder& binder) {
    ICardGame::bind(binder);
    binder.component("txtBlind", txtBlind);
    binder.component("comunityCard", comunityCard);
    binder.view("panelDealer", panelDealer);
    binder.component("pokerWinType", pokerWinType);
    binder.handler("OnClickLeaveTable", [this](const std::string&) { OnClickLeaveTable(); });
}

void PokerGame::OnInit() {
    ICardGame::OnInit();
    // The poker limits are written after the base has run, so they are the ones that stand.
    NUM_OF_SLOT = PokerTable::NUM_OF_SLOT;
    TIME_WAITING_START_GAME = 2;
    MIN_PLAYER_TO_START_GAME = PokerTable::MIN_PLAYER_TO_START_GAME;
    TIME_OF_ONE_TURN = static_cast<int>(PokerTable::TIME_OF_ONE_TURN);
    for (auto& hub : hubs) {
        // Each poker seat gets a pointer back to this game; a hub of another type is left alone.
        if (auto* seat = dynamic_cast<PokerPlayer*>(hub.get()))
            seat->game = this;
    }
    // The seats wake after the table; they take their players once all are awake.
    startSequence(OpenTable());
}

Sequence PokerGame::OpenTable() {
    co_await NextFrame();
    LoadingScene::StartWithoutLoading();
    std::int64_t buyIn = buyInFromLobby();
    RuleLog::debug("BUY IN: " + std::to_string(PokerTable::CalculatorRoom(buyIn)));
    Engine& engine = Engine::current();
    // The table comes first because the driver is constructed from it. Both draw on the engine's
    // one random source, and the game gives itself to the driver as its Guests.
    table = std::make_unique<PokerTable>(engine.random(), buyIn);
    PokerHandDriver::Guests& guests = *this;
    driver = std::make_unique<PokerHandDriver>(*table, engine.random(), guests);
    driver->writeHistory(
        [this](const PokerHandRecord& record, const PokerHandHistory::Time& started) {
            writeHandHistory(record, started);
        },
        [&engine] { return engine.clock().nowUnixSeconds(); });
    // The beginner's hands are the player's first ever, counted in his statistics.
    driver->countHandsWith([] {
        UserData* data = userData();
        // Without user data the count is BEGINNER_HANDS rather than zero, so an unknown player is
        // not reported as one who has yet to play his first hand.
        return data ? static_cast<int>(data->UserStatistics.PokerStatistics.TotalMatch)
                    : PokerHandDriver::BEGINNER_HANDS;
    });
    if (comunityCard)
        comunityCard->OnClear();
    UpdateBlind();
    // Seating uses table and driver without a null check, so it cannot be moved above their
    // creation.
    PlayerJoinGame();
    if (pokerWinType)
        pokerWinType->Clear();
}

std::int64_t PokerGame::buyInFromLobby() const {
    JoinGameHelper* join = JoinGameHelper::Instance();
    // An amount chosen in the lobby wins over the wallet rule below.
    if (join && join->moneyJoin > 0)
        return join->moneyJoin;
    UserProfile* profile = UserProfile::Instance();
    std::int64_t wallet = profile ? profile->getMoney() : 0;
    // Half the wallet is offered, capped at DEFAULT_BUY_IN and raised to at least the smallest
    // room. A wallet of 1001 proposes 500 before those limits, since the division drops the
    // remainder.
    return std::max(PokerTable::rooms[0], std::min(wallet / 2, PokerHandDriver::DEFAULT_BUY_IN));
}

std::int64_t PokerGame::CalculatorRoom() {
    return PokerTable::CalculatorRoom(buyInFromLobby());
}

void PokerGame::UpdateBlind() {
    const PokerLogic* logic = GetLogic();
    if (txtBlind && logic)
        txtBlind->setText("SB/BB: " + std::to_string(logic->minStake) + "/" +
                          std::to_string(logic->maxStake));
}

void PokerGame::PlayerJoinGame() {
    UserProfile* profile = UserProfile::Instance();
    std::int64_t chips = table->getLogic().defaultChip;
    // The coins leave the wallet before the seat is asked for, so chips at the table are already
    // paid for.
    if (profile && profile->takeToTable(chips)) {
        OnPlayerJoinTable(profile->getUserId(), profile->getNickname(), profile->getAvartar(),
                          chips, true);
        // Coins taken for a seat that was not given go straight back.
        if (!getPlayerByID(profile->getUserId()))
            profile->returnFromTable(chips);
    } else {
        host().showToast(host().text(kNotEnoughCoinsTextId));
    }
    // Bots are seated even when the player could not pay, so the table fills in either case.
    driver->seatOpeningBots();
    startWhenSeated();
}

void PokerGame::startWhenSeated() {
    if (!isPlaying && IsCanPlayMatch())
        startWaiting();
}

void PokerGame::PlayerReJoinGame() {
    UserProfile* profile = UserProfile::Instance();
    if (!profile || !table)
        return;
    // A returning player brings his whole wallet up to kMaxSeatChips, not the room's default. As
    // on the first join, the coins are taken first and handed back if no seat was given.
    const std::int64_t chips = std::min(profile->getMoney(), PokerTable::kMaxSeatChips);
    if (chips <= 0 || !profile->takeToTable(chips))
        return;
    OnPlayerJoinTable(profile->getUserId(), profile->getNickname(), profile->getAvartar(), chips,
                      true);
    if (!getPlayerByID(profile->getUserId()))
        profile->returnFromTable(chips);
}

bool PokerGame::seatNewBot() {
    BotManager* roster = BotManager::Instance();
    if (!roster || !table)
        return false;
    std::vector<std::string> seated;
    for (const auto& [id, player] : slotPlayers) {
        if (player)
            seated.push_back(player->getNickname());
    }
    UserModel bot = roster->GetRandomBot(seated);
    return joined(bot.id, bot.nickname, bot.avartar, table->GetMoneyBot());
}

bool PokerGame::joined(int id, const std::string& nickname, int avartar, std::int64_t money) {
    // OnPlayerJoinTable returns nothing, so success is read from the count: 4 before and 5 after
    // means a seat was given, while 4 and 4 means it was not. The false passed below keeps a
    // joining bot from starting the wait for a hand itself.
    const int before = seatedCount();
    OnPlayerJoinTable(id, nickname, std::to_string(avartar), money, false);
    return seatedCount() > before;
}

void PokerGame::OnPlayerJoinTable(int id, const std::string& nickname, const std::string& avartar,
                                  std::int64_t money, bool isStartGame) {
    if (!table)
        return;
    bool human = isHumanId(id);
    // An id already seated or a full table gets no new seat, but the start check at the end still
    // runs.
    if (!slotPlayers.count(id) && seatedCount() < static_cast<int>(hubs.size())) {
        int hub = driver->seat(id, nickname, money, human);
        // The driver picks the hub. A negative or too large index, or an empty hub, leaves the
        // player out of slotPlayers, which is how the join methods notice that they must return
        // the coins.
        if (hub >= 0 && hub < static_cast<int>(hubs.size()) && hubs[hub]) {
            const PokerSeat* seat = table->getPlayerByID(id);
            // The slot comes from the rules seat. If there is none, the count before this player
            // is added is used: with two seated he gets slot 3.
            hubs[hub]->Init(id, nickname, avartar, money, seat ? seat->slot : seatedCount() + 1);
            slotPlayers[id] = hubs[hub];
        }
    }
    if (isStartGame && !isPlaying && IsCanPlayMatch())
        startWaiting();
}

void PokerGame::OnPlayerLeaveTable(int id) {
    if (table)
        table->removePlayer(id);
    releaseSeat(id);
}

const PokerSeat* PokerGame::seatOf(int playerId) const {
    return table ? table->getPlayerByID(playerId) : nullptr;
}

// Adds the bets of the current round, which have not been gathered into the pots yet. Pots of 300
// with bets of 50 and 100 in front of two players give 450.
std::int64_t PokerGame::potWithBets() const {
    if (!table)
        return 0;
    std::int64_t total = table->getTotalMoneyPots();
    for (int id : table->getPlayingPlayers()) {
        if (const PokerSeat* seat = table->getPlayerByID(id))
            total += seat->chipBetInRound;
    }
    return total;
}

PokerPlayer* PokerGame::playerOf(int playerId) const {
    // The seats of the hand are searched before the chairs. An id found there is not looked up
    // again in slotPlayers, even if its seat turns out not to be a PokerPlayer and the result is
    // null.
    auto found = playingPlayers.find(playerId);
    if (found != playingPlayers.end())
        return dynamic_cast<PokerPlayer*>(found->second.get());
    auto seated = slotPlayers.find(playerId);
    return seated == slotPlayers.end() ? nullptr : dynamic_cast<PokerPlayer*>(seated->second.get());
}

PokerPlayer* PokerGame::watingPlayer() const {
    return table ? playerOf(table->getWatingPlayer()) : nullptr;
}

std::vector<PokerPlayer*> PokerGame::handPlayers() const {
    std::vector<PokerPlayer*> players;
    for (IPlayer* player : playersBySlot()) {
        if (auto* seat = dynamic_cast<PokerPlayer*>(player))
            players.push_back(seat);
    }
    return players;
}

std::int64_t PokerGame::botDecision(const PokerSeat& seat) {
    // Without a driver the answer is -1, the same amount that the fold button sends.
    return driver ? driver->botDecision(seat) : -1;
}

void PokerGame::ShowAds() {
    UserData* data = userData();
    // An ad is due when indexAds is 0, 3, 6 and so on. The counter also rises for beginners and
    // without user data, so it follows hands started, not ads shown.
    if (data && data->IsBigerMatch(PokerHandDriver::BEGINNER_HANDS) && indexAds % 3 == 0) {
        if (AdsManager* ads = AdsManager::Instance())
            ads->ShowInterstitial(kAdPlacement);
    }
    ++indexAds;
}

void PokerGame::OnStartGame() {
    if (isPlaying)
        return;
    ICardGame::OnStartGame();
    ShowAds();
    if (pokerWinType)
        pokerWinType->Clear();
    if (comunityCard)
        comunityCard->OnClear();
    // When the driver invites bots, the hand is held back by kBotsArriveDelay to let them arrive;
    // otherwise it starts without a pause.
    const float delay = driver && driver->inviteIfFew() ? kBotsArriveDelay : 0;
    if (IsCanPlayMatch()) {
        startSequence(IStartGame(delay));
        return;
    }
    // Nobody to play with: wait for players again rather than stay "playing".
    isPlaying = false;
    if (waitingGame)
        waitingGame->OnShowWaiting(true);
}

Sequence PokerGame::IStartGame(float delay) {
    co_await Wait(delay);
    UpdateBlind();
    if (!driver || !driver->startHand()) {
        // The flag is dropped before waiting again, because OnStartGame returns at once while it
        // is set and the next attempt would be ignored.
        isPlaying = false;
        startWaiting();
        co_return;
    }
    // Last hand's entries must go before the loop, since playerOf looks in this map first and
    // would return an old seat instead of the current chair.
    playingPlayers.clear();
    communityCards.clear();
    for (int id : table->getPlayingPlayers()) {
        if (PokerPlayer* player = playerOf(id))
            playingPlayers[id] = player;
    }
    for (PokerPlayer* player : handPlayers()) {
        player->onNewGame();
        if (const PokerSeat* seat = player->seat())
            player->setListCard(IPlayer::Cards(seat->cards.begin(), seat->cards.end()));
        player->OnStartGame();
    }
    RandomChat();
    // A second pass, so that showStart runs only after all the seats have received their cards.
    for (PokerPlayer* player : handPlayers())
        player->showStart();
    isPlaying = true;
    // The controls learn who can still act before the first turn, so the pre-actions can be armed
    // while the cards are being dealt.
    tellControlsTheBet();
    OnDealCards(panelDealer, PokerCardDeck::DEAL_CARD_NUMBER, nullptr, kDealToPlayerSeconds,
                kDealPassSeconds);
}

void PokerGame::OnFinishDealCard() {
    RandomChat();
    OnPlayerTurn(kFirstTurnDelay);
    for (PokerPlayer* player : handPlayers())
        player->OnFinishDealCard();
}

void PokerGame::OnPlayerTurn(float delay) {
    RandomChat();
    startSequence(OnWaitingPlayerTurn(delay));
}

Sequence PokerGame::OnWaitingPlayerTurn(float delay) {
    co_await Wait(delay);
    if (PokerPlayer* next = watingPlayer()) {
        Log::info("Poker: the turn of {}, {} to call", next->getNickname(), next->getMinBet());
        next->OnCalculator(communityCards, 0, static_cast<float>(TIME_OF_ONE_TURN));
        co_return;
    }
    // The blinds left nobody able to act: the board is dealt at once.
    std::vector<int> cards = table->newCirckleSpecial();
    // The board is extended before SetCardType below, which rates each hand against
    // communityCards.
    communityCards.insert(communityCards.end(), cards.begin(), cards.end());
    if (comunityCard)
        comunityCard->OpenCommunityCard(cards, kPotRevealDelay);
    for (PokerPlayer* player : handPlayers()) {
        if (comunityCard)
            player->onNewRound(comunityCard->panelPots);
        player->SetCardType(communityCards);
    }
    if (comunityCard)
        comunityCard->OnPots(getTotalMoneyPots(), kPotRevealDelay);
    finishNow();
}

void PokerGame::bet(PokerPlayer* pokerPlayer, std::int64_t moneyBet) {
    if (!isPlaying || !table || !pokerPlayer)
        return;
    // The driver decides whether the bet counts. A refused one returns below with the turn still
    // open and nothing changed on screen.
    PokerBetResult result = driver->bet(pokerPlayer->getId(), moneyBet);
    if (!result.accepted)
        return;
    Log::info("Poker: {} {} {}", pokerPlayer->getNickname(), pokerBetTypeName(result.betType),
              result.amount);
    RandomChat();
    pokerPlayer->OnEndTurn();
    pokerPlayer->showBet(result);
    if (result.betType == PokerBetType::ALLIN)
        RandomChat();
    // A fast end is handled first and returns, because it neither opens a new round nor shows the
    // cards.
    if (result.fastEnd) {
        tellControlsTheBet();
        fastEnd();
        return;
    }
    // One bet can close the round and finish the hand together, so the new cards and the gathered
    // pot are shown before finishNow is reached.
    if (result.roundClosed)
        showNewRound(result);
    // Told after the round change, so that the pre-actions match the state the next player will
    // act in.
    tellControlsTheBet();
    if (result.handFinished || result.nextPlayerId == -1) {
        finishNow();
        return;
    }
    OnPlayerTurn(result.turnDelay);
}

void PokerGame::tellControlsTheBet() {
    for (PokerPlayer* player : handPlayers()) {
        if (auto* human = dynamic_cast<PokerMainPlayer*>(player); human && human->pokerControler)
            human->pokerControler->OnTableBet(human->canContinueBet());
    }
}

void PokerGame::showNewRound(const PokerBetResult& result) {
    RandomChat();
    communityCards.insert(communityCards.end(), result.newCards.begin(), result.newCards.end());
    if (comunityCard && !result.newCards.empty())
        comunityCard->OpenCommunityCard(result.newCards, kPotRevealDelay);
    for (PokerPlayer* player : handPlayers()) {
        if (comunityCard)
            player->onNewRound(comunityCard->panelPots);
        // The shown money is set again from the rules, which hold the true stack after the round's
        // bets.
        player->setMoney(player->getChip());
        player->SetCardType(communityCards);
    }
    if (comunityCard)
        comunityCard->OnPots(getTotalMoneyPots(), kPotRevealDelay);
}

void PokerGame::fastEnd() {
    RandomChat();
    // The last round was never closed, so its bets are added by potWithBets; the pots alone would
    // show too little.
    if (comunityCard)
        comunityCard->OnPots(potWithBets(), 0);
    for (PokerPlayer* player : handPlayers()) {
        if (comunityCard && player->pokerBet)
            player->pokerBet->OnNewRound(comunityCard->panelPots);
        player->OnFinishGame();
    }
    startSequence(OnWaitingFastFinishGame());
}

Sequence PokerGame::OnWaitingFastFinishGame() {
    co_await Wait(kFastPayDelay);
    // An error in settling is logged and the sequence goes on, because OnEndGame must still run
    // for the table to leave this hand.
    try {
        PokerHandResult result = driver->finishHand();
        keepPlayerRecordWithRules();
        std::int64_t paid = 0;
        for (const PokerPayout& payout : result.payouts)
            paid += payout.amount;
        // All winners are paid in one step here: 450 on show less 450 paid gives 0, which hides
        // the pot. The lower limit keeps a larger payout from going negative.
        if (comunityCard)
            comunityCard->OnPots(std::max<std::int64_t>(0, comunityCard->money - paid), 0);
        for (const PokerPayout& payout : result.payouts)
            payOut(payout);
    } catch (const std::exception& error) {
        RuleLog::error(std::string("fastEnd: ") + error.what());
    }
    co_await Wait(kAfterPayoutSeconds);
    OnEndGame();
}

void PokerGame::finishNow() {
    try {
        onNormalFinish(driver->finishHand());
    } catch (const std::exception& error) {
        RuleLog::error(std::string("onNormalFinish: ") + error.what());
        // An empty result has no payouts, so the sequence skips the winners and still arrives at
        // OnEndGame.
        startSequence(OnWaitingNormalFinishGame({}));
    }
}

void PokerGame::keepPlayerRecordWithRules() {
    if (auto* human = getPlayerByID<PokerMainPlayer>(humanId()))
        human->keepRecordWithRules();
}

void PokerGame::onNormalFinish(const PokerHandResult& result) {
    // The pot is settled before the payout is shown: a kill meanwhile must keep it.
    keepPlayerRecordWithRules();
    // The pots are summed from the result: a main pot of 600 and a side pot of 200 show as 800,
    // the figure the payouts are then taken from.
    std::int64_t total = 0;
    for (const PokerPot& pot : result.pots)
        total += pot.money;
    if (comunityCard)
        comunityCard->OnPots(total, 0);
    communityCards.insert(communityCards.end(), result.newCards.begin(), result.newCards.end());
    if (comunityCard && !result.newCards.empty())
        comunityCard->OpenCommunityCard(result.newCards, kPotRevealDelay);
    // A board run out at the end changes the hands too.
    if (!result.newCards.empty()) {
        for (PokerPlayer* player : handPlayers())
            player->SetCardType(communityCards);
    }
    for (const PokerShownHand& hand : result.shownHands) {
        // The hands are only stored here; the cards turn over in OnShowCard once the pause in the
        // next sequence has passed.
        if (PokerPlayer* player = playerOf(hand.playerId))
            player->setShownHand(hand);
    }
    for (PokerPlayer* player : handPlayers()) {
        if (comunityCard && player->pokerBet)
            player->pokerBet->OnNewRound(comunityCard->panelPots);
        player->OnFinishGame();
    }
    startSequence(OnWaitingNormalFinishGame(result));
}

// The result is taken by value because it is read across several waits, long after the caller has
// returned.
Sequence PokerGame::OnWaitingNormalFinishGame(PokerHandResult result) {
    co_await Wait(kShowCardsDelay);
    for (PokerPlayer* player : handPlayers())
        player->OnShowCard();
    co_await Wait(kBeforePayoutSeconds);
    // Counts the pot down winner by winner. From 800, payouts of 600 and 200 show 200 and then 0,
    // at which point the display disappears.
    std::int64_t shown = comunityCard ? comunityCard->money : 0;
    for (const PokerPayout& payout : result.payouts) {
        // Removes the previous winner's hand name, which would otherwise stay up if this payout
        // has the type ERROR.
        if (pokerWinType)
            pokerWinType->Clear();
        payOut(payout);
        if (PokerPlayer* winner = playerOf(payout.playerId))
            winner->highlightCards(payout.bestCards);
        if (comunityCard) {
            comunityCard->WinCard(&payout.bestCards);
            shown = std::max<std::int64_t>(0, shown - payout.amount);
            comunityCard->OnPots(shown, 0);
        }
        if (pokerWinType && payout.handType != PokerHandType::ERROR)
            pokerWinType->OnShowWin(payout.handType, payout.bestCards);
        co_await Wait(kPerWinnerSeconds);
    }
    co_await Wait(kAfterPayoutSeconds);
    OnEndGame();
}

// The rules have already credited the win, so this only shows it: chipAfter is the final stack and
// amount is what flies from the pot. A winner who cannot be found is logged as a question mark.
void PokerGame::payOut(const PokerPayout& payout) {
    PokerPlayer* winner = playerOf(payout.playerId);
    Log::info("Poker: {} wins {}", winner ? winner->getNickname() : "?", payout.amount);
    if (winner && comunityCard)
        winner->PokerPlayerWin(payout.chipAfter, comunityCard->panelPots, payout.amount);
}

void PokerGame::OnEndGame() {
    // Refreshed once so the paid stacks are on show, and again after endHand to pick up chips it
    // has changed.
    refreshSeatMoney();
    if (driver)
        showHandEnd(driver->endHand());
    refreshSeatMoney();
    ICardGame::OnEndGame();
}

void PokerGame::refreshSeatMoney() {
    for (auto& [id, player] : slotPlayers) {
        if (auto* seat = dynamic_cast<PokerPlayer*>(player.get()))
            seat->setMoney(seat->getChip());
    }
}

std::int64_t PokerGame::reBuy(int id, std::int64_t buyIn) {
    PokerPlayer* player = playerOf(id);
    return player ? player->OnBuyIn(buyIn) : 0;
}

void PokerGame::unseat(int id, int) {
    // The player is looked up before the release, since afterwards he may no longer be found by
    // id. Unlike OnPlayerLeaveTable, this does not remove him from the rules table.
    Ref<PokerPlayer> player(playerOf(id));
    releaseSeat(id);
    if (!player)
        return;
    // Once the seat has slid out, another bot may take it.
    Ref<PokerGame> self(this);
    player->OnFakeLeaveTable([self] {
        // The table may be closed while the seat slides out, so both the game and its driver are
        // checked again.
        if (self && self->driver)
            self->driver->invite(0);
    });
}

void PokerGame::showHandEnd(const PokerHandDriver::HandEnd&) {}

void PokerGame::writeHandHistory(const PokerHandRecord& record,
                                 const PokerHandHistory::Time& time) {
    const std::filesystem::path& store = Engine::current().store().path();
    if (store.empty())
        return;  // a store in memory: nothing is kept
    std::filesystem::path file = store.parent_path() / PokerHandHistory::dayFile(time);
    // A day's file gathers every visit to the table, and each hand needs a table name
    // of its own in it: the file is read once for where its numbering stands.
    if (file != historyFile.path()) {
        historyFile = HandHistoryFile(file);
        std::ifstream existing(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(existing)),
                         std::istreambuf_iterator<char>());
        historySection = PokerHandHistory::nextSection(text);
    }
    // The number moves on only after a successful write: if section 4 fails, the next hand is
    // written as section 4.
    if (historyFile.append(
            PokerHandHistory::write(record, historyTableName(), time, historySection)))
        ++historySection;
}

void PokerGame::RandomChat() {
    Random& random = Engine::current().random();
    if (random.range(0, 100) > kChatChancePercent)
        return;
    // The draw starts at 2, so slot 1 is not picked: with five seated the call is range(2, 6). A
    // slot without a player simply gives no message.
    int seat = random.range(2, seatedCount() + 1);
    IPlayer* player = getPlayerBySlot(seat);
    if (!player)
        return;
    OnChat(player->getId(), std::to_string(random.range(1, kEmojiCount + 1)), ChatType::Emoji);
}

void PokerGame::OnChat(int id, const std::string& message, ChatType chatType) {
    ICardGame::OnChat(id, message, chatType);
    // A message may set off another, as RandomChat calls back into this method. The chain stops
    // when a draw is above kChatChancePercent or the chosen slot is empty.
    RandomChat();
}

void PokerGame::OnClickLeaveTable() {
    AskToLeaveTable();
}
