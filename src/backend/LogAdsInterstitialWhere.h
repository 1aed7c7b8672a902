#pragma once

// Interstitial placement names kept for the ad reports; no call passes them yet.
class LogAdsInterstitialWhere {
  public:
    static constexpr const char* GAME_STANDARD = "Game_Standard";
    static constexpr const char* GAME_QUICK_FIRE = "Game_Quick_Fire";
    static constexpr const char* END_GAME = "End_Game";
    static constexpr const char* OPEN_BOX = "Open_Box";
};
