/*
 * Runs the shared cycle of a card table: players join into slotPlayers, a timed wait leads to
 * OnStartGame, and OnEndGame clears the hand and starts the next wait. slotPlayers holds everyone
 * seated, playingPlayers those in the current hand. isPlaying keeps a second start out while a
 * hand runs. The waits and the deal are sequences, which OnClear and OnLeaveTable stop.
 */
#include "table/ICardGame.h"

#include <algorithm>

#include "account/UserProfile.h"
#include "base/RuleLog.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Resources.h"
#include "platform/services/Random.h"
#include "table/CardTableSeats.h"

void ICardGame::bind(Binder& binder) {
    binder.components("hubs", hubs);
    binder.component("waitingGame", waitingGame);
}

void ICardGame::OnInit() {
    slotPlayers.clear();
    playingPlayers.clear();
    if (waitingGame)
        waitingGame->OnShowWaiting(true);
    isFirstRound = true;
}

bool ICardGame::isHumanId(int id) const {
    UserProfile* profile = UserProfile::Instance();
    return profile && profile->getUserId() == id;
}

int ICardGame::humanId() {
    UserProfile* profile = UserProfile::Instance();
    return profile ? profile->getUserId() : 0;
}

void ICardGame::OnPlayerJoinTable(int id, const std::string& nickname, const std::string& avartar,
                                  std::int64_t money, bool isStartGame) {
    if (!slotPlayers.count(id) && seatedCount() < static_cast<int>(hubs.size())) {
        // The seat is picked with the engine's generator, not random(), so a source given to
        // setRandom does not change the seating.
        if (IPlayer* hub =
                CardTableSeats::pickHub(hubs, isHumanId(id), Engine::current().random())) {
            // The seat number passed here is provisional; renumber below sets the final ones for
            // all occupied hubs.
            hub->Init(id, nickname, avartar, money, seatedCount() + 1);
            slotPlayers[id] = hub;
            CardTableSeats::renumber(hubs);
        }
    }
    if (isStartGame && !isPlaying && IsCanPlayMatch())
        startWaiting();
}

void ICardGame::OnPlayerLeaveTable(int id) {
    if (releaseSeat(id))
        CardTableSeats::renumber(hubs);
}

// Erases only from slotPlayers: a player who leaves in mid-hand stays in playingPlayers until that
// map is cleared or replaced. Renumbering is left to the caller.
bool ICardGame::releaseSeat(int id) {
    auto found = slotPlayers.find(id);
    if (found == slotPlayers.end())
        return false;
    if (IPlayer* player = found->second.get())
        player->OnLeaveTable();
    slotPlayers.erase(found);
    return true;
}

bool ICardGame::IsCanPlayMatch() {
    return seatedCount() >= MIN_PLAYER_TO_START_GAME;
}

void ICardGame::startWaiting() {
    startSequence(OnWaitingStartNewGame());
}

Sequence ICardGame::OnWaitingStartNewGame() {
    co_await Wait(TIME_WAITING_START_GAME);
    // Several joins may each start a wait; the first to end starts the hand, and those ending
    // while it runs find isPlaying set and do nothing.
    if (!isPlaying)
        OnStartGame();
}

// playingPlayers is not filled here but by dealInEveryoneSeated.
void ICardGame::OnStartGame() {
    if (isPlaying)
        return;
    isPlaying = true;
    for (auto& [id, player] : slotPlayers) {
        if (player)
            player->OnClear();
    }
    if (waitingGame)
        waitingGame->OnShowWaiting(false);
}

void ICardGame::OnDealCards(Ref<View> dealer, int totalCards, std::function<void()>,
                            float timeToPlayer, float timeNewCircle) {
    startSequence(OnWaitingDealCards(std::move(dealer), totalCards, timeToPlayer, timeNewCircle));
}

std::vector<IPlayer*> ICardGame::playersBySlot() const {
    std::vector<IPlayer*> players;
    for (const auto& [id, player] : playingPlayers) {
        if (player)
            players.push_back(player.get());
    }
    // Players come out of the map in id order, and the stable sort keeps that order for equal seat
    // numbers.
    std::stable_sort(players.begin(), players.end(),
                     [](IPlayer* a, IPlayer* b) { return a->getSlot() < b->getSlot(); });
    return players;
}

Sequence ICardGame::OnWaitingDealCards(Ref<View> dealer, int totalCards, float timeToPlayer,
                                       float timeNewCircle) {
    co_await NextFrame();
    std::vector<IPlayer*> players = playersBySlot();
    bool hasTemplate = Engine::current().resources().exists(kCardBackTemplate);
    co_await NextFrame();
    if (!hasTemplate) {
        RuleLog::error("DEAL CARD: KHONG LOAD DUOC CARD");
        co_return;
    }
    host().playSound("DEALING");
    // Two passes to three players make six waits of timeToPlayer and two of timeNewCircle before
    // OnFinishDealCard.
    for (int pass = 0; pass < totalCards; ++pass) {
        for (IPlayer* player : players) {
            Ref<IPlayer> seat(player);
            if (seat) {
                seat->OnDealCard(dealer, kCardBackTemplate, pass, [seat] {
                    if (seat)
                        seat->OnCompleteCardMove();
                });
            }
            co_await Wait(timeToPlayer);
        }
        co_await Wait(timeNewCircle);
    }
    co_await NextFrame();
    OnFinishDealCard();
}

void ICardGame::OnEndGame() {
    if (cardDeck)
        cardDeck->reset();
    for (auto& [id, player] : slotPlayers) {
        if (player)
            player->resetListCard();
    }
    playingPlayers.clear();
    isFirstRound = false;
    isPlaying = false;
    startWaiting();
}

void ICardGame::OnClear() {
    stopAllSequences();
}

void ICardGame::OnLeaveTable() {
    // Calls the seats directly rather than through releaseSeat, which would erase from the map
    // being walked.
    for (auto& [id, player] : slotPlayers) {
        if (player)
            player->OnLeaveTable();
    }
    // Stopped here as well, so that a pending wait or deal ends even if an override of OnClear
    // does not stop it.
    stopAllSequences();
    OnClear();
    host().loadLobby();
}

void ICardGame::AskToLeaveTable() {
    host().playSound("BT");
    Ref<ICardGame> self(this);
    host().askToLeave([self] {
        if (self)
            self->OnLeaveTable();
    });
}

void ICardGame::update(float) {
    if (Engine::current().input().wasPressed(Key::Back))
        AskToLeaveTable();
}

bool ICardGame::takeStake(std::int64_t stake) {
    if (stake == 0) {
        host().showToast(host().text(kNeedBetId));
        return false;
    }
    UserProfile* profile = UserProfile::Instance();
    if (!profile || !profile->subMoney(stake)) {
        host().showToast(host().text(kNoMoneyId));
        return false;
    }
    return true;
}

void ICardGame::seatPlayerAgainstHouse(int houseId) {
    // The limits are set before the joins because each join tests MIN_PLAYER_TO_START_GAME: the
    // player makes one seated, the house makes two, and that starts the wait. houseId must differ
    // from the player's id, or the house gets no seat.
    NUM_OF_SLOT = 2;
    TIME_WAITING_START_GAME = 2;
    MIN_PLAYER_TO_START_GAME = 2;
    TIME_OF_ONE_TURN = 30;
    OnPlayerJoinTable(humanId(), "", "", 1, true);
    OnPlayerJoinTable(houseId, "", "", 1, true);
}

void ICardGame::dealInEveryoneSeated() {
    // A copy, so whoever joins later is seated but stays out of this hand.
    playingPlayers = slotPlayers;
    for (auto& [id, player] : playingPlayers) {
        if (player)
            player->OnStartGame();
    }
}

RandomSource& ICardGame::random() {
    // random_ is not owned, so a source given to setRandom must outlive its use here.
    return random_ ? *random_ : Engine::current().random();
}

IPlayer* ICardGame::getPlayerByID(int id) {
    auto found = slotPlayers.find(id);
    return found == slotPlayers.end() ? nullptr : found->second.get();
}

IPlayer* ICardGame::getPlayerBySlot(int slot) {
    // Searches the current hand only, unlike getPlayerByID, which finds anyone seated.
    for (const auto& [id, player] : playingPlayers) {
        if (player && player->getSlot() == slot)
            return player.get();
    }
    return nullptr;
}

// A seat whose reference is null passes, and so does a table with nobody seated.
bool ICardGame::OnCheckMoneyToStart() {
    return std::all_of(slotPlayers.begin(), slotPlayers.end(), [this](const auto& entry) {
        return !entry.second || entry.second->OnCheckMoneyToPlay(GAME_BET);
    });
}

void ICardGame::OnChat(int id, const std::string& message, ChatType chatType) {
    // A message from someone seated but not in the current hand is dropped.
    auto found = playingPlayers.find(id);
    if (found != playingPlayers.end() && found->second)
        found->second->OnChat(message, chatType);
}
