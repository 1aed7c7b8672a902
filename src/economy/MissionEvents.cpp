/*
 * Maps a reported game event to the id of the mission it advances, for
 * MissionManager::OnGameEvent.
 */
#include "economy/MissionEvents.h"

#include "economy/MissionManager.h"

std::optional<int> MissionEvents::MissionIdOf(GameEvent event) {
    switch (event) {
        case GameEvent::PokerHandDealt:
            return MissionManager::kPokerHandDealt;
        case GameEvent::PokerHandWon:
            return MissionManager::kPokerHandWon;
        case GameEvent::SlotSpin:
            return MissionManager::kSlotSpin;
        case GameEvent::SlotWinShown:
            return MissionManager::kWinShown;
        case GameEvent::SlotFreeSpinsWon:
            return MissionManager::kFreeSpinsWon;
        case GameEvent::SlotJackpot:
            return MissionManager::kSlotJackpot;
        case GameEvent::WheelSpin:
            return MissionManager::kWheelSpin;
    }
    // Reached by a value that matches no case; OnGameEvent then drops the event without saving.
    return std::nullopt;
}
