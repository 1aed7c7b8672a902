/*
 * Each step changes the given stake first and then rewrites the labels from it, so they show what
 * the stake accepted rather than what was asked for.
 */
#include "slots/machines/SlotStakeControls.h"

#include <string>

void SlotStakeControls::StepBet(SlotStake& stake, int by) {
    stake.StepBet(by);
    Show(stake);
}

void SlotStakeControls::SelectMaxBet(SlotStake& stake) {
    stake.SelectMaxBet();
    Show(stake);
}

void SlotStakeControls::StepLines(SlotStake& stake, int by) {
    // The old lines are hidden before the step, so that a line no longer active does not stay
    // visible.
    board_.HideAll();
    stake.StepLines(by);
    board_.ShowActive(stake.Lines());
    Show(stake);
}

void SlotStakeControls::Show(const SlotStake& stake) {
    if (labels_.lines)
        labels_.lines->setText(std::to_string(stake.LineCount()));
    if (labels_.bet)
        labels_.bet->setText(machine_.host().money(stake.BetInLine()));
    if (labels_.totalBet)
        labels_.totalBet->setText(machine_.host().money(stake.Total()));
}
