#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "poker/rules/TournamentConfig.h"
#include "poker/rules/TournamentTable.h"
#include "poker/table/PokerGame.h"

class PokerPlayer;

// The tournament table of "Game_Poker_Tournament": the cash table's hand with the same
// stack for everyone, blinds rising after every hand, simulated other tables filling
// free seats, and eliminations ranked until one player is left seated. Tournament chips
// never touch the wallet; the ticket was paid in the room and the prize is paid by the
// result dialog.
//
// File fields: those of PokerGame, and "txtNextBlind" (the next hand's blinds, under
// txtBlind). Handler offered: "ClickShowRank".
class PokerTournamentGame : public PokerGame {
  public:
    static constexpr const char* kMissingIdLog = "KHONG CO ID NAY TRONG USER";

    void bind(Binder& binder) override;

    void OnInit() override;
    // No hand starts once the player's tournament is decided.
    void OnStartGame() override;
    void UpdateBlind() override;
    std::int64_t CalculatorRoom() override;
    void PlayerJoinGame() override;
    void ShowAds() override {}
    bool IsTournament() const override { return true; }
    std::string historyTableName() const override { return tournamentConfig.cityName; }

    int GetWinRank(int id) const;
    void ClickShowRank();

    const TournamentTable* tournament() const { return rules.get(); }

    Ref<Text> txtNextBlind;
    TournamentConfig tournamentConfig;

  protected:
    void showHandEnd(const PokerHandDriver::HandEnd& end) override;
    TournamentRoster::Entrant newEntrant(int index) override;
    bool seatEntrant(const TournamentRoster::Entrant& entrant) override;
    // Out of the tournament: the seat leaves with its final rank shown.
    void unseat(int id, int rank) override;

  private:
    // The chosen tournament, or the first packaged one when the scene is opened directly.
    static TournamentConfig chosenTournament();
    // The seat leaves with the tournament over for it; the player's own seat opens the
    // result dialog.
    void OnWinTournament(PokerPlayer* seat, int rank);

    std::unique_ptr<TournamentTable> rules;
    bool playerFinished = false;
};
