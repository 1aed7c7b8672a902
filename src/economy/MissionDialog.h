#pragma once

#include <string>
#include <vector>

#include "economy/MissionItem.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "shell/frame/BaseDialog.h"

// The mission list, opened from the lobby. Rows are made afresh from the row template
// at every show, one per mission of the manager's live set (named after the template and
// the mission id, "MissionItem_101001"), and destroyed on hide.
//
// File fields: "panelMission" (the rows' container, given 130 per row in height),
// "item" (the row template's resource path).
class MissionDialog : public BaseDialog {
  public:
    static constexpr const char* kPath = "GUI/Dialogs/Mission/Mission";
    static constexpr float kRowHeight = 130;

    void bind(Binder& binder) override;
    void OnShow(std::any data) override;
    void OnHide() override;

    Ref<View> panelMission;
    std::string item;
    std::vector<Ref<MissionItem>> missions;

  private:
    void clearRows();
    void addRow(std::shared_ptr<MissionModel> mission);
};
