#pragma once

// What a game tells the economy has happened to the player. The economy decides what
// each event counts for (see MissionEvents); the games know nothing of missions.
enum class GameEvent {
    PokerHandDealt,
    PokerHandWon,
    SlotSpin,
    SlotWinShown,
    // The amount is the free spins won.
    SlotFreeSpinsWon,
    SlotJackpot,
    WheelSpin,
};
