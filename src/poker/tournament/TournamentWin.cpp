/*
 * Takes the prize for the final rank from the config, pays it into the profile and shows the
 * matching headline, sound, rank and amount. Both buttons end in the lobby; ClickMenu goes through
 * ClickReplay after a possible interstitial.
 */
#include "poker/tournament/TournamentWin.h"

#include "account/UserProfile.h"
#include "backend/AdsManager.h"
#include "platform/core/Binder.h"
#include "poker/tournament/TournamentText.h"
#include "shell/frame/GameManager.h"
#include "table/SceneContanst.h"

void TournamentWin::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.component("txtWin", txtWin);
    binder.component("txtRank", txtRank);
    binder.component("txtWinMoney", txtWinMoney);
    binder.handler("ClickMenu", [this](const std::string&) { ClickMenu(); });
    binder.handler("ClickReplay", [this](const std::string&) { ClickReplay(); });
}

// Each call pays the prize, so call it once for a finished tournament.
void TournamentWin::OnWinTournament(const TournamentConfig& result, int finalRank) {
    config = result;
    rank = finalRank;
    const std::int64_t prize = config.prizeFor(rank);
    int headline = TournamentText::kLose;
    if (prize > 0) {
        // With a prize, rank 0 gives kVictory and other ranks kWin. Rank 2 with a prize of 500
        // shows kWin, place 3 and "+500"; a rank without a prize shows kLose and "+0".
        headline = rank == 0 ? TournamentText::kVictory : TournamentText::kWin;
        if (UserProfile* profile = UserProfile::Instance())
            profile->addMoney(prize);
    }
    host().playSound(prize > 0 ? "Win" : "Lose");
    if (txtWin)
        txtWin->setText(texts().get(headline));
    if (txtRank)
        txtRank->setText(texts().fill(TournamentText::kRank, std::to_string(rank + 1)));
    if (txtWinMoney) {
        std::string money = "+";
        money += std::to_string(prize);
        txtWinMoney->setText(money);
    }
}

void TournamentWin::ClickMenu() {
    if (rank <= kLastRankWithAd) {
        if (AdsManager* ads = AdsManager::Instance())
            ads->ShowInterstitial(kAdPlacement);
    }
    ClickReplay();
}

void TournamentWin::ClickReplay() {
    host().playSound("BT");
    host().loadLobby();
}
