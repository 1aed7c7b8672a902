#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/GameHostClient.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "slots/machines/ISlotFreeSpin.h"
#include "slots/machines/ISlotJackpot.h"
#include "slots/machines/ISlotLine.h"
#include "slots/machines/ISlotReel.h"
#include "slots/machines/SlotAutoPlay.h"
#include "slots/machines/SlotLineBoard.h"
#include "slots/machines/SlotMachineJackpot.h"
#include "slots/machines/SlotPayLines.h"
#include "slots/machines/SlotProfileWallet.h"
#include "slots/machines/SlotReelSet.h"
#include "slots/machines/SlotStakeControls.h"
#include "slots/machines/SlotWinShow.h"
#include "slots/rules/SlotMachineInfo.h"
#include "slots/rules/SlotSession.h"
#include "table/IGame.h"

// A five-reel, twenty-line video slot machine on screen. Its slot session decides (the
// stake, the charge, free spins, the jackpot, the win owed until paid); this shows it:
// the stake controls, the reels, the win show and automatic play, each a part of its
// own. Free spins are played at the stake of the spin that won them: while any remain the
// stake controls are locked and say so, and the record keeps them for the machine's next
// opening, where they are offered. The two machines differ only in their folder and stakes.
//
// File fields: "reels" (five views with an ISlotReel), "slotFreeSpin", "lineWins"
// (payline views; made from the line file by "payLines" when not given), "payLines",
// "txtLine", "txtBet", "txtTotalBet", "txtMoneyWin", "buttons" (the controls locked
// while the reels move), "stakeButtons" (those of them locked while free spins remain),
// "stakeLocked" (the view saying so), "toggleAuto", "jackpot" (the machine's ISlotJackpot).
// Handlers offered: "OnClickAddBet", "OnClickSubBet", "OnClickAddLine",
// "OnClickSubLine", "OnClickMaxBet", "OnClickAuto", "OnClickPayTable",
// "OnClickBackHome", "OnClickSpin".
class ISlotGame : public IGame, public GameHostClient {
  public:
    static constexpr int kNoMoneyTitle = 1022;
    static constexpr int kNoMoneyText = 2010;
    static constexpr int kFreeSpinsKeptTitle = 4070;
    static constexpr int kFreeSpinsKeptText = 4071;  // "You have {0} free spins left ..."

    ISlotGame();

    void bind(Binder& binder) override;

    void OnInit() override;
    void OnClear() override;
    void OnLeaveTable() override;
    // A free spin is left or the wallet holds the stake.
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
    void OnInteractiveButton(bool interactive);
    ISlotLine* OnGetLineWinById(int id) const { return lineBoard.Find(id); }

    SlotSession& session() { return *session_; }
    const SlotSession& session() const { return *session_; }
    // Free spins still to play.
    int freeSpin() const { return session_->FreeSpins().Remaining(); }
    // Free spins remain, played at their own stake: the stake cannot change.
    bool stakeIsLocked() const { return freeSpin() > 0; }
    // Whether the configuration loaded and the machine can spin.
    bool isReady() const { return configLoaded; }
    bool isAutoPlaying() const { return autoPlay.IsOn(); }

    std::vector<Ref<ISlotReel>> reels;
    std::string PATH_CONFIGS;
    // The reels turn.
    bool isSpin = false;

    Ref<ISlotFreeSpin> slotFreeSpin;
    std::vector<Ref<ISlotLine>> lineWins;
    Ref<SlotPayLines> payLines;
    Ref<Text> txtLine;
    Ref<Text> txtBet;
    Ref<Text> txtTotalBet;
    Ref<Text> txtMoneyWin;
    std::vector<Ref<View>> buttons;
    std::vector<Ref<View>> stakeButtons;
    Ref<View> stakeLocked;
    Ref<Toggle> toggleAuto;
    Ref<ISlotJackpot> jackpot;

  protected:
    // The machine's folder, stakes and counts; the reels' travel and its time.
    void SetMachine(const SlotMachineInfo& machine, float position, float timeSpin);
    void update(float dt) override;

  private:
    void OnConfigLoaded(bool loaded);
    Sequence OnWaitingOnWin();
    // The free spins won, or the jackpot started again, of the last spin, once.
    void ApplyWinEffects();
    void ShowNoMoney();
    // Free spins the record kept from an earlier visit are played from here, at their
    // stake, and the player is told.
    void OfferKeptFreeSpins();
    // The stake controls follow the free spins: locked, with the notice, while any remain.
    void ShowStakeLock();
    // The stake's labels and what its jackpot would win.
    void ShowStake();

    SlotMachineInfo machine_;
    SlotReelSet::Travel travel_;
    SlotProfileWallet wallet_;
    SlotMachineJackpot jackpotPool_;
    std::optional<SlotSession> session_;
    SlotReelSet reelSet;
    SlotLineBoard lineBoard;
    SlotStakeControls stakeControls;
    SlotWinShow winShow;
    SlotAutoPlay autoPlay;
    bool configLoaded = false;
    bool loading = false;
    // Spins finished since the machine opened, for the diagnostic log.
    int spinsPlayed = 0;
};
