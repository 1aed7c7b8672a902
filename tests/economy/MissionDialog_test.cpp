/*
 * Opens the mission dialog through GameManager and compares what its rows show with what the
 * mission manager holds, pays and stores. A test usually reports progress first and opens the
 * dialog afterwards, so the rows are built from counters already in place. Presses are direct
 * calls of a row's OnClickClamp; their effect is read from the row's labels and panels, the
 * player's money and the saved JSON. The last test needs no engine, as it calls only a static
 * function.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/MissionDialog.h"
#include "economy/MissionFixture.h"
#include "economy/MissionItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/frame/GameManager.h"
#include "shell/startup/LanguageManager.h"

namespace {

class MissionDialogTest : public MissionFixture {
  protected:
    void SetUp() override {
        start();
        // Comes after start(), which builds the engine but loads no strings; the second mission's
        // description "2205" needs them to become text.
        LanguageManager::Instance()->LoadData();
    }

    MissionDialog* open() {
        MissionDialog* dialog =
            GameManager::Instance()->OnShowDialog<MissionDialog>(MissionDialog::kPath);
        advance(0.3f);
        return dialog;
    }
    // at() throws when a row is missing. The reference holds only while the dialog stays open,
    // since closing destroys the rows.
    MissionItem& row(MissionDialog& dialog, size_t index) { return *dialog.missions.at(index); }
    static std::string text(const Ref<Text>& label) { return label->text(); }
    static bool shown(const Ref<View>& view) { return view->activeInHierarchy(); }
};

TEST_F(MissionDialogTest, OneRowPerMissionRebuiltAtEveryShow) {
    MissionDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->missions.size(), 2u);
    EXPECT_EQ(dialog->panelMission->size().y, 260);
    EXPECT_EQ(dialog->panelMission->childCount(), 2u);
    EXPECT_EQ(text(row(*dialog, 0).txtGame), "Poker");
    EXPECT_EQ(text(row(*dialog, 1).txtGame), "Slot Machine");
    Ref<MissionItem> first = dialog->missions[0];
    dialog->OnCloseDialog();
    advance(0.3f);
    // The Ref turns false once its item is destroyed, so closing must really delete the rows and
    // not just hide them.
    EXPECT_FALSE(first);
    EXPECT_TRUE(dialog->missions.empty());
    // The same dialog object comes back, so leftovers from the first show would make four children
    // here, not two.
    EXPECT_EQ(open(), dialog);
    EXPECT_EQ(dialog->missions.size(), 2u);
    EXPECT_EQ(dialog->panelMission->childCount(), 2u);
}

// Tiers 10, 20 and 50 at progress 25: the first two are claimable in turn, the third
// shows the progress; claiming pays and never lowers the counter.
TEST_F(MissionDialogTest, ARowWalksThroughItsTiers) {
    manager().OnMission(101001, 25);
    MissionItem& poker = row(*open(), 0);
    EXPECT_EQ(text(poker.txtDescription), "Play 10 hands");
    EXPECT_EQ(text(poker.txtMoney), "100");
    // The counter is shown uncapped against the tier on offer, hence 25 over 10.
    EXPECT_EQ(text(poker.txtProgress), "25/10");
    EXPECT_TRUE(shown(poker.panelClamp));
    EXPECT_FALSE(shown(poker.panelProgress));

    poker.OnClickClamp();
    EXPECT_EQ(money(), kStartMoney + 100);
    EXPECT_EQ(text(poker.txtDescription), "Play 20 hands");
    EXPECT_EQ(text(poker.txtMoney), "250");
    EXPECT_TRUE(shown(poker.panelClamp));

    poker.OnClickClamp();
    EXPECT_EQ(money(), kStartMoney + 350);
    EXPECT_EQ(text(poker.txtDescription), "Play 50 hands");
    EXPECT_EQ(text(poker.txtMoney), "900");
    EXPECT_EQ(text(poker.txtProgress), "25/50");
    EXPECT_FALSE(shown(poker.panelClamp));
    EXPECT_TRUE(shown(poker.panelProgress));
    // The bar is progress over the tier's total: 25 / 50 = 0.5.
    EXPECT_FLOAT_EQ(poker.imgProgress->fillAmount(), 0.5f);
    // Not reached yet: the button pays nothing even when pressed.
    poker.OnClickClamp();
    EXPECT_EQ(money(), kStartMoney + 350);
    EXPECT_FALSE(mission(101001).Targets[2].Clamp);
    EXPECT_EQ(mission(101001).Progress, 25);
}

TEST_F(MissionDialogTest, AFinishedMissionKeepsItsLastTierAndShowsItDone) {
    // Progress 5 reaches both tiers, 5 and 2.5. The second threshold is the lower one, so tiers
    // are offered in table order, not by size.
    manager().OnMission(201003, 5);
    MissionItem& spins = row(*open(), 1);
    // A digits-only description is a string id of the language tables.
    EXPECT_EQ(text(spins.txtDescription), "Win 5 free spins");
    EXPECT_FALSE(shown(spins.panelDone));
    spins.OnClickClamp();
    EXPECT_EQ(text(spins.txtDescription), "Win 2.5 free spins");
    EXPECT_EQ(text(spins.txtProgress), "5/2.5");
    spins.OnClickClamp();
    // Both tiers are paid by now: 60 + 70 = 130.
    EXPECT_EQ(money(), kStartMoney + 130);
    EXPECT_EQ(text(spins.txtDescription), "Win 2.5 free spins");
    EXPECT_EQ(text(spins.txtMoney), "70");
    EXPECT_FALSE(shown(spins.panelClamp));
    EXPECT_FALSE(shown(spins.panelProgress));
    EXPECT_TRUE(shown(spins.panelDone));
    spins.OnClickClamp();
    EXPECT_EQ(money(), kStartMoney + 130);
}

TEST_F(MissionDialogTest, AClaimIsTheManagersAtOnce) {
    manager().OnMission(101001, 10);
    MissionItem& poker = row(*open(), 0);
    poker.OnClickClamp();
    EXPECT_TRUE(mission(101001).Targets[0].Clamp);
    EXPECT_EQ(stored()["Missions"][0]["Targets"][0]["Clamp"], true);
}

TEST(MissionItem, ADescriptionOfDigitsOnlyNamesAStringId) {
    // Zero is a valid id, so -1 stands for "not an id". A sign or a trailing letter disqualifies
    // the whole text, and 99999999999 does not fit a 32-bit int.
    const std::pair<const char*, int> ids[] = {{"2201", 2201},     {"0", 0},   {"", -1},
                                               {"12a", -1},        {"-5", -1}, {"Play", -1},
                                               {"99999999999", -1}};
    for (const auto& [description, id] : ids)
        EXPECT_EQ(MissionItem::DescriptionStringId(description), id) << description;
}

}  // namespace
