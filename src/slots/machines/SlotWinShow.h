#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Sequence.h"
#include "slots/machines/SlotLineBoard.h"
#include "slots/machines/SlotReelSet.h"
#include "slots/rules/SlotDataResult.h"

// What a machine shows of a paid spin: a win display by the size of the win, the
// scatters, then each paying line in turn.
class SlotWinShow {
  public:
    static constexpr double kWinStartDelay = 0.2;
    static constexpr double kDialogSeconds = 2;
    static constexpr double kScatterSeconds = 0.6;
    static constexpr double kLineSeconds = 0.6;
    // A win of this many total stakes or more is a big win, and a mega win: the names
    // mean a rare win, not any win above the stake.
    static constexpr std::int64_t kBigWinTimes = 10;
    static constexpr std::int64_t kMegaWinTimes = 25;
    static constexpr std::int64_t kSuperWinTimes = 50;

    // The win displays are looked up in the machine's folder.
    SlotWinShow(const std::string& dialogFolder, SlotReelSet& reels, SlotLineBoard& lines)
        : dialogFolder_(dialogFolder), reels_(reels), lines_(lines) {}

    // The win display a result opens at that total stake ("Win", "BigWin", "MegaWin",
    // "SuperWin", "Jackpot", "FreeSpin"), or "" when it opens none.
    static std::string WinDialogName(const SlotDataResult& result, std::int64_t totalStake);

    // onDialogOpen runs as the display opens, when the player sees what was won.
    Sequence Play(SlotDataResult shown, std::int64_t totalStake,
                  std::function<void()> onDialogOpen);

  private:
    void OpenWinDialog(const std::string& name, std::int64_t amount);

    const std::string& dialogFolder_;
    SlotReelSet& reels_;
    SlotLineBoard& lines_;
};
