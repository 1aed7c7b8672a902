/*
 * Gives each scene name a single spelling; JoinGameHelper passes GAME_POKER and SLOT_FRUIT on to
 * its loader. The compiler cannot check the text, so a changed value must match what the loader
 * knows.
 */
#pragma once

// The names of the game's scenes, as loaded by GameManager::OnLoadScene.
struct SceneContanst {
    static constexpr const char* LOADING = "Loading";
    static constexpr const char* HOME = "Home";
    static constexpr const char* SLOT_FRUIT = "Game_Slot_Fruit";
    static constexpr const char* SLOT_OCEAN = "Game_Slot_Ocean";
    static constexpr const char* GAME_POKER = "Game_Poker";
    static constexpr const char* GAME_POKER_TOURNAMENT = "Game_Poker_Tournament";
    static constexpr const char* GAME_BLACKJACK = "Game_BlackJack";
    static constexpr const char* GAME_BLACKJACK_CLASSIC = "Game_BlackJackClassic";
    static constexpr const char* GAME_BACCARAT = "Game_Baccarat";
};
