#pragma once

#include <optional>
#include <string_view>

// A lobby tile's category; the filters select All, Casino or Slot.
enum class GameType { Other = -1, All = 0, Casino = 1, Slot = 2, MiniGame = 3, Chess = 4 };

// The category a scene file names ("Casino", "Slot", ...), or none for an unknown name.
std::optional<GameType> gameTypeNamed(std::string_view name);
