#pragma once

#include "host/GameHostClient.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "poker/rules/TournamentConfig.h"
#include "shell/frame/BaseDialog.h"

// The player's tournament result: victory, a win or a loss, his final rank and the prize,
// which is paid into the wallet as the dialog opens.
//
// File fields: "txtWin", "txtRank", "txtWinMoney". Handlers offered: "ClickMenu",
// "ClickReplay".
class TournamentWin : public BaseDialog, public GameHostClient {
  public:
    static constexpr const char* kPath = "GUI/Dialogs/Tournament/TournamentWin";
    static constexpr const char* kAdPlacement = "Tournament";
    // The first three places see an interstitial on the way back to the lobby.
    static constexpr int kLastRankWithAd = 2;

    void bind(Binder& binder) override;
    // rank is 0-based.
    void OnWinTournament(const TournamentConfig& result, int finalRank);
    void ClickMenu();
    void ClickReplay();

    Ref<Text> txtWin;
    Ref<Text> txtRank;
    Ref<Text> txtWinMoney;

  private:
    TournamentConfig config;
    int rank = 0;
};
