#pragma once

#include <array>

// The five betting spots of the baccarat cloth, numbered as the table's spots are.
enum class BaccaratBetType : int {
    GAME_TIE = 0,
    PLAYER_WIN = 1,
    PLAYER_PAIR = 2,
    BANKER_WIN = 3,
    BANKER_PAIR = 4,
};

inline constexpr int kBaccaratBetTypeCount = 5;

inline constexpr std::array<BaccaratBetType, kBaccaratBetTypeCount> kBaccaratBetTypes = {
    BaccaratBetType::GAME_TIE, BaccaratBetType::PLAYER_WIN, BaccaratBetType::PLAYER_PAIR,
    BaccaratBetType::BANKER_WIN, BaccaratBetType::BANKER_PAIR};
