#pragma once

#include "platform/core/Sequence.h"
#include "shell/lobby/IconGame.h"

// A card-table tile: now and then its panels fold flat and spring back one after
// another, like cards turned over.
class IconCasino : public IconGame {
  public:
    void Init() override;

  private:
    Sequence unfoldCycle();
    // Folds every panel flat and unfolds them in turn.
    void unfold();

    // Panels still folding in this round.
    int folding_ = 0;
};
