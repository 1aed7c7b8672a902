/*
 * Reaches the scene's jackpot display and remembers its key and the rest of a claim, so that a
 * reset can still be stored once the display is gone.
 */
#include "slots/machines/SlotMachineJackpot.h"

#include "platform/core/Engine.h"

ISlotJackpot* SlotMachineJackpot::Display() {
    if (!display_)
        display_ = ISlotJackpot::Instance();
    if (display_)
        key_ = display_->key();
    return display_.get();
}

std::int64_t SlotMachineJackpot::Amount() {
    ISlotJackpot* display = Display();
    return display ? display->OnWinJackpot() : ISlotJackpot::DEFAULT_JACKPOT;
}

void SlotMachineJackpot::Claim(std::int64_t paid) {
    if (ISlotJackpot* display = Display())
        restartAt_ = display->ClaimStored(paid);
}

void SlotMachineJackpot::Unclaim() {
    if (ISlotJackpot* display = Display())
        display->KeepStored();
}

void SlotMachineJackpot::Reset() {
    // Uses the display found earlier, without a new lookup; when it is gone, the rest goes
    // straight to the store.
    if (display_)
        display_->ResetJackpot();
    else if (!key_.empty())
        ISlotJackpot::WriteStored(Engine::current().store(), key_, restartAt_);
    restartAt_ = ISlotJackpot::DEFAULT_JACKPOT;
}
