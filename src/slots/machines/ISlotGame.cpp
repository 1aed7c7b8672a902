#include "slots/machines/ISlotGame.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/ui/Button.h"
#include "shell/frame/GameManager.h"
#include "slots/machines/SlotConfigLoader.h"

ISlotGame::ISlotGame()
    : jackpotPool_(jackpot),
      reelSet(reels),
      lineBoard(lineWins, payLines),
      stakeControls({txtLine, txtBet, txtTotalBet}, lineBoard, *this),
      winShow(PATH_CONFIGS, reelSet, lineBoard),
      autoPlay(toggleAuto) {
    session_.emplace(SlotRule(), SlotStake(), wallet_, &jackpotPool_);
}

void ISlotGame::bind(Binder& binder) {
    binder.components("reels", reels);
    binder.component("slotFreeSpin", slotFreeSpin);
    binder.components("lineWins", lineWins);
    binder.component("payLines", payLines);
    binder.component("txtLine", txtLine);
    binder.component("txtBet", txtBet);
    binder.component("txtTotalBet", txtTotalBet);
    binder.component("txtMoneyWin", txtMoneyWin);
    binder.views("buttons", buttons);
    binder.views("stakeButtons", stakeButtons);
    binder.view("stakeLocked", stakeLocked);
    binder.component("toggleAuto", toggleAuto);
    binder.component("jackpot", jackpot);
    binder.handler("OnClickAddBet", [this](const std::string&) { OnClickAddBet(); });
    binder.handler("OnClickSubBet", [this](const std::string&) { OnClickSubBet(); });
    binder.handler("OnClickAddLine", [this](const std::string&) { OnClickAddLine(); });
    binder.handler("OnClickSubLine", [this](const std::string&) { OnClickSubLine(); });
    binder.handler("OnClickMaxBet", [this](const std::string&) { OnClickMaxBet(); });
    binder.handler("OnClickAuto", [this](const std::string&) { OnClickAuto(autoPlay.Toggled()); });
    binder.handler("OnClickPayTable", [this](const std::string&) { OnClickPayTable(); });
    binder.handler("OnClickBackHome", [this](const std::string&) { OnClickBackHome(); });
    binder.handler("OnClickSpin", [this](const std::string&) { OnClickSpin(); });
}

void ISlotGame::SetMachine(const SlotMachineInfo& machine, float position, float timeSpin) {
    machine_ = machine;
    PATH_CONFIGS = machine.PATH_CONFIGS;
    wallet_.SetMachine(machine.name);
    travel_ = {machine.MAX_REEL, position, timeSpin};
}

void ISlotGame::OnInit() {
    session_.emplace(SlotRule(Engine::current().random()),
                     SlotStake(machine_.BET_LIST, machine_.MAX_LINE), wallet_, &jackpotPool_);
    if (slotFreeSpin)
        slotFreeSpin->OnClear();
    configLoaded = false;
    if (ISlotJackpot* display = jackpotPool_.Display())
        display->SetStakeShare([this](std::int64_t pool) {
            return SlotRule::JackpotShare(pool, session_->Stake().Total(),
                                          session_->Stake().TopTotal());
        });
    spinsPlayed = 0;
    isSpin = false;
    autoPlay.Reset();
    loading = true;
    startSequence(SlotConfigLoader::Load(PATH_CONFIGS, session_->Rule(), machine_.MAX_REEL,
                                         machine_.MAX_LINE,
                                         [this](bool loaded) { OnConfigLoaded(loaded); }));
    OfferKeptFreeSpins();
    ShowStake();
    if (txtMoneyWin)
        txtMoneyWin->setText("0");
    OnInteractiveButton(true);
}

void ISlotGame::OfferKeptFreeSpins() {
    const SlotProfileWallet::Kept kept = wallet_.KeptFreeSpins();
    const std::optional<SlotBet> bet = session_->Stake().Offered(kept.betInLine, kept.lines);
    if (kept.count <= 0 || !bet)
        return;
    session_->FreeSpins().Restore({kept.count, *bet});
    // The controls show the stake the free spins are played at.
    SlotStake& stake = session_->Stake();
    const auto& table = machine_.BET_LIST;
    stake.SelectBet(
        static_cast<int>(std::find(table.begin(), table.end(), bet->betInLine) - table.begin()));
    stake.SelectLines(kept.lines);
    if (slotFreeSpin)
        slotFreeSpin->OnFreeSpin(kept.count);
    host().tell(texts().get(kFreeSpinsKeptTitle),
                texts().fill(kFreeSpinsKeptText, std::to_string(kept.count)));
}

void ISlotGame::ShowStake() {
    stakeControls.Show(session_->Stake());
    if (ISlotJackpot* display = jackpotPool_.Display())
        display->Show();
}

void ISlotGame::ShowStakeLock() {
    if (stakeLocked)
        stakeLocked->setActive(stakeIsLocked());
}

void ISlotGame::OnConfigLoaded(bool loaded) {
    loading = false;
    if (!loaded)
        return;
    configLoaded = true;
    OnDoneLoadConfig();
}

void ISlotGame::OnDoneLoadConfig() {
    lineBoard.DrawIfMissing(session_->Rule().lines());
    reelSet.ShowResting(session_->Rule().reels());
}

void ISlotGame::OnClickAddBet() {
    if (stakeIsLocked())
        return;
    stakeControls.StepBet(session_->Stake(), 1);
    ShowStake();
    host().playSound("BT");
}

void ISlotGame::OnClickSubBet() {
    if (stakeIsLocked())
        return;
    stakeControls.StepBet(session_->Stake(), -1);
    ShowStake();
    host().playSound("BT");
}

void ISlotGame::OnClickMaxBet() {
    if (stakeIsLocked())
        return;
    stakeControls.SelectMaxBet(session_->Stake());
    ShowStake();
    OnClickSpin();
    host().playSound("BT");
}

void ISlotGame::OnClickAddLine() {
    if (stakeIsLocked())
        return;
    stakeControls.StepLines(session_->Stake(), 1);
    ShowStake();
    host().playSound("BT");
}

void ISlotGame::OnClickSubLine() {
    if (stakeIsLocked())
        return;
    stakeControls.StepLines(session_->Stake(), -1);
    ShowStake();
    host().playSound("BT");
}

void ISlotGame::OnInteractiveButton(bool interactive) {
    for (const auto& control : buttons) {
        if (!control)
            continue;
        const bool isStake =
            std::find(stakeButtons.begin(), stakeButtons.end(), control) != stakeButtons.end();
        const bool enabled = interactive && !(isStake && stakeIsLocked());
        if (auto* button = control->getComponent<Button>())
            button->setInteractable(enabled);
        if (auto* toggle = control->getComponent<Toggle>())
            toggle->setInteractable(enabled);
    }
    ShowStakeLock();
}

bool ISlotGame::OnCheckMoneyToStart() {
    return session_->CanAffordSpin();
}

void ISlotGame::OnClickSpin() {
    // The controls are locked meanwhile; this keeps other callers out too.
    if (isSpin || loading)
        return;
    reelSet.Clear();
    lineBoard.HideAll();
    // A spin started before the win show got to them still gets the free spins and the
    // jackpot reset the last spin decided.
    ApplyWinEffects();
    stopAllSequences();
    if (!session_->CanAffordSpin()) {
        ShowNoMoney();
        return;
    }
    switch (configLoaded ? session_->StartSpin() : SlotSession::SpinStart::NoResult) {
        case SlotSession::SpinStart::NoMoney:
            ShowNoMoney();
            return;
        case SlotSession::SpinStart::NoResult:
            Log::error("ISlotGame: the rules gave no result; nothing is taken");
            return;
        case SlotSession::SpinStart::Started:
            break;
    }
    if (session_->SpinWasFree() && slotFreeSpin)
        slotFreeSpin->OnSpin(session_->FreeSpins().Remaining());
    ShowStakeLock();
    OnSpin(session_->Result()->symbols);
}

void ISlotGame::ShowNoMoney() {
    host().tell(texts().get(kNoMoneyTitle), texts().get(kNoMoneyText));
    Log::debug("BAN KHONG DU TIEN DE THUC HIEN LUOT QUAY");
}

void ISlotGame::OnSpin(const SlotGrid& datas) {
    host().playSound("REEL_SPIN");
    Ref<ISlotGame> self(this);
    reelSet.Spin(datas, travel_, [self] {
        if (self)
            self->OnFinishSpin();
    });
    isSpin = true;
    OnInteractiveButton(false);
    if (txtMoneyWin)
        txtMoneyWin->setText("0");
}

void ISlotGame::OnFinishSpin() {
    isSpin = false;
    ++spinsPlayed;
    const SlotDataResult* result = session_->Result();
    Log::debug("SPIN {} WIN {}", spinsPlayed, result ? result->moneyWin : 0);
    if (!autoPlay.IsOn())
        OnInteractiveButton(true);
    host().playSound("REEL_STOP");
    if (result)
        OnWin();
    host().report(GameEvent::SlotSpin);
}

void ISlotGame::OnWin() {
    const std::int64_t win = session_->FinishSpin();
    if (txtMoneyWin)
        txtMoneyWin->setText(host().money(win));
    startSequence(OnWaitingOnWin());
}

void ISlotGame::ApplyWinEffects() {
    const SlotSession::WinEffects applied = session_->ApplyWinEffects();
    if (applied.jackpotReset) {
        host().report(GameEvent::SlotJackpot);
    } else if (applied.freeSpinsWon > 0) {
        if (slotFreeSpin)
            slotFreeSpin->OnFreeSpin(session_->FreeSpins().Remaining());
        OnInteractiveButton(!isSpin && !autoPlay.IsOn());
        host().report(GameEvent::SlotFreeSpinsWon, applied.freeSpinsWon);
    }
}

Sequence ISlotGame::OnWaitingOnWin() {
    // The result is copied: a new spin started from here replaces the session's.
    co_await winShow.Play(*session_->Result(), session_->SpinTotalStake(),
                          [this] { ApplyWinEffects(); });
    co_await autoPlay.Continue([this] { OnClickSpin(); });
}

void ISlotGame::OnClickAuto(bool isOn) {
    autoPlay.Set(isOn);
    if (!isSpin) {
        if (isOn)
            OnClickSpin();
        else
            OnInteractiveButton(true);
    }
    host().playSound("BT");
}

void ISlotGame::OnClickPayTable() {
    GameManager::Instance()->OnShowDialog<BaseDialog>(PATH_CONFIGS + "PayTable");
    host().playSound("BT");
}

void ISlotGame::OnClickBackHome() {
    Ref<ISlotGame> self(this);
    host().askToLeave([self] {
        if (self)
            self->OnLeaveTable();
    });
    host().playSound("BT");
}

void ISlotGame::OnLeaveTable() {
    host().loadLobby();
}

void ISlotGame::update(float) {
    if (Engine::current().input().wasPressed(Key::Back))
        OnClickBackHome();
}

void ISlotGame::OnClear() {
    // What a spin left unfinished decided is paid now, and a jackpot it won starts again;
    // the free spins left stay in the record for the next visit.
    session_->Leave();
    isSpin = false;
    IGame::OnClear();
}
