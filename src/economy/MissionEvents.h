#pragma once

#include <optional>

#include "host/GameEvent.h"

// Which mission each game event counts for. The ids live here and in MissionManager
// only: the games report what happened and never name a mission.
class MissionEvents {
  public:
    // The mission id the event adds progress to; none for an event no mission counts.
    static std::optional<int> MissionIdOf(GameEvent event);
};
