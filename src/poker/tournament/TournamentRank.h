#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "poker/rules/TournamentRoster.h"
#include "poker/tournament/TournamentRankItem.h"
#include "shell/frame/BaseDialog.h"

// The tournament's standings at the last hand end, best first.
//
// File fields: "rankTemplate" (the row template's resource path), "panelRank" (the rows'
// container).
class TournamentRank : public BaseDialog {
  public:
    static constexpr const char* kPath = "GUI/Dialogs/Tournament/TournamentRank";

    void bind(Binder& binder) override;
    void OnHide() override;
    // models are already in rank order.
    void ParseRank(const std::vector<TournamentRoster::Entrant>& models);

    std::string rankTemplate;
    Ref<View> panelRank;

  private:
    void clearRows();

    std::vector<Ref<TournamentRankItem>> rows;
};
