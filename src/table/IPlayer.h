#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cards/ICardDeck.h"
#include "host/GameHostClient.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "table/ChatType.h"
#include "table/IChat.h"
#include "table/ITimer.h"

// One seat of a card table and the player sitting in it. The seat is free while id
// is -1. The seat panel slides in from an anchor off the table when a player sits
// and out to it when one leaves.
//
// File fields: "panelJoin" (the seat panel), "panelLeave" (the anchor), "txtNickname",
// "txtMoney", "imgAvartar", "timer", "chat".
class IPlayer : public Behaviour, public GameHostClient {
  public:
    static constexpr const char* kAvatarFolder = "Users/Avartars/";
    static constexpr float kJoinDelay = 0.1f;
    static constexpr float kJoinSeconds = 0.5f;
    static constexpr float kLeaveSeconds = 0.4f;
    static constexpr float kDealSeconds = 0.2f;
    static constexpr float kWinScale = 1.5f;
    static constexpr float kWinGrowSeconds = 0.3f;
    static constexpr float kWinPauseSeconds = 1.5f;
    static constexpr float kWinShrinkSeconds = 0.2f;
    static constexpr float kRestoreSeconds = 0.2f;

    using Cards = std::vector<ICardDeck::Card*>;

    void bind(Binder& binder) override;

    virtual void Init(int id, const std::string& nickname, const std::string& avartar,
                      std::int64_t money, int slot);
    virtual bool OnCheckMoneyToPlay(std::int64_t betMoney);
    virtual void OnJoinTable();
    // Slides the panel out, then calls callback (if any) and hides the panel.
    virtual void OnFakeLeaveTable(std::function<void()> callback);
    virtual void OnLeaveTable();
    virtual void OnStartGame() {}
    // A card back flies from the dealer's point to the seat; callback on arrival.
    virtual void OnDealCard(Ref<View> dealer, const std::string& cardTemplate, int index,
                            std::function<void()> callback);
    virtual void OnCompleteCardMove() {}
    virtual void OnTurn(float current, float total);
    virtual void OnEndTurn();
    // money is the new total, not the amount won.
    virtual void OnWin(std::int64_t money);
    virtual void OnFinishGame();
    virtual void OnClear();
    virtual void setMoney(std::int64_t money);
    virtual void OnChat(const std::string& message, ChatType chatType);

    void setNickname(const std::string& name);
    void setAvartar(const std::string& avatar);

    void resetListCard() { listCard.clear(); }
    void setListCard(const Cards& cards) { listCard = cards; }
    template <class T>
    void addCard(T* card) {
        listCard.push_back(card);
    }
    const Cards& getHandCard() const { return listCard; }

    int getId() const { return id; }
    std::int64_t getMoney() const { return money; }
    const std::string& getNickname() const { return nickname; }
    const std::string& getAvartar() const { return avartar; }
    // The seat number; a table whose rules number the seats answers theirs.
    virtual int getSlot() const { return slot; }
    void setSlot(int value) { slot = value; }
    bool isFree() const { return id == -1; }

    int id = -1;
    std::string nickname;
    std::string avartar;
    std::int64_t money = 0;
    int slot = 0;
    Cards listCard;
    Ref<View> panelJoin;
    Ref<View> panelLeave;
    Ref<Text> txtNickname;
    Ref<Text> txtMoney;
    Ref<Image> imgAvartar;
    Ref<ITimer> timer;
    Ref<IChat> chat;

  protected:
    void awake() override;
    void clearTimer();
    // The seat panel's place in the layout, where it rests while occupied.
    Vec2 seatOrigin() const { return seatOrigin_; }
    // A point of the canvas in the local space of the seat panel's parent.
    Vec2 toPanelParent(Vec2 world) const;

  private:
    Sequence ShowAvatarNextFrame(std::string avatar);

    Vec2 seatOrigin_;
};
