#pragma once

#include <deque>
#include <string>
#include <vector>

#include "baccarat/BaccaratRound.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"

// The results board: a bead road of the last games, top to bottom and then left to
// right, each bead the winner (player, banker or tie) with a mark for each pair. The
// record lasts for the run of the game, whichever table view shows it.
//
// File fields: "beadTemplate", "panelBeads", "rows", "columns", "spacing".
class BaccaratRoad : public Behaviour {
  public:
    static constexpr size_t kMostGames = 60;

    struct Bead {
        BaccaratLogic::BaccaratCompareType winner;
        bool playerPair;
        bool bankerPair;
    };

    void bind(Binder& binder) override;

    void Add(const BaccaratRound& round);
    void Refresh();

    // What this run has played, oldest first, at most kMostGames.
    static std::deque<Bead>& history();

    std::string beadTemplate = "Games/Baccarat/Bead";
    Ref<View> panelBeads;
    int rows = 6;
    int columns = 10;
    float spacing = 26;

  protected:
    void start() override { Refresh(); }

  private:
    void showBead(View& bead, const Bead& result) const;

    std::vector<Ref<View>> beads_;
};
