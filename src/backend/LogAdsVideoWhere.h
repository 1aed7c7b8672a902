#pragma once

// Rewarded-video placement names kept for the ad reports; no call passes them yet.
class LogAdsVideoWhere {
  public:
    static constexpr const char* DOUBLE_WIN_GAME = "Double_Win_Game";
    static constexpr const char* FREE_COIN_HOME = "Free_Coin_Home";
    static constexpr const char* REDUCE_TIME_BAG = "Reduce_Time_Bag";
    static constexpr const char* WATCH_DEAL_SHOP = "Watch_Deal_Shop";
    static constexpr const char* OPEN_BAG_TAKE_ITEM = "Open_Bag_Take_Item";
    static constexpr const char* PLAY_BULLEYE_ADS = "Play_bulleye_ads";
    static constexpr const char* PLAY_WHEEL_ADS = "Play_wheel_ads";
    static constexpr const char* PLAY_BULLEYE_CONTINUE = "Play_bulleye_continue";
};
