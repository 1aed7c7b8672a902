/*
 * Gives the base game the ocean machine's details before its own start-up, and logs reel A's
 * length once the configuration is loaded.
 */
#include "slots/machines/SlotOceanGame.h"

#include "platform/services/Log.h"

void SlotOceanGame::OnInit() {
    SetMachine(SlotMachineInfo::Ocean(), kPosition, kTimeSpin);
    ISlotGame::OnInit();
}

void SlotOceanGame::OnDoneLoadConfig() {
    ISlotGame::OnDoneLoadConfig();
    Log::debug("REELS: {}", session().Rule().reels().Reel_A.SymbolArray.size());
}
