/*
 * Lets a developer report mission progress and open the mission dialog from buttons. Both handlers
 * do nothing when the manager they need does not exist.
 */
#include "dev/MissionTestView.h"

#include <sstream>

#include "economy/MissionDialog.h"
#include "economy/MissionManager.h"
#include "platform/core/Binder.h"
#include "platform/services/Log.h"
#include "shell/frame/GameManager.h"

void MissionTestView::bind(Binder& binder) {
    binder.handler("OnReport", [this](const std::string& arg) { OnReport(arg); });
    binder.handler("OnClickMission", [this](const std::string&) { OnClickMission(); });
}

void MissionTestView::OnReport(const std::string& idAndAmount) {
    std::istringstream words(idAndAmount);
    int id = 0;
    int amount = 0;
    // Reads two whole numbers separated by blanks: "12 5" reports amount 5 for mission 12, while
    // "12" or "a 5" is logged and nothing is reported.
    if (!(words >> id >> amount)) {
        Log::error("MissionTestView: \"{}\" is not a mission id and an amount", idAndAmount);
        return;
    }
    if (MissionManager* missions = MissionManager::Instance())
        missions->OnMission(id, amount);
}

void MissionTestView::OnClickMission() {
    if (GameManager* manager = GameManager::Instance())
        manager->OnShowDialog<MissionDialog>(MissionDialog::kPath);
}
