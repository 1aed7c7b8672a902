#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "slots/machines/ISlotFreeSpin.h"
#include "slots/machines/ISlotLine.h"
#include "slots/machines/ISlotReel.h"
#include "slots/machines/SlotPayLines.h"
#include "slots/rules/SlotDataResult.h"
#include "slots/rules/SlotFreeSpinAccount.h"
#include "slots/rules/SlotMachineInfo.h"
#include "slots/rules/SlotRule.h"
#include "table/IGame.h"

class ISlotJackpot;

// A five-reel, twenty-line video slot machine: the player picks the stake per line and
// the number of lines, spins (once, at the highest stake, or automatically), the rules
// decide, the reels show it, the win is paid and then shown: a dialog by size, the
// scatters, each paying line in turn. Free spins are played at the current stake
// without charge. The two machines differ only in their folder and stakes.
//
// File fields: "reels" (five views with an ISlotReel), "slotFreeSpin", "lineWins"
// (payline views; made from the line file by "payLines" when not given), "payLines",
// "txtLine", "txtBet", "txtTotalBet", "txtMoneyWin", "buttons" (the controls locked
// while the reels move), "toggleAuto", "jackpot" (the machine's ISlotJackpot).
// Handlers offered: "OnClickAddBet", "OnClickSubBet", "OnClickAddLine",
// "OnClickSubLine", "OnClickMaxBet", "OnClickAuto", "OnClickPayTable",
// "OnClickBackHome", "OnClickSpin".
class ISlotGame : public IGame {
  public:
    static constexpr int kNoMoneyTitle = 1022;
    static constexpr int kNoMoneyText = 2010;
    static constexpr int kLeaveTitle = 1021;
    static constexpr int kLeaveText = 2008;
    static constexpr int kMissionSpin = 201001;
    static constexpr int kMissionFreeSpin = 201003;
    static constexpr int kMissionJackpot = 201004;
    static constexpr double kWinStartDelay = 0.2;
    static constexpr double kDialogSeconds = 2;
    static constexpr double kScatterSeconds = 0.6;
    static constexpr double kLineSeconds = 0.6;
    static constexpr double kAutoDelay = 0.5;

    void bind(Binder& binder) override;

    void OnInit() override;
    void OnClear() override;
    void OnLeaveTable() override;
    bool OnCheckMoneyToStart() override;
    virtual void OnSpin(const SlotGrid& datas);
    virtual void OnFinishSpin();
    virtual void OnWin();
    virtual void OnClickSpin();
    virtual void OnDoneLoadConfig();

    void OnClickAddBet();
    void OnClickSubBet();
    void OnClickAddLine();
    void OnClickSubLine();
    void OnClickMaxBet();
    void OnClickAuto(bool isOn);
    void OnClickPayTable();
    void OnClickBackHome();
    void UpdateBet(std::int64_t bet);
    void UpdateLine(int line);
    void UpdateTotalBet();
    void OnInteractiveButton(bool interactive);
    ISlotLine* OnGetLineWinById(int id) const;
    // The win display a result opens at that total stake ("Win", "BigWin", "MegaWin",
    // "Jackpot", "FreeSpin"), or "" when it opens none.
    static std::string WinDialogName(const SlotDataResult& result, std::int64_t totalMoneyBet);

    // Free spins still to play.
    int freeSpin() const { return freeSpins.Remaining(); }
    // Whether the configuration loaded and the machine can spin.
    bool isReady() const { return configLoaded; }

    std::vector<Ref<ISlotReel>> reels;
    std::string PATH_CONFIGS;
    float POSITION = 0;
    float TIME_SPIN = 0;
    int MAX_REEL = 0;
    int MAX_LINE = 0;
    std::vector<std::int64_t> BET_LIST;
    SlotRule rule;
    std::optional<SlotDataResult> result;
    std::vector<int> currentLines;
    std::int64_t totalMoneyBet = 0;
    std::int64_t betMoneyInLine = 0;
    SlotFreeSpinAccount freeSpins;
    int indexBet = 0;
    int indexLine = 0;
    bool isAuto = false;
    bool isSpin = false;

    Ref<ISlotFreeSpin> slotFreeSpin;
    std::vector<Ref<ISlotLine>> lineWins;
    Ref<SlotPayLines> payLines;
    Ref<Text> txtLine;
    Ref<Text> txtBet;
    Ref<Text> txtTotalBet;
    Ref<Text> txtMoneyWin;
    std::vector<Ref<View>> buttons;
    Ref<Toggle> toggleAuto;
    Ref<ISlotJackpot> jackpot;

  protected:
    // The machine's folder, stakes and counts; the reels' travel and its time.
    void SetMachine(const SlotMachineInfo& machine, float position, float timeSpin);
    void update(float dt) override;

  private:
    Sequence OnLoadData();
    void LoadConfig(const std::optional<std::string>& reelText,
                    const std::optional<std::string>& lineText,
                    const std::optional<std::string>& rewardText);
    Sequence OnWaitingOnWin();
    void OpenWinDialog(const std::string& name, std::int64_t amount);
    // The free spins won, or the jackpot reset, of the last result, once.
    void ApplyWinEffects();
    void ShowWinLine(const LineWin& line, ISlotLine*& shown);
    void ClearReels();
    void ShowRestingReels();
    static int RestingStop(const ReelInfo& strip, int reelIndex);
    void HideLines();
    void ShowActiveLines();
    void StepLines(int by);
    void StepBet(int by);
    // A free spin is left or the wallet holds the stake.
    bool CanAffordSpin() const;
    void ShowNoMoney();
    void PayWin(std::int64_t win);
    // The machine is left while the reels still turn or before the win sequence reset a
    // jackpot won: what the spin decided is paid and the jackpot reset.
    void SettleUnfinishedSpin();
    ISlotJackpot* Jackpot();
    static void PlaySound(const char* cue);

    bool configLoaded = false;
    bool loading = false;
    // Kept so a jackpot won can be reset even when its display is gone first.
    std::string jackpotKey;
    // What the current spin took: coins, or one free spin.
    std::int64_t stakeTaken = 0;
    bool freeSpinTaken = false;
    // The current result's win has been paid.
    bool resultPaid = true;
    bool winEffectsPending = false;
    // Spins finished since the machine opened, for the diagnostic log.
    int spinsPlayed = 0;
};
