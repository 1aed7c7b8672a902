#include "slots/machines/ISlotGame.h"

#include <algorithm>
#include <string>

#include "account/UserData.h"
#include "account/UserProfile.h"
#include "economy/MissionManager.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Resources.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/ui/Button.h"
#include "shell/GameManager.h"
#include "shell/GameUtils.h"
#include "shell/SceneContanst.h"
#include "shell/SoundManager.h"
#include "slots/machines/ISlotJackpot.h"
#include "slots/machines/ISlotWin.h"
#include "slots/machines/SlotText.h"
#include "slots/rules/SlotConfig.h"
#include "slots/rules/SlotConfigError.h"

namespace {
void reportMission(int id, int amount) {
    if (MissionManager* missions = MissionManager::Instance())
        missions->OnMission(id, amount);
}
}  // namespace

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
    binder.component("toggleAuto", toggleAuto);
    binder.component("jackpot", jackpot);
    binder.handler("OnClickAddBet", [this](const std::string&) { OnClickAddBet(); });
    binder.handler("OnClickSubBet", [this](const std::string&) { OnClickSubBet(); });
    binder.handler("OnClickAddLine", [this](const std::string&) { OnClickAddLine(); });
    binder.handler("OnClickSubLine", [this](const std::string&) { OnClickSubLine(); });
    binder.handler("OnClickMaxBet", [this](const std::string&) { OnClickMaxBet(); });
    binder.handler("OnClickAuto", [this](const std::string&) {
        OnClickAuto(toggleAuto ? toggleAuto->isOn() : !isAuto);
    });
    binder.handler("OnClickPayTable", [this](const std::string&) { OnClickPayTable(); });
    binder.handler("OnClickBackHome", [this](const std::string&) { OnClickBackHome(); });
    binder.handler("OnClickSpin", [this](const std::string&) { OnClickSpin(); });
}

void ISlotGame::SetMachine(const SlotMachineInfo& machine, float position, float timeSpin) {
    PATH_CONFIGS = machine.PATH_CONFIGS;
    BET_LIST = machine.BET_LIST;
    MAX_REEL = machine.MAX_REEL;
    MAX_LINE = machine.MAX_LINE;
    POSITION = position;
    TIME_SPIN = timeSpin;
}

void ISlotGame::OnInit() {
    freeSpins.Clear();
    if (slotFreeSpin)
        slotFreeSpin->OnClear();
    rule = SlotRule(Engine::current().random());
    Ref<ISlotGame> self(this);
    rule.SetJackpotSource([self] {
        ISlotJackpot* current = self ? self->Jackpot() : nullptr;
        return current ? current->OnWinJackpot() : ISlotJackpot::DEFAULT_JACKPOT;
    });
    configLoaded = false;
    Jackpot();
    result.reset();
    resultPaid = true;
    winEffectsPending = false;
    spinsPlayed = 0;
    isSpin = false;
    isAuto = false;
    if (toggleAuto)
        toggleAuto->setIsOnWithoutNotify(false);
    startSequence(OnLoadData());
    currentLines.clear();
    for (int line = 1; line <= MAX_LINE; ++line)
        currentLines.push_back(line);
    indexLine = MAX_LINE;
    indexBet = 0;
    betMoneyInLine = BET_LIST.empty() ? 0 : BET_LIST.front();
    UpdateTotalBet();
    if (txtMoneyWin)
        txtMoneyWin->setText("0");
    OnInteractiveButton(true);
}

Sequence ISlotGame::OnLoadData() {
    loading = true;
    GameManager* manager = GameManager::Instance();
    if (manager)
        manager->OnShowLoading(true);
    Resources& resources = Engine::current().resources();
    // One file a frame, behind the loading overlay.
    co_await NextFrame();
    std::optional<std::string> reelText = resources.text(PATH_CONFIGS + "reel");
    co_await NextFrame();
    std::optional<std::string> lineText = resources.text(PATH_CONFIGS + "line");
    co_await NextFrame();
    std::optional<std::string> rewardText = resources.text(PATH_CONFIGS + "reward");
    co_await NextFrame();
    LoadConfig(reelText, lineText, rewardText);
    loading = false;
    if (manager)
        manager->OnShowLoading(false);
}

void ISlotGame::LoadConfig(const std::optional<std::string>& reelText,
                           const std::optional<std::string>& lineText,
                           const std::optional<std::string>& rewardText) {
    try {
        if (!reelText || !lineText || !rewardText)
            throw SlotConfigError("a reel, line or reward file is missing");
        rule.Init(MAX_REEL, MAX_LINE, SlotConfig::ParseReel(*reelText),
                  SlotConfig::ParseLine(*lineText), SlotConfig::ParseReward(*rewardText));
    } catch (const std::exception& fault) {
        Log::error("ISlotGame: the machine in {} cannot be played: {}", PATH_CONFIGS, fault.what());
        return;
    }
    configLoaded = true;
    OnDoneLoadConfig();
}

void ISlotGame::OnDoneLoadConfig() {
    if (lineWins.empty() && payLines)
        lineWins = payLines->Build(rule.lines());
    ShowRestingReels();
}

int ISlotGame::RestingStop(const ReelInfo& strip, int reelIndex) {
    // Each reel starts its search elsewhere, and the first window of ordinary symbols
    // is taken, so the machine at rest neither looks like a win nor like a row of
    // scatters. The game's random sequence is left to the spins.
    int stops = strip.StopCount();
    int from = stops * (2 * reelIndex + 1) / 11;
    for (int step = 0; step < stops; ++step) {
        int stop = (from + step) % stops;
        ReelInfo::Window window = strip.WindowAt(stop);
        bool plain = std::none_of(window.begin(), window.end(), [](int id) {
            return id == SlotRule::SYMBOL_JACKPOT || id == SlotRule::SYMBOL_SCATTER ||
                   id == SlotRule::SYMBOL_WILD;
        });
        if (plain)
            return stop;
    }
    return from;
}

void ISlotGame::ShowRestingReels() {
    for (size_t i = 0; i < reels.size() && i < static_cast<size_t>(Reel::REEL_COUNT); ++i) {
        const ReelInfo& strip = rule.reels().at(static_cast<int>(i));
        if (!reels[i] || strip.StopCount() <= 0)
            continue;
        ReelInfo::Window window = strip.WindowAt(RestingStop(strip, static_cast<int>(i)));
        reels[i]->OnShow(std::vector<int>(window.begin(), window.end()));
    }
}

void ISlotGame::UpdateBet(std::int64_t bet) {
    betMoneyInLine = bet;
    UpdateTotalBet();
}

void ISlotGame::UpdateLine(int) {
    UpdateTotalBet();
}

void ISlotGame::UpdateTotalBet() {
    totalMoneyBet = static_cast<std::int64_t>(currentLines.size()) * betMoneyInLine;
    if (txtLine)
        txtLine->setText(std::to_string(currentLines.size()));
    if (txtBet)
        txtBet->setText(GameUtils::FormatMoneyDot(betMoneyInLine, "."));
    if (txtTotalBet)
        txtTotalBet->setText(GameUtils::FormatMoneyDot(totalMoneyBet, "."));
}

void ISlotGame::PlaySound(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance())
        sound->OnPlaySound(cue);
}

void ISlotGame::StepBet(int by) {
    int count = static_cast<int>(BET_LIST.size());
    if (count == 0)
        return;
    indexBet = ((indexBet + by) % count + count) % count;
    betMoneyInLine = BET_LIST[static_cast<size_t>(indexBet)];
}

void ISlotGame::OnClickAddBet() {
    StepBet(1);
    UpdateTotalBet();
    PlaySound("BT");
}

void ISlotGame::OnClickSubBet() {
    StepBet(-1);
    UpdateTotalBet();
    PlaySound("BT");
}

void ISlotGame::OnClickMaxBet() {
    if (!BET_LIST.empty()) {
        indexBet = static_cast<int>(BET_LIST.size()) - 1;
        betMoneyInLine = BET_LIST.back();
    }
    UpdateTotalBet();
    OnClickSpin();
    PlaySound("BT");
}

void ISlotGame::StepLines(int by) {
    if (MAX_LINE <= 0)
        return;
    indexLine = ((indexLine - 1 + by) % MAX_LINE + MAX_LINE) % MAX_LINE + 1;
    HideLines();
    currentLines.clear();
    for (int line = 1; line <= indexLine; ++line)
        currentLines.push_back(line);
    ShowActiveLines();
    UpdateTotalBet();
    PlaySound("BT");
}

void ISlotGame::OnClickAddLine() {
    StepLines(1);
}

void ISlotGame::OnClickSubLine() {
    StepLines(-1);
}

void ISlotGame::HideLines() {
    for (const auto& line : lineWins) {
        if (line)
            line->OnClear();
    }
}

void ISlotGame::ShowActiveLines() {
    for (int id : currentLines) {
        if (ISlotLine* line = OnGetLineWinById(id))
            line->OnWin();
    }
}

ISlotLine* ISlotGame::OnGetLineWinById(int id) const {
    for (const auto& line : lineWins) {
        if (line && line->id == id)
            return line.get();
    }
    return nullptr;
}

void ISlotGame::ClearReels() {
    for (const auto& reel : reels) {
        if (reel)
            reel->OnClear();
    }
}

void ISlotGame::OnInteractiveButton(bool interactive) {
    for (const auto& control : buttons) {
        if (!control)
            continue;
        if (auto* button = control->getComponent<Button>())
            button->setInteractable(interactive);
        if (auto* toggle = control->getComponent<Toggle>())
            toggle->setInteractable(interactive);
    }
}

bool ISlotGame::CanAffordSpin() const {
    if (freeSpins.Remaining() > 0)
        return true;
    UserProfile* profile = UserProfile::Instance();
    return profile && profile->getMoney() >= totalMoneyBet;
}

bool ISlotGame::OnCheckMoneyToStart() {
    stakeTaken = 0;
    freeSpinTaken = false;
    // The spin's win is owed from the save that charges it: a game killed while the
    // reels turn pays it at the next start.
    UserData* record = UserData::Instance();
    const std::int64_t owed = result ? result->moneyWin : 0;
    // A won pool leaves the saves before the save that owes it, so that no start after
    // a kill pays it twice.
    ISlotJackpot* wonPool = result && result->winType == WinType::JACKPOT ? Jackpot() : nullptr;
    if (wonPool)
        wonPool->ClaimStored();
    if (freeSpins.TakeFreeSpin()) {
        freeSpinTaken = true;
        if (slotFreeSpin)
            slotFreeSpin->OnSpin(freeSpins.Remaining());
        if (record)
            record->OweSpinWin(owed);
        return true;
    }
    UserProfile* profile = UserProfile::Instance();
    if (record)
        record->UnpaidSpinWin = owed;
    if (!profile || !profile->subMoney(totalMoneyBet)) {
        if (record)
            record->UnpaidSpinWin = 0;
        if (wonPool)
            wonPool->KeepStored();
        return false;
    }
    stakeTaken = totalMoneyBet;
    return true;
}

void ISlotGame::PayWin(std::int64_t win) {
    // Paid and no longer owed in one save.
    if (UserData* record = UserData::Instance())
        record->UnpaidSpinWin = 0;
    if (UserProfile* profile = UserProfile::Instance())
        profile->addMoney(win);
}

void ISlotGame::OnClickSpin() {
    // The controls are locked meanwhile; this keeps other callers out too.
    if (isSpin || loading)
        return;
    ClearReels();
    HideLines();
    // A spin started before the win sequence got to them still gets the free spins and
    // the jackpot reset the last result decided.
    ApplyWinEffects();
    stopAllSequences();
    if (!CanAffordSpin()) {
        ShowNoMoney();
        return;
    }
    // Drawn before the charge, so that the charge's save can hold what the spin owes.
    result = configLoaded ? rule.OnSpin(betMoneyInLine, currentLines) : std::nullopt;
    if (!result) {
        Log::error("ISlotGame: the rules gave no result; nothing is taken");
        return;
    }
    if (!OnCheckMoneyToStart()) {
        result.reset();
        ShowNoMoney();
        return;
    }
    resultPaid = false;
    OnSpin(result->symbols);
}

void ISlotGame::ShowNoMoney() {
    GameManager::Instance()->ShowMessageBox(SlotText::Get(kNoMoneyTitle),
                                            SlotText::Get(kNoMoneyText), MESSAGETYPE::OK);
    Log::debug("BAN KHONG DU TIEN DE THUC HIEN LUOT QUAY");
}

void ISlotGame::OnSpin(const SlotGrid& datas) {
    PlaySound("REEL_SPIN");
    Ref<ISlotGame> self(this);
    for (size_t i = 0; i < reels.size(); ++i) {
        if (!reels[i])
            continue;
        std::vector<int> column;
        if (i < datas.size())
            column.assign(datas[i].begin(), datas[i].end());
        reels[i]->OnSpin(column, static_cast<int>(i), MAX_REEL, POSITION, TIME_SPIN, [self] {
            if (self)
                self->OnFinishSpin();
        });
    }
    isSpin = true;
    OnInteractiveButton(false);
    if (txtMoneyWin)
        txtMoneyWin->setText("0");
}

void ISlotGame::OnFinishSpin() {
    isSpin = false;
    ++spinsPlayed;
    Log::debug("SPIN {} WIN {}", spinsPlayed, result ? result->moneyWin : 0);
    if (!isAuto)
        OnInteractiveButton(true);
    PlaySound("REEL_STOP");
    if (result)
        OnWin();
    reportMission(kMissionSpin, 1);
}

void ISlotGame::OnWin() {
    if (txtMoneyWin)
        txtMoneyWin->setText(GameUtils::FormatMoneyDot(result->moneyWin, "."));
    PayWin(result->moneyWin);
    resultPaid = true;
    winEffectsPending = true;
    startSequence(OnWaitingOnWin());
}

std::string ISlotGame::WinDialogName(const SlotDataResult& result, std::int64_t totalMoneyBet) {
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
    if (totalMoneyBet <= 0 || result.moneyWin < totalMoneyBet)
        return "Win";
    return result.moneyWin / totalMoneyBet < 2 ? "BigWin" : "MegaWin";
}

void ISlotGame::ApplyWinEffects() {
    if (!winEffectsPending || !result)
        return;
    winEffectsPending = false;
    if (result->winType == WinType::JACKPOT) {
        if (ISlotJackpot* current = Jackpot())
            current->ResetJackpot();
        reportMission(kMissionJackpot, 1);
    } else if (result->winType == WinType::FREE_SPIN) {
        freeSpins.Award(*result);
        if (slotFreeSpin)
            slotFreeSpin->OnFreeSpin(freeSpins.Remaining());
        reportMission(kMissionFreeSpin, result->freeSpin);
    }
}

void ISlotGame::OpenWinDialog(const std::string& name, std::int64_t amount) {
    GameManager::Instance()->OnShowDialog<ISlotWin>(PATH_CONFIGS + name, std::any(amount));
}

Sequence ISlotGame::OnWaitingOnWin() {
    // The result is copied: a new spin started from here replaces the machine's.
    SlotDataResult shown = *result;
    co_await Wait{kWinStartDelay};
    std::string dialog = WinDialogName(shown, totalMoneyBet);
    if (!dialog.empty()) {
        OpenWinDialog(dialog,
                      shown.winType == WinType::FREE_SPIN ? shown.freeSpin : shown.moneyWin);
        ApplyWinEffects();
        co_await Wait{kDialogSeconds};
        if (shown.freeSpin != -1) {
            for (const auto& reel : reels) {
                if (reel)
                    reel->OnWinFreeSpin();
            }
            co_await Wait{kScatterSeconds};
        }
        ISlotLine* lastShown = nullptr;
        for (const LineWin& line : shown.lines) {
            ShowWinLine(line, lastShown);
            co_await Wait{kLineSeconds};
        }
    }
    if (isAuto) {
        co_await Wait{kAutoDelay};
        OnClickSpin();
    }
}

void ISlotGame::ShowWinLine(const LineWin& line, ISlotLine*& shown) {
    if (shown)
        shown->OnClear();
    ClearReels();
    for (size_t k = 0; k < line.symbols.size() && k < reels.size(); ++k) {
        if (reels[k])
            reels[k]->OnWin(line.symbols[k]);
    }
    shown = OnGetLineWinById(line.id);
    if (shown)
        shown->OnWin();
    Log::debug("WIN LINE: {} TOTAL: {}", line.id, line.symbols.size());
}

void ISlotGame::OnClickAuto(bool isOn) {
    isAuto = isOn;
    if (!isSpin) {
        if (isOn)
            OnClickSpin();
        else
            OnInteractiveButton(true);
    }
    PlaySound("BT");
}

void ISlotGame::OnClickPayTable() {
    GameManager::Instance()->OnShowDialog<BaseDialog>(PATH_CONFIGS + "PayTable");
    PlaySound("BT");
}

void ISlotGame::OnClickBackHome() {
    Ref<ISlotGame> self(this);
    GameManager::Instance()->ShowMessageBox(SlotText::Get(kLeaveTitle), SlotText::Get(kLeaveText),
                                            MESSAGETYPE::YES_NO, [self] {
                                                if (self)
                                                    self->OnLeaveTable();
                                            });
    PlaySound("BT");
}

void ISlotGame::OnLeaveTable() {
    GameManager::Instance()->OnLoadScene(SceneContanst::HOME);
}

void ISlotGame::update(float) {
    if (Engine::current().input().wasPressed(Key::Back))
        OnClickBackHome();
}

ISlotJackpot* ISlotGame::Jackpot() {
    if (!jackpot)
        jackpot = ISlotJackpot::Instance();
    if (jackpot)
        jackpotKey = jackpot->key();
    return jackpot.get();
}

void ISlotGame::SettleUnfinishedSpin() {
    if (isSpin && result && !resultPaid) {
        resultPaid = true;
        isSpin = false;
        winEffectsPending = true;
        PayWin(result->moneyWin);
    }
    // A jackpot won must not be paid again from the next visit; free spins are not kept.
    if (winEffectsPending && result && result->winType == WinType::JACKPOT) {
        if (jackpot)
            jackpot->ResetJackpot();
        else if (!jackpotKey.empty())
            ISlotJackpot::WriteStored(Engine::current().store(), jackpotKey,
                                      ISlotJackpot::DEFAULT_JACKPOT);
    }
    winEffectsPending = false;
}

void ISlotGame::OnClear() {
    SettleUnfinishedSpin();
    IGame::OnClear();
}
