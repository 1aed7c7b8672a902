/*
 * Drives the cash table scene frame by frame and compares what the player sees and owns with what
 * the rules say. PlayedTable plays complete hands through the controls, and its tests check
 * wallet, saved record, statistics, host events and history files against the rules' table. The
 * other tests call the controls, the raise dialog, the message box or the board directly and look
 * at the panels, texts and log lines that follow.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "poker/table/PokerRaise.h"
#include "poker/table/PokerTableFixture.h"
#include "shell/frame/GameManager.h"
#include "shell/frame/GameUtils.h"
#include "shell/frame/MessageBox.h"
#include "support/RecordingGameHost.h"

namespace {

// A missing view counts as hidden, and so does an active one under an inactive parent.
bool shown(const Ref<View>& view) {
    return view && view->activeInHierarchy();
}

// Plays the player's turns the plain way: check when he may, else call, else all in.
class PlayedTable : public PokerTableTest {
  protected:
    bool playerMayAct() {
        return shown(controls().panelCheck) || shown(controls().panelCall) ||
               shown(controls().panelAllIn);
    }
    // Call it only while playerMayAct holds: all in is the fallback, and its panel is not checked
    // here.
    void actPlainly() {
        if (shown(controls().panelCheck))
            controls().OnCheck();
        else if (shown(controls().panelCall))
            controls().OnCall();
        else
            controls().OnAllIn();
    }
    // Plays on for that much game time and stops between two hands.
    void playFor(double seconds) {
        // Runs past the given time if a hand is still on, so that callers compare hand numbers,
        // record and history between hands and not halfway through one.
        for (int frame = 0; frame * kFrame < seconds || game().isPlaying; ++frame) {
            if (playerMayAct())
                actPlainly();
            step();
        }
    }
    // The hand tables ("[n]") of the day files, in file order.
    std::vector<std::string> historySections() {
        std::vector<std::string> sections;
        // The order across files is whatever the directory iteration gives, so callers compare
        // counts or sort.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path())) {
            if (entry.path().extension() != ".phhs")
                continue;
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                if (line.size() > 2 && line.front() == '[' && line.back() == ']')
                    sections.push_back(line);
            }
        }
        return sections;
    }
    int handsInHistory() { return static_cast<int>(historySections().size()); }
};

TEST_F(PlayedTable, HandsKeepTheSeatsTheRecordAndTheHistoryInStepWithTheRules) {
    // An id of -1 means not seated yet. Sitting down moves 5000 from the wallet to the table, and
    // TempMoney in the record follows the chips there.
    ASSERT_TRUE(advanceUntil([&] { return human().getId() != -1; }, 1));
    EXPECT_EQ(profile().getMoney(), kWallet - kBuyIn);
    EXPECT_EQ(record().TempMoney, kBuyIn);

    playFor(150);
    const PokerTable& rules = *game().getTable();
    int hands = rules.getHandNumber();
    ASSERT_GE(hands, 4);
    EXPECT_EQ(handsInHistory(), hands);
    EXPECT_EQ(record().PokerStatistics().TotalMatch, hands);
    for (const auto& [id, seat] : game().slotPlayers) {
        auto* player = dynamic_cast<PokerPlayer*>(seat.get());
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->txtMoney->text(), GameUtils::FormatMoneyDot(player->getChip(), "."))
            << player->getNickname();
    }
    std::int64_t chips = human().getChip();
    EXPECT_EQ(record().TempMoney, chips);

    // Read again here because rebuys during play may have lowered it.
    std::int64_t wallet = profile().getMoney();
    game().OnLeaveTable();
    human().OnLeaveTable();  // a second leave must not pay again
    EXPECT_EQ(profile().getMoney(), wallet + chips);
    EXPECT_EQ(record().TempMoney, 0);
    advance(0.5);
    EXPECT_TRUE(log.contains(Log::Level::Info, "loading scene Home"));
}

TEST_F(PlayedTable, EveryHandDealtToThePlayerAndEveryWinIsReportedToHisHost) {
    ASSERT_TRUE(advanceUntil([&] { return human().getId() != -1; }, 1));
    RecordingGameHost host;
    // Set as soon as the player is seated, before the first hand: one dealt without the host would
    // leave fewer events than hands.
    human().setHost(&host);
    playFor(150);
    const auto count = [&host](GameEvent event) {
        return std::count_if(host.events.begin(), host.events.end(),
                             [event](const auto& reported) { return reported.first == event; });
    };
    ASSERT_GE(game().getTable()->getHandNumber(), 4);
    EXPECT_EQ(count(GameEvent::PokerHandDealt), game().getTable()->getHandNumber());
    EXPECT_EQ(count(GameEvent::PokerHandWon), record().PokerStatistics().TotalWinMatch);
    EXPECT_EQ(count(GameEvent::PokerHandWon) + count(GameEvent::PokerHandDealt),
              static_cast<long>(host.events.size()))
        << "no other event, each counted once";
}

TEST_F(PlayedTable, ThePlayersHandLabelFollowsABoardRunOutAfterAllIn) {
    ASSERT_TRUE(advanceUntil([&] { return human().getId() != -1; }, 1));
    int runOuts = 0;
    for (int frame = 0; frame * kFrame < 300 && runOuts < 3; ++frame) {
        if (playerMayAct())
            controls().OnAllIn();
        // Both values are taken before the step, because a run-out is recognised by what this one
        // frame changed: the board grew to five cards and the rules' hand is over.
        const bool wasPlaying = game().isPlaying;
        const std::size_t boardBefore = game().communityCards.size();
        step();
        // The hand ended this frame with cards still to come on the board: a run-out.
        const bool ranOut = wasPlaying && game().communityCards.size() > boardBefore &&
                            game().communityCards.size() == 5 && !game().getTable()->isPlaying();
        if (ranOut && human().isInHand() && human().getBetType() != PokerBetType::FOLD) {
            ++runOuts;
            EXPECT_EQ(human().lastCardType, game().getTable()->getHandType(human().getId()));
        }
        // Lost all-ins are bought back from the wallet. Below one buy-in it is refilled, so play
        // goes on long enough to see run-outs.
        if (profile().getMoney() < kBuyIn)
            profile().setMoney(kWallet);
    }
    // Without this the test would also pass when no run-out came up at all.
    EXPECT_GT(runOuts, 0);
}

TEST_F(PlayedTable, ASecondVisitOnTheSameDayGoesOnWithTheDaysHandNumbers) {
    playFor(40);
    // Read before leaving, while this table still exists. The second table counts its own hands,
    // hence first + second sections in the history.
    int first = game().getTable()->getHandNumber();
    game().OnLeaveTable();
    advance(0.5);  // home, as the leave asks
    engine->scenes().loadNow("Game_Poker");
    step(3);
    playFor(40);
    int second = game().getTable()->getHandNumber();
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    std::vector<std::string> sections = historySections();
    ASSERT_EQ(static_cast<int>(sections.size()), first + second);
    std::vector<std::string> unique = sections;
    std::sort(unique.begin(), unique.end());
    // std::unique drops only equal neighbours, so the copy is sorted first.
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    EXPECT_EQ(unique.size(), sections.size()) << "every hand has a table name of its own";
}

TEST_F(PokerTableTest, ARebuyTakesTheBuyInOrTheWholeWalletOrSendsThePlayerAway) {
    ASSERT_TRUE(advanceUntil([&] { return human().getId() != -1; }, 1));
    struct Case {
        std::int64_t wallet;
        std::int64_t taken;
    };
    // 9000 pays the buy-in of 5000 and keeps 4000, 700 is taken whole, and 99 is too little and
    // stays in the wallet. That case has to come last, since it brings up the message box checked
    // below.
    for (const Case& c : {Case{9000, kBuyIn}, Case{700, 700}, Case{99, 0}}) {
        profile().setMoney(c.wallet);
        EXPECT_EQ(human().OnBuyIn(kBuyIn), c.taken) << c.wallet;
        EXPECT_EQ(profile().getMoney(), c.wallet - c.taken) << c.wallet;
    }
    step(20);
    auto* box = find("Game_Poker/Popup/MessageBox/Panel/Title");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getComponent<Text>()->text(), "Not Enough Coins");
    // No choice that would leave the player watching a table he is not seated at.
    EXPECT_TRUE(find("Game_Poker/Popup/MessageBox/Panel/Buttons/Ok")->activeSelf());
    EXPECT_FALSE(find("Game_Poker/Popup/MessageBox/Panel/Buttons/No")->activeSelf());
    View& messageBox = *find("Game_Poker/Popup/MessageBox");
    messageBox.getComponent<MessageBox>()->CloseMessageBox();
    step(20);
    // The seat then slides out without telling again.
    human().OnFakeLeaveTable(nullptr);
    step(20);
    EXPECT_FALSE(messageBox.activeSelf()) << "told once";

    human().OnShowLeaveTable();
    advance(1);
    ASSERT_TRUE(messageBox.activeSelf());
    harness.click("Game_Poker/Popup/MessageBox/Panel/Buttons/Ok");
    advance(0.5);
    EXPECT_TRUE(log.contains(Log::Level::Info, "loading scene Home"));
}

TEST_F(PokerTableTest, TheControlsFollowWhatThePlayerHasToCall) {
    ASSERT_TRUE(advanceUntil([&] { return human().getId() != -1; }, 1));
    std::int64_t chips = human().getChip();
    // OnTurn is given the amount to call, and the panel follows from that and the stack: 0 shows
    // check, 1000 is within the stack and shows call, and one coin more than the stack can only be
    // met all in.
    controls().OnTurn(0, &human());
    EXPECT_TRUE(shown(controls().panelCheck));
    EXPECT_FALSE(shown(controls().panelEndTurn));
    controls().OnTurn(1000, &human());
    EXPECT_TRUE(shown(controls().panelCall));
    EXPECT_EQ(controls().txtCall->text(), "Call 1.000");
    controls().OnTurn(chips + 1, &human());
    EXPECT_TRUE(shown(controls().panelAllIn));
    EXPECT_FALSE(shown(controls().panelCall));
    controls().OnEndTurn();
    EXPECT_TRUE(shown(controls().panelEndTurn));
    EXPECT_FALSE(shown(controls().panelAllIn));
}

TEST_F(PokerTableTest, APreActionStandsThroughTheBetsBeforeThePlayersTurn) {
    ASSERT_TRUE(advanceUntil([&] { return game().isPlaying && human().isInHand(); }, 5));
    Toggle& callAny = *controls().toggleCallAny;
    // The argument says whether the player is still in the hand; while he is, a bet at the table
    // leaves the toggle alone.
    controls().OnTableBet(true);
    callAny.setIsOn(true);
    controls().OnTableBet(true);
    EXPECT_TRUE(callAny.isOn()) << "Call Any calls whatever is bet";
    controls().OnTableBet(false);
    EXPECT_FALSE(callAny.isOn()) << "out of the hand, nothing is left to do";

    // Set when the turn comes: it acts for the player.
    callAny.setIsOn(true);
    controls().toggleCheckFold->setIsOn(true);
    EXPECT_FALSE(callAny.isOn()) << "one pre-action at a time";
    controls().OnTableBet(true);
    // No button is pressed here, so the log line with his name has to come from the pre-action.
    // Whether it reads check or fold depends on what was bet before him.
    ASSERT_TRUE(advanceUntil([&] { return log.contains(Log::Level::Info, "Poker: PLAYER "); }, 30));
    EXPECT_TRUE(log.contains(Log::Level::Info, "Poker: PLAYER CHECK") ||
                log.contains(Log::Level::Info, "Poker: PLAYER FOLD"));
}

TEST_F(PokerTableTest, APreActionActsOnlyInTheTurnItCameFor) {
    ASSERT_TRUE(advanceUntil([&] { return humansTurn(); }, 30));
    const std::int64_t toCall = human().getMinBet();
    controls().toggleCallAny->setIsOn(true);
    // The turn comes with Call Any set: it waits a moment before calling.
    controls().OnTurn(toCall, &human());
    // Meanwhile the turn ends and the next one comes (the player's own tap closed the
    // round): the waiting call is not for this turn.
    controls().OnEndTurn();
    controls().OnTurn(toCall, &human());
    // Cleared so that only lines from here on count; the second that follows gives the old call
    // time to show up.
    log.clear();
    advance(1);
    EXPECT_FALSE(log.contains(Log::Level::Info, "Poker: PLAYER ")) << "nobody tapped";
    EXPECT_TRUE(humansTurn());
}

TEST_F(PokerTableTest, TheRaiseButtonPressedAtOnceRaisesByABigBlindAndSaysTo) {
    ASSERT_TRUE(advanceUntil([&] { return humansTurn(); }, 30));
    const std::int64_t toCall = human().getMinBet();
    const std::int64_t bigBlind = game().GetLogic()->maxStake;
    auto* dialog = GameManager::Instance()->OnShowDialog<PokerRaise>(PokerControler::kRaiseDialog,
                                                                     Ref<PokerPlayer>(&human()));
    ASSERT_NE(dialog, nullptr);
    // money is what he adds now, while the label names his total for the round. With 500 in, 500
    // to call and a big blind of 1000, money is 1500 and the label says 2.000.
    EXPECT_EQ(dialog->money, toCall + bigBlind);
    const std::int64_t raisedTo = human().getChipBetInRound() + toCall + bigBlind;
    EXPECT_EQ(dialog->txtRaise->text(), "Raise to " + GameUtils::FormatMoneyDot(raisedTo, "."));
    log.clear();
    dialog->OnClickRaise();
    EXPECT_TRUE(
        log.contains(Log::Level::Info, "Poker: PLAYER RAISE " + std::to_string(toCall + bigBlind)));
}

TEST_F(PokerTableTest, TheRaiseSliderCoversEveryCoinFromTheSmallestRaiseToAllIn) {
    ASSERT_TRUE(advanceUntil([&] { return human().getId() != -1; }, 1));
    // A stack a float cannot hold exactly.
    constexpr std::int64_t kHuge = 1'000'000'000'000'007;
    game().getTable()->reBuy(human().getId(), kHuge);
    auto* dialog = GameManager::Instance()->OnShowDialog<PokerRaise>(PokerControler::kRaiseDialog,
                                                                     Ref<PokerPlayer>(&human()));
    ASSERT_NE(dialog, nullptr);
    // Both ends have to be exact to the coin. A float has 24 bits of precision, so near this stack
    // its neighbouring values lie about 67 million coins apart.
    EXPECT_EQ(dialog->amountAt(0), human().getMinBet() + game().GetLogic()->maxStake);
    EXPECT_EQ(dialog->amountAt(1), human().getChip());
    dialog->OnAllIn();
    EXPECT_EQ(dialog->money, human().getChip());
    EXPECT_EQ(dialog->txtMoney->text(), GameUtils::FormatMoneyDot(human().getChip(), "."));
    dialog->OnPot();
    // A pot-sized raise is the call plus the pot as it stands after the call: with 1500 in the pot
    // and 500 to call, 500 + 1500 + 500 = 2500.
    std::int64_t call = human().getMinBet();
    // Never below the smallest raise.
    EXPECT_EQ(dialog->money, std::max(call + game().potWithBets() + call, dialog->amountAt(0)));
}

TEST_F(PokerTableTest, TheBoardShowsEachCardOnceAndThePotOnlyChanges) {
    PokerComunityCard& board = *game().comunityCard;
    // A hand may already have put cards on the board, so it is emptied first. Card 0 is then given
    // twice: two cards stay and the repeat is logged as an error.
    board.OnClear();
    board.OpenCommunityCard({0, 4, 0}, 0);
    step(2);
    EXPECT_EQ(board.cards.size(), 2u);
    EXPECT_TRUE(log.has(Log::Level::Error, "DA CO CARD NAY TREN BAN"));

    board.OnPots(1200, 0);
    step(20);
    EXPECT_EQ(board.txtPots->text(), "1.200");
    // The odd scale is a marker: an animation started by the second call with 1200 would change it
    // within the 20 frames.
    board.panelPots->setLocalScale({1, 0.5f});
    board.OnPots(1200, 0);
    step(20);
    EXPECT_FLOAT_EQ(board.panelPots->localScale().y, 0.5f) << "the same amount does not animate";

    PokerBet& stack = *human().pokerBet;
    stack.OnClear();
    // A cleared stack has no chips to send to the pot panel, so its own panel has to be off after
    // the 40 frames.
    stack.OnNewRound(board.panelPots);
    step(40);
    EXPECT_FALSE(stack.panel->activeSelf()) << "an empty stack does not fly";
}

}  // namespace
