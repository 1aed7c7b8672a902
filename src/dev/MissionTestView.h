#pragma once

#include <string>

#include "platform/core/Behaviour.h"

// A development screen for the missions: buttons that report mission events as the
// games do, and one that opens the mission dialog on this scene's popup view.
//
// Handlers offered: "OnReport" (its argument: the mission id and the amount, "101001 1"),
// "OnClickMission".
class MissionTestView : public Behaviour {
  public:
    void bind(Binder& binder) override;

    void OnReport(const std::string& idAndAmount);
    void OnClickMission();
};
