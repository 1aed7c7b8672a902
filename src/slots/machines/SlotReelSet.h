#pragma once

#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "slots/machines/ISlotReel.h"
#include "slots/rules/LineWin.h"
#include "slots/rules/Reel.h"
#include "slots/rules/SlotDataResult.h"

// A machine's five reels: they spin to a grid, rest on plain symbols when the machine
// opens, and light the cells of a paying line or the scatters.
class SlotReelSet {
  public:
    // How the reels travel: the distance and the seconds of each reel, and the index of
    // the last reel (the one that calls back).
    struct Travel {
        int maxReel = 0;
        float position = 0;
        float seconds = 0;
    };

    explicit SlotReelSet(std::vector<Ref<ISlotReel>>& reels) : reels_(reels) {}

    // Spins every reel to its column of the grid; onStopped runs when the last one stops.
    void Spin(const SlotGrid& grid, const Travel& travel, std::function<void()> onStopped);
    // Shows each strip at rest on a window that neither wins nor shows scatters, without
    // touching the game's random sequence.
    void ShowResting(const Reel& strips);
    void Clear();
    // Only the cells of the line are lit.
    void ShowLine(const LineWin& line);
    void ShowScatters();

    // The stop a reel rests on when the machine opens.
    static int RestingStop(const ReelInfo& strip, int reelIndex);

  private:
    std::vector<Ref<ISlotReel>>& reels_;
};
