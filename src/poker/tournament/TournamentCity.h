#pragma once

#include <any>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "poker/tournament/TournamentCityItem.h"
#include "shell/frame/BaseDialog.h"

// The tournament lobby: one entry per packaged tournament, rebuilt on every show.
//
// File fields: "cityTemplate" (the entry template's resource path), "panelCity" (the
// entries' container).
class TournamentCity : public BaseDialog {
  public:
    static constexpr const char* kPath = "GUI/Dialogs/Tournament/Tournament";

    void bind(Binder& binder) override;
    void OnShow(std::any value) override;
    void OnHide() override;
    void ParseCity();

    std::string cityTemplate;
    Ref<View> panelCity;

  private:
    void clearCities();

    std::vector<Ref<TournamentCityItem>> cities;
};
