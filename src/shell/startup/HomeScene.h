#pragma once

#include <cstdint>
#include <functional>

#include "shell/frame/BaseScene.h"

// The lobby's root controller. On entry it greets with the daily reward while today's
// is not collected, else with free coins for a broke player or now and then the rating
// dialog; its buttons open the shop and the settings and show the ranking toast, and
// the back key asks whether to quit.
//
// Handlers offered: "OnClickShop", "OnClickSetting", "OnClickRank",
// "OnClickJoinPoker", "OnClickJoinTournament", "OnClickJoinBlackJack",
// "OnClickJoinBlackJackClassic", "OnClickJoinBaccarat", "OnClickJoinSlotFruit",
// "OnClickJoinSlotOcean", "OnClickJoinWheelLucky", "OnClickJoinMini777", "OnClickMission",
// "WatchVideo".
class HomeScene : public BaseScene {
  public:
    static constexpr const char* kDailyRewardPath = "GUI/Dialogs/DailyReward/DailyReward";
    static constexpr const char* kShopPath = "GUI/Dialogs/Shop/Shop";
    static constexpr const char* kTournamentPath = "GUI/Dialogs/Tournament/Tournament";
    static constexpr std::int64_t kNoReward = -1;

    // What the lobby needs of the economy, which builds on the shell and installs
    // this with its components. Unset parts are skipped.
    struct Economy {
        // Opens the timed free reward; the callback gets the coins, or -1 for none.
        std::function<void(std::int64_t defaultBuyin,
                           std::function<void(std::int64_t moneyReward)> callback)>
            showFreeReward;
        std::function<void()> clearMission;
        // The lobby is entered with the player's profile filled.
        std::function<void()> entered;
    };
    static void SetEconomy(Economy economy);

    static constexpr std::int64_t kPokerMinMoney = 100;
    // The broke player's video offer and the quit box, in the player's language.
    static constexpr int kNoMoneyTitleId = 2012;
    static constexpr int kNoMoneyTextId = 2040;
    static constexpr int kQuitTitleId = 1046;
    static constexpr int kQuitTextId = 2016;
    static constexpr const char* kWatchVideoPlace = "Home_Watch_Video";
    static constexpr const char* kMissionPath = "GUI/Dialogs/Mission/Mission";
    // The mini games sit above the shell: their dialogs are opened as plain ones.
    static constexpr const char* kMini777Path = "Games/MiniGame/777/Mini777";
    static constexpr int kRankTextId = 2009;
    // Below this many coins a player who has had today's reward is offered free coins
    // rather than the rating dialog.
    static constexpr long kLowMoney = 100;
    // The rating dialog is offered when a draw in [0, 20) gives this.
    static constexpr int kRateChances = 20;
    static constexpr int kRateDraw = 5;
    // The lobby interstitial: a draw in [0, 100) above this, for a player with enough
    // finished poker hands.
    static constexpr int kInterstitialChances = 100;
    static constexpr int kInterstitialAbove = 70;

    void bind(Binder& binder) override;

    void OnParseData() override;
    // The buy-in dialog, or for a player below kPokerMinMoney the offer of a video.
    void OnClickJoinPoker();
    // The tournament lobby: the list of cities.
    void OnClickJoinTournament();
    void OnClickJoinBlackJack();
    void OnClickJoinBlackJackClassic();
    void OnClickJoinBaccarat();
    void OnClickJoinWheelLucky();
    void OnClickJoinMini777();
    void OnClickJoinSlotFruit();
    void OnClickJoinSlotOcean();
    void OnClickMission();
    // A rewarded video that pays UserConfigs::MONEY_WATCH_VIDEO once watched.
    static void WatchVideo();
    void OnClickShop();
    void OnClickSetting();
    void OnClickRank();
    void ShowFreeReward(std::int64_t defaultBuyin);
    static void CallbackFreeReward(std::int64_t moneyReward);

  protected:
    void update(float dt) override;

    // The box that says the saves cannot be made, and where (its title is the frame's
    // GameManager::kSavesFailingTitleId).
    static constexpr int kSavesFailingTextId = 1391;

  private:
    void greetPlayer();
    // Tells the player, once a start, that nothing is being saved; true while that
    // holds (no reward is then offered: it could not be kept).
    bool tellSavesFailing();
    void offerInterstitial();
    void askToQuit();

    static inline Economy economy_;
    static inline bool toldSavesFailing_ = false;
};
