/*
 * Fills the mission dialog with rows that point at the manager's own mission objects, so a claim
 * made in a row needs no copying back. A show clears old rows, brings the claims up to date, sizes
 * the container and then builds the rows; a hide destroys them.
 */
#include "economy/MissionDialog.h"

#include "economy/MissionManager.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/services/Log.h"
#include "platform/ui/ScrollView.h"

void MissionDialog::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.view("panelMission", panelMission);
    binder.value("item", item);
}

void MissionDialog::OnShow(std::any value) {
    BaseDialog::OnShow(std::move(value));
    // A second show without a hide between would otherwise add its rows beside the old ones.
    clearRows();
    MissionManager* manager = MissionManager::Instance();
    if (!panelMission || !manager)
        return;
    // The set may have been read before the record whose claims it must show.
    manager->honourRecordedClaims();
    const auto& list = manager->missions.Missions;
    // Sized from the mission list before the rows exist: 7 missions give 7 * 130 = 910. The width
    // stays as it was.
    panelMission->setSize({panelMission->size().x, kRowHeight * static_cast<float>(list.size())});
    for (const auto& mission : list)
        addRow(mission);
    if (View* viewport = panelMission->parent()) {
        if (auto* scroll = viewport->getComponent<ScrollView>())
            scroll->scrollToStart();
    }
}

void MissionDialog::addRow(std::shared_ptr<MissionModel> mission) {
    View* row = Engine::current().resources().instantiate(item, *panelMission);
    if (!row)
        return;
    auto* missionItem = row->getComponent<MissionItem>();
    // Destroyed here because clearRows only reaches rows listed in missions, and this one never
    // gets there.
    if (!missionItem) {
        Log::error("MissionDialog: the row template {} has no MissionItem", item);
        row->destroy();
        return;
    }
    // Rows are told apart by their mission's id (scripts and tests find them so).
    row->setName(row->name() + "_" + std::to_string(mission ? mission->Id : 0));
    missionItem->OnParseData(std::move(mission));
    missions.emplace_back(missionItem);
}

void MissionDialog::OnHide() {
    clearRows();
    BaseDialog::OnHide();
}

void MissionDialog::clearRows() {
    for (const Ref<MissionItem>& row : missions) {
        if (row)
            row->view().destroy();
    }
    missions.clear();
}
