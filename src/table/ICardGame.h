#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/ICardDeck.h"
#include "host/GameHostClient.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "table/IGame.h"
#include "table/IPlayer.h"
#include "table/IWaitingGame.h"

// A card table: seats (hubs) filled by players, a deck, a wait-then-start cycle
// between hands and the animated deal. Concrete tables override the virtual steps.
//
// The house tables seat by CardTableSeats (hub 0 the player's, seats numbered in hub
// order); the poker table overrides the joining and leaving and seats by its rules.
//
// File fields: "hubs" (the seats in screen order), "waitingGame".
class ICardGame : public IGame, public GameHostClient {
  public:
    static constexpr const char* kCardBackTemplate = "Games/Cards/card bg";
    // A stake of nothing; a stake the wallet cannot pay.
    static constexpr int kNeedBetId = 1300;
    static constexpr int kNoMoneyId = 2012;
    using PlayerMap = std::map<int, Ref<IPlayer>>;

    ICardGame() = default;

    void bind(Binder& binder) override;

    void OnInit() override;
    void OnPlayerJoinTable(int id, const std::string& nickname, const std::string& avartar,
                           std::int64_t money, bool isStartGame) override;
    void OnPlayerLeaveTable(int id) override;
    void OnClear() override;
    // Every seat leaves, the table clears and the lobby loads.
    void OnLeaveTable() override;
    bool OnCheckMoneyToStart() override;
    void OnChat(int id, const std::string& message, ChatType chatType) override;

    virtual bool IsCanPlayMatch();
    virtual void OnStartGame();
    // Deals totalCards passes of flying card backs, one player after the other in
    // seat order, then calls OnFinishDealCard. The cards themselves are already in
    // the players' hands.
    virtual void OnDealCards(Ref<View> dealer, int totalCards, std::function<void()> callback,
                             float timeToPlayer, float timeNewCircle);
    virtual void OnFinishDealCard() {}
    virtual void OnEndGame();
    virtual IPlayer* getPlayerByID(int id);
    // The player of the current hand with that seat number.
    virtual IPlayer* getPlayerBySlot(int slot);

    template <class T>
    T* getPlayerByID(int id) {
        return dynamic_cast<T*>(getPlayerByID(id));
    }
    template <class T>
    T* getPlayerBySlot(int slot) {
        return dynamic_cast<T*>(getPlayerBySlot(slot));
    }
    // The players of the current hand by ascending seat number.
    std::vector<IPlayer*> playersBySlot() const;
    int seatedCount() const { return static_cast<int>(slotPlayers.size()); }

    // Asks before leaving; "Yes" leaves through OnLeaveTable. The back key asks the same.
    void AskToLeaveTable();
    // The cards are drawn with the game's generator unless another source is given.
    void setRandom(RandomSource* random) { random_ = random; }

    int NUM_OF_SLOT = 9;
    int TIME_WAITING_START_GAME = 2;
    int MIN_PLAYER_TO_START_GAME = 2;
    int TIME_OF_ONE_TURN = 30;
    PlayerMap slotPlayers;
    PlayerMap playingPlayers;
    std::unique_ptr<ICardDeck> cardDeck;
    std::vector<Ref<IPlayer>> hubs;
    Ref<IWaitingGame> waitingGame;
    bool isFirstRound = true;

  protected:
    void update(float dt) override;

    // Starts the wait before the next hand.
    void startWaiting();
    // The seat's player leaves it and the table forgets him; false when he sits nowhere.
    bool releaseSeat(int id);
    // The player's own id (the profile's), who always takes hub 0.
    bool isHumanId(int id) const;
    static int humanId();
    // Takes the player's stake against the house from the wallet; false, with a toast
    // saying why, for a stake of nothing or one the wallet cannot pay.
    bool takeStake(std::int64_t stake);
    RandomSource& random();
    // Two seats, the player's and the house's (houseId), and the wait for the first hand.
    void seatPlayerAgainstHouse(int houseId);
    // Everyone seated plays the new hand.
    void dealInEveryoneSeated();

    // Every player of the hand gets a new hand from the deck's deal(), in seat order.
    template <class Deck>
    void dealHands() {
        auto* deck = static_cast<Deck*>(cardDeck.get());
        for (IPlayer* player : playersBySlot()) {
            player->resetListCard();
            for (auto* card : deck->deal(random()))
                if (card)
                    player->addCard(card);
        }
    }
    // Tells each player of the hand, all of class Seat, that the deal has ended.
    template <class Seat>
    void finishDealForEach() {
        for (IPlayer* player : playersBySlot()) {
            if (auto* seat = dynamic_cast<Seat*>(player))
                seat->OnFinishDealCard();
        }
    }

  private:
    RandomSource* random_ = nullptr;

    Sequence OnWaitingStartNewGame();
    Sequence OnWaitingDealCards(Ref<View> dealer, int totalCards, float timeToPlayer,
                                float timeNewCircle);
};
