/*
 * Checks the dialog that gives coins for watching a video, from the closed box to the grant. The
 * caller's model brings the texts and a callback; the callback used here mostly just counts, so
 * paying twice would show. A watched video swaps the button and opens the box but grants nothing
 * yet: the grant comes when the player collects or closes. The last test takes the same path from
 * the lobby tile, whose own callback pays into the wallet.
 */
#include "economy/FreeCoinDialog.h"

#include "RewardsFixture.h"
#include "economy/IconFreeCoin.h"
#include "platform/core/Sprite.h"
#include "shell/frame/FrameGameHost.h"
#include "shell/frame/GameManager.h"

namespace {

const std::string kPanel = "Root/Popup/FreeCoin/Panel/";

class FreeCoinDialogTest : public RewardsFixture {
  protected:
    // Without a model the data stays an empty std::any, and the dialog has to open all the same.
    FreeCoinDialog* open(bool withModel = true) {
        std::any data;
        if (withModel)
            data = FreeCoinModel{"Watch for coins", "Here they are", [this] { ++grants; }};
        FreeCoinDialog* dialog =
            GameManager::Instance()->OnShowDialog<FreeCoinDialog>(FreeCoinDialog::kPath, data);
        step(15);  // scaled in, its buttons can be pressed
        return dialog;
    }
    // The sprites are compared by address, so the checks rely on the resources giving out one
    // shared object for a path.
    const Sprite* boxSprite() const {
        return find(kPanel + "Box")->getComponent<Image>()->sprite().get();
    }
    const Sprite* packaged(const std::string& path) const {
        return engine->resources().sprite(path).get();
    }

    int grants = 0;
};

TEST_F(FreeCoinDialogTest, OffersAClosedBoxThatShakes) {
    start();
    FreeCoinDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(textOf(kPanel + "Description"), "Watch for coins");
    EXPECT_TRUE(isActive(kPanel + "Watch"));
    EXPECT_FALSE(isActive(kPanel + "Collect"));
    EXPECT_EQ(boxSprite(), packaged(dialog->sprBoxClose));
    // The shaking changes the box's scale, so after some frames it must differ from the resting 1.
    step(20);
    EXPECT_NE(find(kPanel + "Box")->localScale().x, 1.0f);
}

// press is the name of the button under the panel that ends the dialog, and grants is the count
// expected once it has closed.
struct Ending {
    const char* name;
    bool watched;
    const char* press;
    int grants;
};

class EndingTest : public FreeCoinDialogTest, public ::testing::WithParamInterface<Ending> {};

// Collect or close, a watched video pays exactly once; a video closed early pays nothing.
TEST_P(EndingTest, GrantsOnlyForAWatchedVideoAndOnce) {
    const Ending& e = GetParam();
    start();
    FreeCoinDialog* dialog = open();
    click(kPanel + "Watch");
    finishVideo(e.watched);
    if (e.watched) {
        EXPECT_EQ(textOf(kPanel + "Description"), "Here they are");
        EXPECT_TRUE(isActive(kPanel + "Collect"));
        EXPECT_FALSE(isActive(kPanel + "Watch"));
        EXPECT_EQ(boxSprite(), packaged(dialog->sprBoxOpen));
    } else {
        EXPECT_TRUE(isActive(kPanel + "Watch"));
    }
    EXPECT_EQ(grants, 0);
    click(kPanel + e.press);
    // The panel is scaling out; a second press on either button changes nothing.
    dialog->OnClickReward();
    dialog->OnCloseDialog();
    step(30);
    EXPECT_EQ(grants, e.grants);
    EXPECT_FALSE(isActive("Root/Popup/FreeCoin"));
    // The shaking must leave the box at its normal size, or the next opening could start with a
    // distorted one.
    EXPECT_EQ(find(kPanel + "Box")->localScale().x, 1.0f);
}

// The lambda names the tests after the name field. GoogleTest needs such names to be unique and
// without spaces, hence the joined words.
INSTANTIATE_TEST_SUITE_P(Presses, EndingTest,
                         ::testing::Values(Ending{"WatchedThenCollect", true, "Collect", 1},
                                           Ending{"WatchedThenClose", true, "Close", 1},
                                           Ending{"EarlyThenClose", false, "Close", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FreeCoinDialogTest, WithoutAModelShowsNoTitleAndGrantsNothing) {
    start();
    FreeCoinDialog* dialog = open(false);
    EXPECT_EQ(textOf(kPanel + "Description"), "");
    // Called directly, as if a video had been watched, so that Collect can be pressed with no
    // callback behind it.
    dialog->OnWatchVideoSuccess();
    click(kPanel + "Collect");
    EXPECT_EQ(money(), kStartMoney);
}

TEST_F(FreeCoinDialogTest, TheLobbyTilePaysFiveHundredAfterAVideo) {
    start();
    View* tile = find("Root")->createChild("Tile");
    // Made in code rather than from the lobby's file: handed the frame's host by hand.
    IconFreeCoin* icon = tile->addComponent<IconFreeCoin>();
    icon->setHost(&FrameGameHost::instance());
    // Does what a tap on the tile does: it opens the dialog with the tile's own texts and
    // callback.
    icon->OnClickJoinGame();
    step(15);
    EXPECT_EQ(textOf(kPanel + "Description"), "Watch a short video to get free coins!");
    click(kPanel + "Watch");
    finishVideo(true);
    EXPECT_EQ(textOf(kPanel + "Description"), "You received 500 coins!");
    click(kPanel + "Collect");
    EXPECT_EQ(money(), kStartMoney + 500);
}

}  // namespace
