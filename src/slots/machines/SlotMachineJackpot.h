#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Ref.h"
#include "slots/machines/ISlotJackpot.h"
#include "slots/rules/SlotJackpotPool.h"

// A machine's progressive jackpot display as its session's pool. The display is the one
// the machine's file names, else the scene's.
class SlotMachineJackpot : public SlotJackpotPool {
  public:
    explicit SlotMachineJackpot(Ref<ISlotJackpot>& display) : display_(display) {}

    ISlotJackpot* Display();

    std::int64_t Amount() override;
    void Claim(std::int64_t paid) override;
    void Unclaim() override;
    // Also when the display is gone first, as the machine's scene closes: the store is
    // written straight away.
    void Reset() override;

  private:
    Ref<ISlotJackpot>& display_;
    // Kept so a pool won can start again even when its display is gone first.
    std::string key_;
    std::int64_t restartAt_ = ISlotJackpot::DEFAULT_JACKPOT;
};
