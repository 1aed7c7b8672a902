/*
 * Keeps the live mission set in step with two stores: its own JSON text under KEY_MISSION and the
 * claim marks in the player record. Loading prefers the stored text, falls back to the packaged
 * table, then lays the record's marks over the result. Game events raise counters, claims pay
 * through UserProfile, and both end in SaveMission, which writes the whole set.
 */
#include "economy/MissionManager.h"

#include "account/UserData.h"
#include "account/UserProfile.h"
#include "economy/MissionEvents.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/services/Clock.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"

void MissionManager::Init() {
    LoadData();
}

void MissionManager::LoadData() {
    if (!Engine::hasCurrent())
        return;
    KeyValueStore& store = Engine::current().store();
    if (std::optional<MissionConfig> stored = readStored(store)) {
        missions = std::move(*stored);
    } else if (std::optional<MissionConfig> table = readTable()) {
        missions = std::move(*table);
        // Stored at once, so the next start reads this set and not the table. An unreadable old
        // text has been copied to another key by then, because this write replaces it.
        SaveMission();
    }
    // Applied to either source, and in memory only: the marks reach the store with the next
    // SaveMission.
    honourRecordedClaims();
    Log::debug("Missions: " + std::to_string(missions.Missions.size()));
}

// The tier is counted from 0, so the second tier of mission 101001 is "101001/1". Reordering a
// mission's tiers in the table would make recorded claims point at different ones.
std::string MissionManager::TierKey(int missionId, size_t tier) {
    return std::to_string(missionId) + "/" + std::to_string(tier);
}

void MissionManager::honourRecordedClaims() {
    const UserData* record = UserData::Instance();
    if (!record || record->ClaimedMissionTiers.empty())
        return;
    for (const auto& mission : missions.Missions) {
        if (!mission)
            continue;
        for (size_t tier = 0; tier < mission->Targets.size(); ++tier) {
            // Marks are only set here, never cleared, so repeated calls do no harm and a claim
            // known only to the stored set survives.
            if (record->WasMissionTierClaimed(TierKey(mission->Id, tier)))
                mission->Targets[tier].Clamp = true;
        }
    }
}

std::optional<MissionConfig> MissionManager::readStored(KeyValueStore& store) {
    if (!store.has(KEY_MISSION))
        return std::nullopt;
    const std::string text = store.getString(KEY_MISSION);
    // An empty text is treated like a missing key: the table is used, with no error logged and no
    // copy kept.
    if (text.empty())
        return std::nullopt;
    std::string why;
    std::optional<MissionConfig> stored = MissionConfig::parse(text, KEY_MISSION, why);
    if (!stored)
        keepUnreadable(store, text, why);
    return stored;
}

// Must run before LoadData saves the table, which overwrites KEY_MISSION. The clock value in the
// key tells copies from different times apart.
void MissionManager::keepUnreadable(KeyValueStore& store, const std::string& text,
                                    const std::string& why) {
    // Kept rather than overwritten by the table: it may still be mended by hand.
    const std::string key = kCorruptKeyPrefix + std::to_string(Engine::current().clock().now());
    store.setString(key, text);
    Log::error(
        "MissionManager: the stored {} cannot be read ({}); it is kept as {} and the "
        "missions start again from their table",
        KEY_MISSION, why, key);
}

std::optional<MissionConfig> MissionManager::readTable() {
    const std::optional<std::string> text = Engine::current().resources().text(PATH_MISSION_CONFIG);
    if (!text)
        return std::nullopt;
    std::string why;
    std::optional<MissionConfig> table = MissionConfig::parse(*text, PATH_MISSION_CONFIG, why);
    if (!table)
        Log::error("MissionManager: the mission table {} cannot be read: {}", PATH_MISSION_CONFIG,
                   why);
    return table;
}

void MissionManager::SaveMission() {
    if (Engine::hasCurrent())
        Engine::current().store().setString(KEY_MISSION, missions.toText());
}

void MissionManager::ClearMission() {
    if (!Engine::hasCurrent())
        return;
    // The table is read before anything is dropped, so a failed read leaves both the claims and
    // the current set as they were.
    if (std::optional<MissionConfig> table = readTable()) {
        // The claims go first: torn after it, the stored set still marks what was paid.
        if (UserData* record = UserData::Instance())
            record->ForgetMissionClaims();
        missions = std::move(*table);
        SaveMission();
    }
}

void MissionManager::OnGameEvent(GameEvent event, int amount) {
    if (std::optional<int> id = MissionEvents::MissionIdOf(event))
        OnMission(*id, amount);
}

void MissionManager::OnMission(int id, int progress) {
    if (std::shared_ptr<MissionModel> mission = GetMissionById(id))
        mission->Progress += static_cast<float>(progress);
    SaveMission();
}

bool MissionManager::OnClampMission(const MissionModel& mission) {
    // Brings in the record's marks first, so that a tier paid earlier but missing from the stored
    // set is not paid again.
    honourRecordedClaims();
    for (const auto& candidate : missions.Missions) {
        if (!candidate || candidate->Id != mission.Id)
            continue;
        MissionTarget* target = GetMissionTargetNotClamp(*candidate);
        if (!target)
            continue;
        UserProfile* profile = UserProfile::Instance();
        // Checked before the tier is marked; a claim that cannot be paid leaves it unclaimed.
        if (!profile) {
            Log::error("MissionManager: no profile to pay mission {}", mission.Id);
            return false;
        }
        // The pointer leads into the Targets vector, so subtracting its start gives the tier's
        // index: the third element gives 2, the number TierKey expects.
        const auto tier = static_cast<size_t>(target - candidate->Targets.data());
        target->Clamp = true;
        // The record's write of the coins marks the tier; the set's own store follows.
        profile->claimMissionTier(TierKey(candidate->Id, tier), target->Gold);
        SaveMission();
        return true;
    }
    return false;
}

std::shared_ptr<MissionModel> MissionManager::GetMissionById(int id) const {
    for (const auto& mission : missions.Missions) {
        if (mission && mission->Id == id)
            return mission;
    }
    return nullptr;
}

MissionTarget* MissionManager::GetMissionTargetNotClamp(MissionModel& model) {
    return model.firstUnclaimed();
}
