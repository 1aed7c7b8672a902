/*
 * Presents a finished result as a timed sequence. Play names the display by win type and size,
 * opens it with the amount won, then shows the scatters and the paying lines one by one. An empty
 * name ends the sequence before onDialogOpen runs.
 */
#include "slots/machines/SlotWinShow.h"

#include <any>
#include <utility>

#include "platform/services/Log.h"
#include "shell/frame/GameManager.h"
#include "slots/machines/ISlotWin.h"

std::string SlotWinShow::WinDialogName(const SlotDataResult& result, std::int64_t totalStake) {
    switch (result.winType) {
        case WinType::NONE:
            return "";
        case WinType::JACKPOT:
            return "Jackpot";
        case WinType::FREE_SPIN:
            return "FreeSpin";
        default:
            break;
    }
    // At a total stake of 20, a win of 199 is "Win", 200 is "BigWin", 500 "MegaWin" and 1000
    // "SuperWin". Without a stake there is nothing to compare with.
    if (totalStake <= 0 || result.moneyWin < kBigWinTimes * totalStake)
        return "Win";
    if (result.moneyWin < kMegaWinTimes * totalStake)
        return "BigWin";
    return result.moneyWin < kSuperWinTimes * totalStake ? "MegaWin" : "SuperWin";
}

void SlotWinShow::OpenWinDialog(const std::string& name, std::int64_t amount) {
    GameManager::Instance()->OnShowDialog<ISlotWin>(dialogFolder_ + name, std::any(amount));
}

// The result is taken by value, so that it outlives the waits.
Sequence SlotWinShow::Play(SlotDataResult shown, std::int64_t totalStake,
                           std::function<void()> onDialogOpen) {
    co_await Wait{kWinStartDelay};
    std::string dialog = WinDialogName(shown, totalStake);
    if (dialog.empty())
        co_return;
    OpenWinDialog(dialog, shown.winType == WinType::FREE_SPIN ? shown.freeSpin : shown.moneyWin);
    onDialogOpen();
    co_await Wait{kDialogSeconds};
    if (shown.freeSpin != -1) {
        reels_.ShowScatters();
        co_await Wait{kScatterSeconds};
    }
    ISlotLine* lastShown = nullptr;
    for (const LineWin& line : shown.lines) {
        reels_.ShowLine(line);
        lastShown = lines_.ShowInstead(lastShown, line.id);
        Log::debug("WIN LINE: {} TOTAL: {}", line.id, line.symbols.size());
        co_await Wait{kLineSeconds};
    }
}
