#pragma once

#include "host/GameHostClient.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "slots/machines/SlotLineBoard.h"
#include "slots/rules/SlotStake.h"

// The stake and line buttons' side of a machine: they step the session's stake, the
// labels show the lines, the stake per line and the total, and a change of lines shows
// the lines now active.
class SlotStakeControls {
  public:
    struct Labels {
        Ref<Text>& lines;
        Ref<Text>& bet;
        Ref<Text>& totalBet;
    };

    // The amounts are worded by the machine's host.
    SlotStakeControls(Labels labels, SlotLineBoard& board, const GameHostClient& machine)
        : labels_(labels), board_(board), machine_(machine) {}

    void StepBet(SlotStake& stake, int by);
    void SelectMaxBet(SlotStake& stake);
    void StepLines(SlotStake& stake, int by);
    void Show(const SlotStake& stake);

  private:
    Labels labels_;
    SlotLineBoard& board_;
    const GameHostClient& machine_;
};
