#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "slots/machines/ISlotLine.h"
#include "slots/machines/SlotPayLines.h"
#include "slots/rules/Line.h"

// The paylines drawn over a machine's reels: the active ones while the player picks the
// lines, one at a time while the wins are shown.
class SlotLineBoard {
  public:
    SlotLineBoard(std::vector<Ref<ISlotLine>>& lines, Ref<SlotPayLines>& drawer)
        : lines_(lines), drawer_(drawer) {}

    // Draws the line file's lines when the machine's file gives none.
    void DrawIfMissing(const Line& lines);
    void HideAll();
    void ShowActive(const std::vector<int>& ids);
    // Hides the line shown before and shows the one of the id; returns it, null when none.
    ISlotLine* ShowInstead(ISlotLine* shown, int id);
    ISlotLine* Find(int id) const;

  private:
    std::vector<Ref<ISlotLine>>& lines_;
    Ref<SlotPayLines>& drawer_;
};
