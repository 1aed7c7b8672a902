/*
 * Opens the pay table of a machine scene and reads it back through the dialog's own fields. The
 * first test compares a symbol's cell on page one with that symbol's pay row. The second swaps in
 * a machine with one possible outcome and compares the figures on page two with a fresh
 * calculation, first for twenty lines and then for one. The last hands the formatting functions
 * made-up figures and pay rows, so its expected wording is written out in full.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "shell/frame/FrameGameHost.h"
#include "shell/frame/GameManager.h"
#include "slots/machines/ISlotGame.h"
#include "slots/machines/SlotPayTableDialog.h"
#include "slots/machines/SlotSceneFixture.h"
#include "slots/rules/SlotParSheet.h"

namespace {

class SlotPayTableTest : public SlotSceneTest {
  protected:
    // Clicks the pay table button and runs one frame before looking the popup up by its path in
    // the fruit scene, so it serves that scene alone. A popup that isn't found gives null, which
    // callers assert on before using the dialog.
    SlotPayTableDialog* openPayTable(ISlotGame& game) {
        game.OnClickPayTable();
        step();
        View* dialog = find("Game_Slot_Fruit/Popup/PayTable");
        return dialog ? dialog->getComponent<SlotPayTableDialog>() : nullptr;
    }
};

TEST_F(SlotPayTableTest, TheFirstPageShowsWhatEverySymbolOfTheMachinePays) {
    ISlotGame& game = open("Game_Slot_Fruit");
    SlotPayTableDialog* payTable = openPayTable(game);
    ASSERT_NE(payTable, nullptr);
    ASSERT_TRUE(payTable->grid);
    EXPECT_EQ(payTable->grid->childCount(), 12u);
    View* seven = payTable->grid->find("Symbol5/Pays");
    ASSERT_NE(seven, nullptr);
    const auto& rewards = game.session().Rule().rewards().rewards;
    // The expected text is built from the machine's own row for symbol 5 and the dialog's own
    // texts, so the check holds whatever the packaged pays or the language are.
    auto sevenPays = std::find_if(rewards.begin(), rewards.end(),
                                  [](const SymbolRewardInfo& reward) { return reward.id == 5; });
    ASSERT_NE(sevenPays, rewards.end());
    EXPECT_EQ(seven->getComponent<Text>()->text(),
              SlotPayTableDialog::DescribePays(payTable->texts(), *sevenPays));
    // Back from page 0 lands on page 1 and forward from page 1 lands on page 0, so paging wraps at
    // both ends.
    payTable->OnClickPrevPage();
    EXPECT_EQ(payTable->currentPage(), 1);
    payTable->OnClickNextPage();
    EXPECT_EQ(payTable->currentPage(), 0);
}

TEST_F(SlotPayTableTest, TheSecondPageShowsTheMachinesOwnExactFiguresOnceWorkedOut) {
    // Strips of three entries each: one combination of stops, worked out at once.
    useMachine("Games/Slots/Fruit",
               FixedMachine{{{{7, 7, 7}, {7, 7, 7}, {7, 7, 7}, {4, 5, 6}, {4, 5, 6}}},
                            R"({"id": 7, "two": 0, "three": 5, "four": 20, "five": 100})"});
    ISlotGame& game = open("Game_Slot_Fruit");
    SlotPayTableDialog* payTable = openPayTable(game);
    ASSERT_NE(payTable, nullptr);
    payTable->OnClickNextPage();
    step(3);
    std::string expected = SlotPayTableDialog::DescribeFigures(
        payTable->host(), SlotParSheet::Compute(game.session().Rule()), 0);
    EXPECT_EQ(payTable->txtFigures->text(), expected);
    // Twenty lines of three cherries at 5 times the stake per line: five stakes back.
    EXPECT_NE(expected.find("about 500.0 come back"), std::string::npos) << expected;
    EXPECT_NE(expected.find("jackpot included: 500.0%"), std::string::npos) << expected;

    // At one line the figures are worked out again, for that line.
    payTable->OnCloseDialog();
    step(30);
    // Adding a line when all twenty are played wraps round to a single one.
    game.OnClickAddLine();
    ASSERT_EQ(game.session().Stake().LineCount(), 1);
    payTable = openPayTable(game);
    ASSERT_NE(payTable, nullptr);
    payTable->OnClickNextPage();
    step(3);
    EXPECT_EQ(payTable->txtFigures->text(),
              SlotPayTableDialog::DescribeFigures(
                  payTable->host(), SlotParSheet::Compute(game.session().Rule(), {1}), 0));
}

TEST_F(SlotPayTableTest, FiguresAndPaysAreSaidInPlainWords) {
    open("Game_Slot_Fruit");
    SlotParFigures figures;
    figures.rtp = 0.9553;
    figures.hitFrequency = 0.35;
    figures.freeSpinTrigger = 0.0128;
    figures.jackpotSpinProbability = 6.7332e-06;
    figures.maxWin = 265.5;
    figures.stdDev = 5.4;
    figures.combinations = 11881376;
    // The frame's own host, as every dialog it makes gets.
    GameHost& host = FrameGameHost::instance();
    // The last argument is the jackpot's share of the return. The first sentence leaves it out,
    // 0.9553 giving 95.5 coins, while the second adds it: 0.9553 + 0.0012 = 0.9565, shown as
    // 95.7%. Chances are turned into intervals: 1 / 0.35 is 2.9 spins and 1 / 0.0128 is 78.
    std::string words = SlotPayTableDialog::DescribeFigures(host, figures, 0.0012);
    for (const char* part :
         {"Of every 100 coins you stake, about 95.5 come back",
          "Return at your current lines and bet, jackpot included: 95.7%",
          "About one spin in 2.9 wins", "once every 78 spins", "once every 148 518 spins",
          "265 times your total bet", "Volatility: high", "all 11 881 376 combinations"})
        EXPECT_NE(words.find(part), std::string::npos) << part << "\n" << words;

    // A row holds the id, then the pays for two, three, four and five of a kind; the text lists
    // them from five down.
    EXPECT_EQ(SlotPayTableDialog::DescribePays(Texts(host), {7, 8, 20, 70, 200}),
              "<color=#ffd86b><b>5</b></color>  x200\n<color=#ffd86b><b>4</b></color>  x70\n"
              "<color=#ffd86b><b>3</b></color>  x20\n<color=#ffd86b><b>2</b></color>  x8");
    // Symbol 2 counts free spins, so its numbers have no x, and the zero for two of a kind gets no
    // line.
    EXPECT_EQ(SlotPayTableDialog::DescribePays(Texts(host), {2, 0, 10, 15, 25}),
              "Free Spins\n<color=#ffd86b><b>5</b></color>  25\n<color=#ffd86b><b>4</b></color>  "
              "15\n<color=#ffd86b><b>3</b></color>  10");
    // Symbol 1 shows the word Jackpot instead of the 1 in its row.
    EXPECT_EQ(SlotPayTableDialog::DescribePays(Texts(host), {1, 0, 0, 0, 1}),
              "<color=#ffd86b><b>5</b></color>  Jackpot");
}

}  // namespace
