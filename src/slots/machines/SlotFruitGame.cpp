/*
 * Gives the shared game its fruit settings before the base set-up runs, and logs a reel's length
 * after loading.
 */
#include "slots/machines/SlotFruitGame.h"

#include "platform/services/Log.h"

void SlotFruitGame::OnInit() {
    SetMachine(SlotMachineInfo::Fruit(), kPosition, kTimeSpin);
    ISlotGame::OnInit();
}

void SlotFruitGame::OnDoneLoadConfig() {
    ISlotGame::OnDoneLoadConfig();
    Log::debug("REELS: {}", session().Rule().reels().Reel_A.SymbolArray.size());
}
