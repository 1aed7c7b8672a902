/*
 * Supplies the travel position and time that the fruit machine passes to ISlotGame.
 */
#pragma once

#include "slots/machines/ISlotGame.h"

// The fruit machine.
class SlotFruitGame : public ISlotGame {
  public:
    static constexpr float kPosition = -3318;
    static constexpr float kTimeSpin = 1;

    void OnInit() override;
    void OnDoneLoadConfig() override;
};
