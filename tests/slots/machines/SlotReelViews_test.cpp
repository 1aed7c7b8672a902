/*
 * Spins and highlights reels in a small scene written as JSON, then looks at the cells' ids,
 * positions, opacity and scale as engine time advances. SetUp builds the scene, spin() starts the
 * three reels together, and each test moves the clock to just before or after a moment that
 * matters. The checks cover when the end-of-spin handler runs, what the strip shows while it
 * moves, and how highlight pulses start and stop.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/SceneManager.h"
#include "slots/machines/ISlotReel.h"
#include "slots/machines/Mini777Symbol.h"
#include "slots/machines/SlotSceneFixture.h"

namespace {

// Three reels of four digit cells (the mini 777's symbol), travelling 1000 units down.
class SlotReelViewsTest : public SlotSceneTest {
  protected:
    static constexpr float kTravel = -1000;
    static constexpr float kTime = 1.5f;

    // The template and the scene have to be in the resource folder before the scene is loaded, and
    // the components in the JSON find their cells and panel by relative path.
    void SetUp() override {
        SlotSceneTest::SetUp();
        resources.write("Test/Digit.json", R"({"name": "Digit", "size": [90, 90],
            "components": [{"type": "Text", "text": ""},
                           {"type": "Mini777Symbol", "txtSymbols": "."}]})");
        std::string reels;
        for (int reel = 0; reel < 3; ++reel) {
            std::string cells;
            // Rows go down from the top, 100 units apart: y is 150, 50, -50 and -150.
            for (int row = 0; row < 4; ++row)
                cells += std::string(row ? ", " : "") + R"({"name": "S)" + std::to_string(row) +
                         R"(", "template": "Test/Digit", "position": [0, )" +
                         std::to_string(150 - 100 * row) + "]}";
            reels += std::string(reel ? ", " : "") + R"({"name": "R)" + std::to_string(reel) +
                     R"(", "components": [{"type": "ISlotReel", "group": "G"}],
                "children": [{"name": "G", "components": [{"type": "ISlotGroup", "panel": "P",
                    "symbols": ["P/S0", "P/S1", "P/S2", "P/S3"], "strip": "P"}],
                  "children": [{"name": "P", "components": [{"type": "SlotReelStrip",
                      "symbolTemplate": "Test/Digit", "pitch": 100, "fillerIds": [7]}],
                    "children": [)" +
                     cells + "]}]}]}";
        }
        resources.write("Scenes/Reels.json",
                        R"({"views": [{"name": "Reels", "children": [)" + reels + "]}]}");
        startEngine();
        engine->scenes().loadNow("Reels");
        step();
    }

    ISlotReel* reel(int index) const {
        View* view = find("Reels/R" + std::to_string(index));
        return view ? view->getComponent<ISlotReel>() : nullptr;
    }
    // Uses the found reel without a check, so the index must be 0 to 2 and the row 0 to 3.
    ISlotSymbol* cell(int reelIndex, int row) const {
        return reel(reelIndex)->group->symbols[static_cast<size_t>(row)].get();
    }
    // Lists all four cells from top to bottom, including one the spin gave no result; such a cell
    // keeps its starting id of 0.
    std::vector<int> ids(int reelIndex) const {
        std::vector<int> shown;
        for (int row = 0; row < 4; ++row)
            shown.push_back(cell(reelIndex, row)->getId());
        return shown;
    }
    // Spins every reel; each entry of stops counts one call of the end-of-spin handler.
    void spin(const std::vector<std::vector<int>>& datas, std::vector<double>& stops) {
        // The handler keeps a reference to stops, so the caller's vector must outlive the spin.
        // All three reels get the handler, their own index and the reel count of 3.
        for (int i = 0; i < 3; ++i)
            reel(i)->OnSpin(datas[static_cast<size_t>(i)], i, 3, kTravel, kTime,
                            [this, &stops] { stops.push_back(engine->time()); });
    }
};

TEST_F(SlotReelViewsTest, OnlyTheLastReelCallsBackOnceAndEveryReelRestsOnItsResult) {
    std::vector<double> stops;
    double started = engine->time();
    spin({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, stops);
    // Stops just short of the expected 1.9 s, and the next 0.1 s goes just past it, so a call that
    // comes early or late is caught.
    advance(1.85);
    EXPECT_TRUE(stops.empty());
    advance(0.1);
    ASSERT_EQ(stops.size(), 1u);
    // 0.2 s between starts, 1.5 s of travel: the third reel stops 1.9 s after the spin.
    EXPECT_NEAR(stops.front() - started, 1.9, 0.02);
    // Two more seconds leave room for a second call, which would make the count 2.
    advance(2);
    EXPECT_EQ(stops.size(), 1u);
    // More cells than entries: only the first ones change.
    EXPECT_EQ(ids(0), (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(ids(2), (std::vector<int>{7, 8, 9, 0}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(reel(i)->group->panel->localPosition(), (Vec2{0, 0}));
        EXPECT_FLOAT_EQ(cell(i, 0)->view().alpha(), 1);
    }
    auto texts = find("Reels/R1/G/P/S1")->getComponent<Text>();
    EXPECT_EQ(texts->text(), "5");
}

TEST_F(SlotReelViewsTest, TheStripShowsTheOldSymbolsLeavingAndTheNewOnesArrivingOneTravelAway) {
    std::vector<double> stops;
    spin({{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}}, stops);
    // No frame runs between the two spins, so this one takes over while the cells still show their
    // blank ids.
    spin({{5, 6, 7, 8}, {5, 6, 7, 8}, {5, 6, 7, 8}}, stops);
    step();
    View* panel = reel(0)->group->panel.get();
    std::vector<int> leaving;
    std::vector<int> arriving;
    for (const auto& child : panel->children()) {
        auto* symbol = child->getComponent<ISlotSymbol>();
        // Inactive or fully transparent children are not on show, so they count on neither side.
        if (!symbol || !child->activeSelf() || child->alpha() == 0)
            continue;
        float y = child->localPosition().y;
        // The top cell rests at 150, so anything up to there is in its starting place. The new
        // symbols wait 1000 units higher, the lowest at -150 + 1000 = 850, which makes the second
        // limit 849.5. Whatever lies between the two limits is left out, and the half unit absorbs
        // rounding.
        if (y <= 150.5f)
            leaving.push_back(symbol->getId());
        else if (y >= 150 - 300 - kTravel - 0.5f)
            arriving.push_back(symbol->getId());
    }
    // The second spin replaced the first before it started: the cells went from their
    // blank start to 5..8, and the copies above show 5..8 as well.
    EXPECT_EQ(leaving, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(arriving, (std::vector<int>{5, 6, 7, 8}));
    // Once the spin is over, nothing visible may remain above the top cell.
    advance(2);
    EXPECT_TRUE(std::none_of(panel->children().begin(), panel->children().end(), [](const auto& c) {
        return c->activeSelf() && c->alpha() > 0 && c->localPosition().y > 150.5f;
    }));
}

TEST_F(SlotReelViewsTest, HighlightsPulseTheRightCellsAndClearingStopsThemAtOnce) {
    // The free spin highlight is given no rows: it picks the cells showing symbol 2, here rows 0
    // and 2, and leaves the 5 between them at its normal size.
    reel(0)->OnShow({2, 5, 2});
    reel(0)->OnWinFreeSpin();
    advance(0.15);
    EXPECT_GT(cell(0, 0)->view().localScale().x, 1.05f);
    EXPECT_FLOAT_EQ(cell(0, 1)->view().localScale().x, 1);
    EXPECT_GT(cell(0, 2)->view().localScale().x, 1.05f);
    // The scale is checked without running a frame, so clearing has to reset it directly. The
    // second that follows shows that no pulse is still running to change it again.
    reel(0)->OnClear();
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(cell(0, row)->view().localScale(), (Vec2{1, 1}));
    advance(1);
    EXPECT_EQ(cell(0, 0)->view().localScale(), (Vec2{1, 1}));

    // Rows count from 0, so 4 is past the last cell: the reel logs it and pulses nothing.
    reel(1)->OnWin(4);
    advance(0.15);
    EXPECT_TRUE(log.contains(Log::Level::Debug, "K LAY DUOC REEL WIN: 4"));
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(cell(1, row)->view().localScale(), (Vec2{1, 1}));
    // The pulse goes to 1.3 and back, twice 0.3 s.
    reel(1)->OnWin(1);
    advance(0.3);
    EXPECT_NEAR(cell(1, 1)->view().localScale().x, 1.3f, 0.02f);
    // This makes 0.65 s in all, just past the 0.6 s the pulse takes to swell and shrink back.
    advance(0.35);
    EXPECT_NEAR(cell(1, 1)->view().localScale().x, 1.0f, 0.02f);
}

}  // namespace
