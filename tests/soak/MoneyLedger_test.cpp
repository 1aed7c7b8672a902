/*
 * Replays short money stories through a MoneyLedger and checks whether it accepts them or names
 * what went wrong. Each story opens the ledger on the same starting snapshot, then for each frame
 * records the reported changes and closes the frame with the snapshot the game ended on. Closing a
 * frame is where the ledger compares the reports with wallet, table chips and saved record, and it
 * answers with a complaint or nothing. A second test covers the ledger before opening and its
 * running totals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/script/MoneyLedger.h"

namespace {

using Change = MoneyLedger::Change;

// The amount is signed and the balance is the wallet after the change, so the balance before it is
// balance minus amount. A payment of 500 that ends at 1500 must have started from 1000.
struct Told {
    Change change;
    std::int64_t amount;
    std::int64_t balance;
};

struct Frame {
    std::vector<Told> changes;
    MoneySnapshot end;
};

// Only the last frame of a case may complain; a story that needs earlier steps, such as buying a
// seat, must get through them cleanly first.
struct Case {
    const char* name;
    std::vector<Frame> frames;
    // Part of the complaint at the last frame; empty: every frame holds.
    std::string problem;
};

// 1000 coins, no table.
constexpr MoneySnapshot kStart{1000, 0, 1000, false};

TEST(MoneyLedger, AccountsForEveryCoinFrameByFrame) {
    // The snapshot fields run wallet, table chips, recorded coins, at the table. While seated,
    // chips may change unreported: 200 grow to 350 with no change told, and the later payment of
    // 350 lifts the wallet from 800 to 1150. In the wrong-balance case 2010 minus 10 gives 2000
    // although the wallet held 1000, hence "stood at 2000".
    const std::vector<Case> cases = {
        {"a payment", {{{{Change::Paid, 500, 1500}}, {1500, 0, 1500, false}}}, ""},
        {"a charge then a payment in one frame",
         {{{{Change::Charged, -300, 700}, {Change::Paid, 50, 750}}, {750, 0, 750, false}}},
         ""},
        {"the wallet moves unreported", {{{}, {1200, 0, 1200, false}}}, "accounted for 0"},
        {"a change reported from the wrong balance",
         {{{{Change::Paid, 10, 2010}}, {2010, 0, 2010, false}}},
         "stood at 2000"},
        {"a payment that takes", {{{{Change::Paid, -5, 995}}, {995, 0, 995, false}}}, "took 5"},
        {"a charge that gives", {{{{Change::Charged, 5, 1005}}, {1005, 0, 1005, false}}}, "gave 5"},
        {"the record falls behind",
         {{{{Change::Paid, 5, 1005}}, {1005, 0, 1000, false}}},
         "record holds 1000 coins"},
        {"the wallet loaded from the record", {{{{Change::Set, 0, 1000}}, kStart}}, ""},
        {"the wallet set to another amount",
         {{{{Change::Set, 4000, 5000}}, {5000, 0, 5000, false}}},
         "set to 5000 coins while the record held 1000"},
        {"a debt", {{{{Change::Charged, -1010, -10}}, {-10, 0, -10, false}}}, "negative"},
        {"a seat bought, a hand won, the chips taken home",
         {{{{Change::Charged, -200, 800}}, {800, 200, 800, true}},
          {{}, {800, 350, 800, true}},
          {{{Change::Paid, 350, 1150}}, {1150, 0, 1150, false}}},
         ""},
        {"the table left without the chips",
         {{{{Change::Charged, -200, 800}}, {800, 200, 800, true}}, {{}, {800, 0, 800, false}}},
         "200 coins of table chips left the table"},
        {"the table left with a wrong amount paid back",
         {{{{Change::Charged, -200, 800}}, {800, 200, 800, true}},
          {{{Change::Paid, 100, 900}}, {900, 0, 900, false}}},
         "left the table"},
        {"chips kept after the table closed",
         {{{{Change::Charged, -200, 800}}, {800, 200, 800, true}}, {{}, {800, 200, 800, false}}},
         "keeps 200 coins of table chips off the table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoneyLedger ledger;
        ledger.open(kStart);
        std::optional<std::string> problem;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            for (const Told& told : c.frames[i].changes)
                ledger.record(told.change, told.amount, told.balance);
            // Overwritten on each pass, so after the loop it holds the last frame's answer.
            problem = ledger.endFrame(c.frames[i].end);
            if (i + 1 < c.frames.size()) {
                ASSERT_FALSE(problem) << *problem;
            }
        }
        if (c.problem.empty()) {
            EXPECT_FALSE(problem) << *problem;
        } else {
            // Asserted rather than expected, because the next line dereferences the optional.
            ASSERT_TRUE(problem);
            EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
        }
    }
}

TEST(MoneyLedger, ChecksNothingBeforeItOpensAndTotalsWhatMoved) {
    MoneyLedger ledger;
    // Recorded before open, so it must leave no trace: the paid total below is 500, not 599, and
    // the change count is 2, not 3.
    ledger.record(Change::Paid, 99, 99);
    EXPECT_FALSE(ledger.endFrame({-5, 7, 3, false}));
    ledger.open(kStart);
    ledger.record(Change::Paid, 500, 1500);
    ledger.record(Change::Charged, -200, 1300);
    ASSERT_FALSE(ledger.endFrame({1300, 0, 1300, false}));
    EXPECT_EQ(ledger.paidTotal(), 500);
    // Charges are recorded as negative amounts but totalled as a positive number.
    EXPECT_EQ(ledger.chargedTotal(), 200);
    EXPECT_EQ(ledger.changeCount(), 2);
    // A payment as the game shuts down comes after the last frame.
    ledger.record(Change::Paid, 2000, 3300);
    // The pending wallet follows a record at once, 1300 + 2000 = 3300, while the current total
    // stays at the last closed frame until another endFrame.
    EXPECT_EQ(ledger.pendingWallet(), 3300);
    EXPECT_EQ(ledger.currentTotal(), 1300);
}

}  // namespace
