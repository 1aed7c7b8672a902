#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "economy/MissionConfig.h"
#include "host/GameEvent.h"
#include "platform/core/MonoSingleton.h"

class KeyValueStore;

// The live mission set. Games report events through their host, which hands them to
// OnGameEvent; the mission dialog claims
// tiers with OnClampMission, which pays through UserProfile. The set is stored after
// every change under KEY_MISSION and read back when the manager starts, so progress
// survives a restart; the lobby's daily reset puts the packaged table back. A claim is
// marked in the player record by the same write as its coins (UserProfile::
// claimMissionTier), and those marks win over the stored set, which may be a save behind.
class MissionManager : public MonoSingleton<MissionManager> {
  public:
    static constexpr const char* PATH_MISSION_CONFIG = "Configs/Missions/Missions";
    static constexpr const char* KEY_MISSION = "KEY_MISSION";
    // A stored set that cannot be read is kept under this prefix and the file time.
    static constexpr const char* kCorruptKeyPrefix = "KEY_MISSION_CORRUPT_";

    // The missions the games' events count for (see MissionEvents).
    static constexpr int kPokerHandDealt = 101001;
    static constexpr int kPokerHandWon = 101002;
    static constexpr int kSlotSpin = 201001;
    static constexpr int kWinShown = 201002;
    static constexpr int kFreeSpinsWon = 201003;
    static constexpr int kSlotJackpot = 201004;
    static constexpr int kWheelSpin = 301001;

    // Loads the stored set (or the table) as the manager starts.
    void Init() override;

    // The stored set when there is a readable one; otherwise the packaged table, which
    // is then stored. With neither, the set stays as it is.
    void LoadData();
    void SaveMission();
    // Back to the packaged table, stored, the record's claims dropped; nothing changes
    // when the table is missing.
    void ClearMission();
    // Marks claimed every tier the player record holds as claimed.
    void honourRecordedClaims();
    // How the record names a mission's tier (its place in the mission's list).
    static std::string TierKey(int missionId, size_t tier);
    // Adds progress to the first mission with this id and stores the set (also when no
    // mission has the id).
    void OnMission(int id, int progress);
    // Adds amount to the mission the event counts for (MissionEvents) and stores the set.
    void OnGameEvent(GameEvent event, int amount);
    // Claims the first unclaimed tier of the first mission with mission's id that has
    // one, pays its coins with the claim marked in the record and stores the set. False
    // when there is none to claim (or no profile to pay). Progress is the caller's to
    // check.
    bool OnClampMission(const MissionModel& mission);
    // Null when no mission has the id.
    std::shared_ptr<MissionModel> GetMissionById(int id) const;
    static MissionTarget* GetMissionTargetNotClamp(MissionModel& model);

    MissionConfig missions;

  private:
    std::optional<MissionConfig> readStored(KeyValueStore& store);
    std::optional<MissionConfig> readTable();
    void keepUnreadable(KeyValueStore& store, const std::string& text, const std::string& why);
};
