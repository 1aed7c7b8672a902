#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "slots/machines/ISlotLine.h"
#include "slots/rules/Line.h"

// Draws a machine's paylines from its line file over the reel window, each in a colour
// of its own with its number at both ends of the window, and hands them to the machine
// as its payline views. The lines are made hidden.
//
// File fields: "reelSpacing" and "rowSpacing" (between the centres of two reels and of
// two rows), "edgeX" (where the numbers stand, left and right of the centre),
// "thickness".
class SlotPayLines : public Behaviour {
  public:
    static constexpr int kPaletteSize = 20;

    void bind(Binder& binder) override;

    // Replaces the lines drawn before; lines with a row outside 1 to 3 are left out.
    std::vector<Ref<ISlotLine>> Build(const Line& lines);

    // The centre of a cell: reel 0..4, row 1..3.
    Vec2 CellCentre(int reel, int row) const;
    static Color LineColour(int index);

    float reelSpacing = 156;
    float rowSpacing = 130;
    float edgeX = 404;
    float thickness = 6;

  private:
    // The height of each line's number on one edge, by line index.
    std::vector<float> NumberHeights(const Line& lines, bool leftEdge) const;
    ISlotLine* MakeLine(const LineInfo& info, int index, float leftY, float rightY);
    void MakeNumber(View& parent, int id, Vec2 at, Color colour);

    std::vector<Ref<View>> made_;
};
