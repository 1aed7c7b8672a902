#pragma once

#include <cstdint>

#include "shell/BaseScene.h"

// The lobby's root controller. On entry it may offer the rating dialog; its buttons
// open the settings and show the ranking toast, and the back key asks whether to quit.
//
// Handlers offered: "OnClickSetting", "OnClickRank",
// "OnClickJoinPoker", "OnClickJoinSlotFruit", "OnClickJoinSlotOcean", "OnClickMission",
// "WatchVideo".
class HomeScene : public BaseScene {
  public:
    static constexpr std::int64_t kPokerMinMoney = 100;
    static constexpr const char* kNoMoneyTitle = "Not enought money";
    static constexpr const char* kNoMoneyText = "Do you want to watch a short video to get money?";
    static constexpr const char* kWatchVideoPlace = "Home_Watch_Video";
    static constexpr const char* kMissionPath = "GUI/Dialogs/Mission/Mission";
    static constexpr const char* kQuitTitle = "Quit Game!!!";
    static constexpr const char* kQuitText = "Are you want quit game?";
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
    void OnClickJoinSlotFruit();
    void OnClickJoinSlotOcean();
    void OnClickMission();
    // A rewarded video that pays UserConfigs::MONEY_WATCH_VIDEO once watched.
    static void WatchVideo();
    void OnClickSetting();
    void OnClickRank();

  protected:
    void update(float dt) override;

  private:
    void greetPlayer();
    void offerInterstitial();
    void askToQuit();
};
