#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "shell/frame/BaseDialog.h"
#include "shell/profile/RankItem.h"

// The ranking list. Nothing fills it today; whoever does adds rows to `ranks`, and a
// hide removes them.
//
// File fields: "panelRank" (the rows' container), "rankItem" (the row template's
// resource path).
class RankDialog : public BaseDialog {
  public:
    void bind(Binder& binder) override;
    void OnHide() override;

    Ref<View> panelRank;
    std::string rankItem;
    std::vector<Ref<RankItem>> ranks;
};
