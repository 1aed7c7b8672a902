#pragma once

// The game a mission belongs to, as the mission table numbers it.
enum class GameId : int { POKER = 101, SLOT = 201, LUCKY_WHEEL = 301 };
