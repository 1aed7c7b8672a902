#pragma once

#include "host/GameHostClient.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "poker/rules/TournamentConfig.h"

// One city of the tournament lobby: its picture, name and first prize; choosing it
// opens its room.
//
// File fields: "txtWin", "txtCityName", "imgCity". Handler offered: "ClickJoinCity".
class TournamentCityItem : public Behaviour, public GameHostClient {
  public:
    static constexpr const char* kRoomPath = "GUI/Dialogs/Tournament/TournamentRoom";

    void bind(Binder& binder) override;
    void ParseCity(const TournamentConfig& city);
    void ClickJoinCity();

    Ref<Text> txtWin;
    Ref<Text> txtCityName;
    Ref<Image> imgCity;

  private:
    TournamentConfig config;
};
