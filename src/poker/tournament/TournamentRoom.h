#pragma once

#include <any>
#include <string>
#include <vector>

#include "host/GameHostClient.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "poker/rules/TournamentConfig.h"
#include "poker/tournament/TournamentInfoItem.h"
#include "shell/frame/BaseDialog.h"

// A tournament's room, opened with its TournamentConfig: the city, the prizes, the
// ticket and the table's details; joining pays the ticket and opens the table, or offers
// a rewarded video when the wallet is short.
//
// File fields: "imgCity", "txtNameCity", "txtWinMoney", "txtTicket", "infoTemplate" (an
// info line's resource path), "panelReward", "panelInfo". Handlers offered:
// "ClickJoinRoom", "WatchVideo".
class TournamentRoom : public BaseDialog, public GameHostClient {
  public:
    static constexpr const char* kVideoPlacement = "Tournament_Video";

    void bind(Binder& binder) override;
    void OnShow(std::any value) override;
    void OnHide() override;
    void ClickJoinRoom();
    void WatchVideo();

    Ref<Image> imgCity;
    Ref<Text> txtNameCity;
    Ref<Text> txtWinMoney;
    Ref<Text> txtTicket;
    std::string infoTemplate;
    Ref<View> panelReward;
    Ref<View> panelInfo;

  private:
    void addInfo(View& panel, const std::string& text);
    void clearInfo();

    TournamentConfig config;
    std::vector<Ref<TournamentInfoItem>> infos;
};
