#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "slots/rules/SlotMachineFixture.h"
#include "slots/rules/SlotMemoryWallet.h"
#include "slots/rules/SlotSession.h"
#include "slots/rules/SlotStake.h"

namespace {

using namespace SlotFixture;

// The grids a spin can draw; each strip holds them one after another, reel A first.
enum Grid { LOSE, SEVENS, SCATTERS, JACKPOT };
constexpr int kGrids = 4;
const std::array<std::array<std::array<int, 3>, 5>, kGrids> kColumns = {{
    // No line goes past reel B.
    {{{9, 10, 11}, {11, 12, 9}, {10, 9, 12}, {12, 11, 10}, {9, 10, 11}}},
    // Every line five sevens: 20 times the stake per line each.
    {{{7, 7, 7}, {7, 7, 7}, {7, 7, 7}, {7, 7, 7}, {7, 7, 7}}},
    // Three scatters on the top row, no line paid: 5 free spins.
    {{{2, 10, 11}, {2, 12, 9}, {2, 9, 12}, {12, 11, 10}, {9, 10, 11}}},
    // Five jackpot symbols on the middle line.
    {{{9, 1, 11}, {11, 1, 9}, {10, 1, 12}, {12, 1, 10}, {9, 1, 11}}},
}};

Reel gridStrips() {
    std::array<std::vector<std::int32_t>, 5> symbols;
    for (int reel = 0; reel < 5; ++reel) {
        for (const auto& grid : kColumns) {
            symbols[reel].insert(symbols[reel].end(), grid[reel].begin(), grid[reel].end());
        }
    }
    return strips(symbols);
}

// Draws the grids it is given, in order; a draw nobody asked for fails the test.
class GridRandom : public RandomSource {
  public:
    void queue(std::vector<Grid> grids) { grids_.insert(grids_.end(), grids.begin(), grids.end()); }
    int range(int, int) override {
        if (grids_.empty()) {
            throw std::logic_error("an unexpected draw");
        }
        const int middle = 3 * grids_.front() + 1;
        if (++reelsDrawn_ == 5) {
            reelsDrawn_ = 0;
            grids_.pop_front();
        }
        return middle;
    }
    float rangeFloat(float a, float) override { return a; }
    std::size_t left() const { return grids_.size(); }

  private:
    std::deque<Grid> grids_;
    int reelsDrawn_ = 0;
};

// What the pool and the wallet were asked, in order.
using Events = std::vector<std::string>;

class RecordingPool : public SlotJackpotPool {
  public:
    explicit RecordingPool(Events& events) : events_(events) {}
    std::int64_t Amount() override { return 250'000; }
    void Claim(std::int64_t paid) override { events_.push_back("claim " + std::to_string(paid)); }
    void Unclaim() override { events_.push_back("unclaim"); }
    void Reset() override { events_.push_back("reset"); }

  private:
    Events& events_;
};

class RecordingWallet : public SlotMemoryWallet {
  public:
    RecordingWallet(std::int64_t balance, Events& events)
        : SlotMemoryWallet(balance), events_(events) {}
    bool ChargeSpin(std::int64_t stake, std::int64_t owedWin,
                    const SlotFreeSpinAccount::Left& freeSpinsLeft) override {
        events_.push_back("charge " + std::to_string(stake) + " owe " + std::to_string(owedWin));
        return !refuses && SlotMemoryWallet::ChargeSpin(stake, owedWin, freeSpinsLeft);
    }
    void PayOwedWin(std::int64_t win) override {
        events_.push_back("pay " + std::to_string(win));
        SlotMemoryWallet::PayOwedWin(win);
    }
    bool refuses = false;

  private:
    Events& events_;
};

const std::vector<std::int64_t> kStakeTable{1, 2, 5};

// A four-line machine at 2 a line (a total of 8) with a wallet and a pool that record.
class SlotSessionTest : public ::testing::Test {
  protected:
    SlotSessionTest() { restart(1000); }
    void restart(std::int64_t coins, Line lines = paylines()) {
        session.reset();
        events.clear();
        random = GridRandom();
        wallet = std::make_unique<RecordingWallet>(coins, events);
        SlotRule rule(random);
        rule.Init(5, static_cast<int>(lines.lines.size()), gridStrips(), std::move(lines),
                  payTable());
        SlotStake stake(kStakeTable, 4);
        stake.SelectBet(1);
        session = std::make_unique<SlotSession>(std::move(rule), stake, *wallet, &pool);
    }
    // Starts a spin of that grid.
    SlotSession::SpinStart spin(Grid grid) {
        random.queue({grid});
        return session->StartSpin();
    }
    // Gives the session free spins won at its current stake.
    void giveFreeSpins(int count) {
        SlotDataResult won;
        won.winType = WinType::FREE_SPIN;
        won.freeSpin = count;
        session->FreeSpins().Award(won, session->Stake().Bet());
    }

    Events events;
    GridRandom random;
    RecordingPool pool{events};
    std::unique_ptr<RecordingWallet> wallet;
    std::unique_ptr<SlotSession> session;
};

TEST_F(SlotSessionTest, ASpinIsChargedWithItsWinOwedAndPaidOnceWhenTheReelsStop) {
    struct Case {
        const char* name;
        std::int64_t coins;
        int freeSpins;
        Grid grid;
        SlotSession::SpinStart start;
        std::int64_t coinsWhileTurning;
        std::int64_t owed;
        int freeSpinsLeft;
    };
    using Start = SlotSession::SpinStart;
    const Case cases[] = {
        {"a losing spin", 1000, 0, LOSE, Start::Started, 992, 0, 0},
        {"four lines of five sevens at 2", 1000, 0, SEVENS, Start::Started, 992, 160, 0},
        {"the wallet holds the stake exactly", 8, 0, SEVENS, Start::Started, 0, 160, 0},
        {"one coin short: nothing is drawn", 7, 0, SEVENS, Start::NoMoney, 7, 0, 0},
        {"a free spin takes no coins", 0, 2, SEVENS, Start::Started, 0, 160, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart(c.coins);
        giveFreeSpins(c.freeSpins);
        EXPECT_EQ(spin(c.grid), c.start);
        EXPECT_EQ(random.left(), c.start == Start::Started ? 0u : 1u);
        EXPECT_EQ(wallet->Balance(), c.coinsWhileTurning);
        EXPECT_EQ(wallet->Owed(), c.owed);
        EXPECT_EQ(session->FreeSpins().Remaining(), c.freeSpinsLeft);
        EXPECT_EQ(session->SpinUnderWay(), c.start == Start::Started);
        EXPECT_EQ(session->FinishSpin(), c.owed);
        EXPECT_EQ(session->FinishSpin(), 0);
        EXPECT_EQ(wallet->Balance(), c.coinsWhileTurning + c.owed);
        EXPECT_EQ(wallet->Owed(), 0);
    }
}

TEST_F(SlotSessionTest, FreeSpinsArePlayedAtTheStakeOfTheSpinThatWonThem) {
    ASSERT_EQ(spin(SCATTERS), SlotSession::SpinStart::Started);
    // The charge's save keeps the free spins the spin won, at its stake.
    EXPECT_EQ(wallet->FreeSpinsKept().count, 5);
    EXPECT_EQ(wallet->FreeSpinsKept().bet.Total(), 8);
    session->FinishSpin();
    // Between the reels stopping and the win show, the player picks another stake.
    session->Stake().SelectMaxBet();
    session->Stake().SelectLines(1);
    EXPECT_EQ(session->ApplyWinEffects().freeSpinsWon, 5);
    EXPECT_EQ(session->ApplyWinEffects().freeSpinsWon, 0);
    // The first free spin wins five more, at that stake too.
    random.queue(
        {SCATTERS, SEVENS, SEVENS, SEVENS, SEVENS, SEVENS, SEVENS, SEVENS, SEVENS, SEVENS});
    for (int played = 1; played <= 10; ++played) {
        SCOPED_TRACE(played);
        ASSERT_EQ(session->StartSpin(), SlotSession::SpinStart::Started);
        EXPECT_TRUE(session->SpinWasFree());
        EXPECT_EQ(session->SpinTotalStake(), 8);
        // Each free spin's save keeps those left after it, the five it may win included.
        EXPECT_EQ(wallet->FreeSpinsKept().count, played == 1 ? 9 : 10 - played);
        session->FinishSpin();
    }
    EXPECT_EQ(wallet->Balance(), 1000 - 8 + 9 * 160);
    EXPECT_EQ(session->FreeSpins().Won(), 10);
    EXPECT_EQ(session->FreeSpins().Played(), 10);
    // Then the stake picked: one line at 5.
    ASSERT_EQ(spin(SEVENS), SlotSession::SpinStart::Started);
    EXPECT_FALSE(session->SpinWasFree());
    EXPECT_EQ(session->SpinTotalStake(), 5);
    EXPECT_EQ(session->FinishSpin(), 100);
}

// A won pool leaves the saves before the save that owes its win, so that a kill while
// the reels turn cannot pay it twice; it starts again once the win is shown, or when the
// player leaves before that.
TEST_F(SlotSessionTest, AWonJackpotIsClaimedBeforeTheChargeAndStartsAgainOnce) {
    struct Case {
        const char* name;
        bool reelsStopped;
        bool winShown;
    };
    for (const Case& c : {Case{"left while the reels turn", false, false},
                          Case{"left before the win show", true, false},
                          Case{"left after the win show", true, true}}) {
        SCOPED_TRACE(c.name);
        restart(1000);
        ASSERT_EQ(spin(JACKPOT), SlotSession::SpinStart::Started);
        // The pool of 250 000 times the total stake of 8 over the top total of 20.
        EXPECT_EQ(session->Result()->moneyWin, 100'000);
        if (c.reelsStopped) {
            session->FinishSpin();
        }
        if (c.winShown) {
            EXPECT_TRUE(session->ApplyWinEffects().jackpotReset);
        }
        session->Leave();
        session->Leave();
        EXPECT_EQ(events, (Events{"claim 100000", "charge 8 owe 100000", "pay 100000", "reset"}));
        EXPECT_EQ(wallet->Balance(), 1000 - 8 + 100'000);
    }
}

// The whole pool is won only at the top stake; a lower stake wins its share of it, and
// free spins won at one stake are played at that stake, whatever the controls pick later.
TEST_F(SlotSessionTest, TheJackpotPaysThePoolInProportionToTheStake) {
    struct Case {
        int betIndex;
        int lines;
        std::int64_t won;
    };
    for (const Case& c : {Case{0, 1, 12'500}, Case{1, 4, 100'000}, Case{2, 4, 250'000}}) {
        restart(1000);
        session->Stake().SelectBet(c.betIndex);
        session->Stake().SelectLines(c.lines);
        EXPECT_EQ(session->JackpotAtStake(), c.won) << c.betIndex;
        ASSERT_EQ(spin(JACKPOT), SlotSession::SpinStart::Started);
        EXPECT_EQ(session->Result()->moneyWin, c.won) << c.betIndex;
        EXPECT_EQ(events.front(), "claim " + std::to_string(c.won));
    }
}

TEST_F(SlotSessionTest, ASpinThatCannotBeChargedTakesNothingAndGivesTheClaimBack) {
    for (int freeSpins : {0, 1}) {
        SCOPED_TRACE(freeSpins);
        restart(1000);
        giveFreeSpins(freeSpins);
        wallet->refuses = true;
        EXPECT_EQ(spin(JACKPOT), SlotSession::SpinStart::NoMoney);
        EXPECT_EQ(session->Result(), nullptr);
        EXPECT_FALSE(session->SpinUnderWay());
        EXPECT_EQ(session->FreeSpins().Remaining(), freeSpins);
        const std::string stake = freeSpins > 0 ? "0" : "8";
        EXPECT_EQ(events, (Events{"claim 100000", "charge " + stake + " owe 100000", "unclaim"}));
        session->Leave();
        EXPECT_EQ(wallet->Balance(), 1000);
    }
}

TEST_F(SlotSessionTest, AMachineTheRulesCannotEvaluateTakesNothing) {
    // Paylines through a fourth row.
    Line broken{{{1, 4, 4, 4, 4, 4}, {2, 4, 4, 4, 4, 4}, {3, 4, 4, 4, 4, 4}, {4, 4, 4, 4, 4, 4}}};
    for (int freeSpins : {0, 2}) {
        SCOPED_TRACE(freeSpins);
        restart(1000, broken);
        giveFreeSpins(freeSpins);
        EXPECT_EQ(spin(SEVENS), SlotSession::SpinStart::NoResult);
        EXPECT_EQ(session->Result(), nullptr);
        EXPECT_EQ(session->FreeSpins().Remaining(), freeSpins);
        EXPECT_EQ(wallet->Balance(), 1000);
        EXPECT_TRUE(events.empty());
    }
}

}  // namespace
