/*
 * Replaces the bot's part of the base seat with the controls: OnCalculator goes to OnTurn, which
 * gives them the minimum bet, and OnEndTurn closes the turn. The hand category is read from the
 * table's rules after the deal and on SetCardType, kept in lastCardType and drawn later by
 * RefreshLabel. Chip changes pass through setMoney, which also updates the account record outside
 * tournaments. Re-buying and leaving move chips through UserProfile.
 */
#include "poker/table/PokerMainPlayer.h"

#include <cmath>

#include "account/AccountManager.h"
#include "account/UserProfile.h"
#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"
#include "poker/rules/PokerBotOdds.h"
#include "poker/rules/PokerTable.h"
#include "poker/table/ChatDialogs.h"
#include "poker/table/PokerCardType.h"
#include "poker/table/PokerGame.h"
#include "poker/table/PokerHandText.h"
#include "shell/frame/GameManager.h"
#include "table/SceneContanst.h"

namespace {

// Null when there is no account manager; the callers test for it and then skip their record
// updates.
UserData* userData() {
    AccountManager* account = AccountManager::Instance();
    return account ? account->GetUserData() : nullptr;
}

}  // namespace

void PokerMainPlayer::bind(Binder& binder) {
    PokerPlayer::bind(binder);
    binder.component("pokerControler", pokerControler);
    binder.component("txtChance", txtChance);
    binder.handler("OnClickCardType", [this](const std::string&) { OnClickCardType(); });
    binder.handler("ClickChat", [this](const std::string&) { ClickChat(); });
}

// Without a bound controler the seat counts as a cash seat, so its chips go to the record and back
// to the wallet.
bool PokerMainPlayer::atTournament() const {
    return pokerControler && pokerControler->IsTournament();
}

void PokerMainPlayer::OnStartGame() {
    isWinGame = false;
    // The last hand's chance goes with its cards; the new one shows once they are dealt.
    if (txtChance)
        txtChance->setText("");
}

void PokerMainPlayer::OnTurn(float current, float total) {
    PokerPlayer::OnTurn(current, total);
    if (pokerControler)
        pokerControler->OnTurn(getMinBet(), this);
}

void PokerMainPlayer::OnCalculator(const std::vector<int>&, float current, float total) {
    OnTurn(current, total);
}

void PokerMainPlayer::OnEndTurn() {
    PokerPlayer::OnEndTurn();
    if (pokerControler)
        pokerControler->OnEndTurn();
}

void PokerMainPlayer::OnFinishDealCard() {
    host().playSound("FLIP_CARD");
    flipHoleCards();
    lastCardType =
        game && game->getTable() ? game->getTable()->getHandType(id) : PokerHandType::ERROR;
    showCardTypeLabel(true);
    UpdateCardType();
    // No community cards are down yet, so the chance rests on the hole cards alone.
    showChance({});
    host().report(GameEvent::PokerHandDealt);
}

void PokerMainPlayer::SetCardType(const std::vector<int>& communityCards) {
    if (!isInHand() || !game || !game->getTable())
        return;
    // Comes before the early return below, because a new community card can change the odds while
    // the category stays the same.
    showChance(communityCards);
    PokerHandType type = game->getTable()->getHandType(id);
    if (type == lastCardType)
        return;
    lastCardType = type;
    showCardTypeLabel(true);
    UpdateCardType();
    // Relies on the enum running from weak to strong: a change to two pair is silent, a change to
    // a category above it plays the sound.
    if (static_cast<int>(type) > static_cast<int>(PokerHandType::TWO_PAIR))
        host().playSound("SPECIAL_CARD");
}

void PokerMainPlayer::showChance(const std::vector<int>& communityCards) {
    if (!txtChance)
        return;
    // SetCardType can lead here after a fold; without this test it would bring back the chance
    // that showBet cleared.
    if (getBetType() == PokerBetType::FOLD) {
        txtChance->setText("");
        return;
    }
    PokerBotOdds::Chances chances = PokerBotOdds::Compute(holeCardIds(), communityCards);
    long percent = std::lround(chances.playerWins);
    txtChance->setText(host().text(kChanceTextId) + " " + std::to_string(percent) + "%");
}

void PokerMainPlayer::showBet(const PokerBetResult& result) {
    PokerPlayer::showBet(result);
    if (result.betType == PokerBetType::FOLD && txtChance)
        txtChance->setText("");
}

void PokerMainPlayer::UpdateCardType() {
    startSequence(RefreshLabel());
}

// Squashes the label flat, swaps the text while it has no height, then stretches it back. The text
// changes about 0.6 seconds after the start (0.5 waiting, 0.1 squashing), and lastCardType is read
// at that moment, so overlapping runs write the newest category.
Sequence PokerMainPlayer::RefreshLabel() {
    co_await Wait(kLabelDelay);
    if (!txtCardType)
        co_return;
    Ref<View> label(&txtCardType->view());
    Tweens::scaleYTo(label, 0, kLabelSquashSeconds);
    co_await Wait(kLabelSquashSeconds);
    if (!txtCardType)
        co_return;
    txtCardType->setText(PokerHandText::GetStringHandType(texts(), lastCardType));
    Tweens::scaleYTo(label, 1, kLabelSquashSeconds);
}

void PokerMainPlayer::OnClickCardType() {
    if (GameManager* manager = GameManager::Instance())
        manager->OnShowDialog<PokerCardType>(kCardTypeDialog, static_cast<int>(lastCardType));
}

void PokerMainPlayer::ClickChat() {
    if (GameManager* manager = GameManager::Instance())
        manager->OnShowDialog<ChatDialogs>(kChatDialog, id);
}

void PokerMainPlayer::OnFinishGame() {
    if (UserData* data = userData())
        data->FinishPokerMatch();
    PokerPlayer::OnFinishGame();
    if (pokerControler)
        pokerControler->OnClear();
}

void PokerMainPlayer::OnWin(std::int64_t total) {
    PokerPlayer::OnWin(total);
    host().report(GameEvent::PokerHandWon);
    isWinGame = true;
    if (UserData* data = userData())
        data->WinPokerMatch();
}

// The argument sets what the seat shows; the record takes getChip() instead, which prefers the
// rules' figure.
void PokerMainPlayer::setMoney(std::int64_t chips) {
    PokerPlayer::setMoney(chips);
    keepRecordWithRules();
}

void PokerMainPlayer::keepRecordWithRules() {
    if (atTournament())
        return;
    if (UserData* data = userData())
        data->SetTempMoney(getChip());
}

void PokerMainPlayer::OnLeaveTable() {
    // Both values are taken before the base call, because they depend on id: once it is -1, seat()
    // is null and getChip() falls back to the shown money.
    bool seated = id != -1;
    // The rules hold the chips; what the seat shows may still be catching up.
    std::int64_t chips = getChip();
    PokerPlayer::OnLeaveTable();
    if (!seated || atTournament())
        return;
    // One write: the chips leave the record's table and reach the wallet together.
    if (UserProfile* profile = UserProfile::Instance())
        profile->returnFromTable(chips);
}

// Returns the chips taken from the wallet, or 0 when nothing was taken. An amount of zero or less
// opens the no-coins message, while a failed withdrawal returns 0 without it.
std::int64_t PokerMainPlayer::OnBuyIn(std::int64_t defaultBuyin) {
    UserProfile* profile = UserProfile::Instance();
    if (!profile || !game)
        return 0;
    std::int64_t amount = PokerTable::reBuyAmount(profile->getMoney(), defaultBuyin);
    if (amount <= 0) {
        OnShowLeaveTable();
        return 0;
    }
    // A cash re-buy goes through takeToTable, the counterpart of returnFromTable in OnLeaveTable;
    // a tournament re-buy is subtracted from the wallet, since those chips are not returned on
    // leaving.
    if (!(atTournament() ? profile->subMoney(amount) : profile->takeToTable(amount)))
        return 0;
    host().showToast(host().text(kReBuyTextId));
    return amount;
}

void PokerMainPlayer::OnShowLeaveTable() {
    // Nothing is left to play with: the only answer is back to the lobby.
    GameHost& frame = host();
    // The callback captures the host and not the seat, so OK still works after the seat has gone;
    // the host must outlive the message box.
    if (GameManager* manager = GameManager::Instance())
        manager->ShowMessageBox(frame.text(kNoCoinsTitleId), frame.text(kNoCoinsTextId),
                                MESSAGETYPE::OK, [&frame] { frame.loadLobby(); });
}

void PokerMainPlayer::OnChat(const std::string& message, ChatType chatType) {
    IPlayer::OnChat(message, chatType);
}
