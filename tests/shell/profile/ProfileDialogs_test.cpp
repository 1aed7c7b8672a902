/*
 * Exercises the profile and ranking dialogs built from their packaged templates: player
 * information, avatar chooser, nickname and rank list. Tests show a dialog through the game
 * manager, wait for it to scale in, act on it by clicks, typing or direct calls, and then compare
 * the profile in memory with the stored record. Dialogs are kept and shown again rather than
 * rebuilt, so several checks are about what a second show or a hide does to the rows inside.
 */
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "account/UserData.h"
#include "platform/core/Resources.h"
#include "platform/core/TemplateLoader.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "shell/profile/ChangeAvatarDialog.h"
#include "shell/profile/ChangeAvatarItem.h"
#include "shell/profile/PlayerInfoDialog.h"
#include "shell/profile/RankDialog.h"
#include "shell/profile/RankItem.h"
#include "shell/profile/UpdateNicknameDialog.h"
#include "shell/profile/UserAvartar.h"

namespace {

constexpr const char* kUserInfo = "GUI/Dialogs/UserInfo/UserInfo";
constexpr const char* kChangeAvatar = "GUI/Dialogs/UserInfo/ChangeAvatar";
constexpr const char* kUpdateNickname = "GUI/Dialogs/UserInfo/UpdateNickname";
constexpr const char* kRank = "GUI/Dialogs/Rank/Rank";

using ProfileDialogsTest = ProfileFixture;

// No image or no sprite gives an empty name, so a wrong item fails the comparison instead of
// crashing the test.
std::string spriteName(const Image* image) {
    return image && image->sprite() ? image->sprite()->name : "";
}

TEST_F(ProfileDialogsTest, TemplatesBuildWithEveryBindingResolved) {
    TemplateLoader loader(engine->resources());
    for (const char* path : {kUserInfo, kChangeAvatar, "GUI/Dialogs/UserInfo/ChangeAvatarItem",
                             kUpdateNickname, kRank, "GUI/Dialogs/Rank/RankItem"}) {
        // The loader returns a list of problems. Comparing with an empty list, not just testing
        // for emptiness, prints them when it fails.
        EXPECT_EQ(loader.validate(path), std::vector<std::string>{}) << path;
    }
}

TEST_F(ProfileDialogsTest, PlayerInformationRenamesThePlayerWhenTheEditEnds) {
    UserData::Instance()->UserStatistics.PokerStatistics = {12, 5};
    // Tapping an avatar label anywhere opens the dialog.
    View* label = popup().createChild("Avatar");
    label->addComponent<Image>();
    label->addComponent<UserAvartar>()->ClickAvatart();
    step();
    // The dialog is already open from the click, so this call serves to get a pointer to it.
    auto* dialog = manager().OnShowDialog<PlayerInfoDialog>(kUserInfo);
    ASSERT_NE(dialog, nullptr);
    // Two shows leave two entries in the list, even though there is one dialog.
    ASSERT_EQ(manager().baseDialogs.size(), 2u);
    EXPECT_EQ(manager().baseDialogs[0].get(), dialog) << "the click opened the same dialog";

    advance(0.3f);  // scaled in
    InputField* field = dialog->inputNickname.get();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "PLAYER");
    // The click puts the field in edit mode. Typed text is added at the end, and Enter ends the
    // edit, which is what saves the name.
    click(*dialog->view().find("Panel/Details/Name"));
    engine->input().textInput(" Mai");
    engine->input().keyDown(Key::Enter);
    step();
    // Taken as entered, blanks included.
    EXPECT_EQ(profile().getNickname(), "PLAYER Mai");
    EXPECT_EQ(storedRecord()["NickName"], "PLAYER Mai");
    auto shown = [&](const char* path) { return textOf(dialog->view(), path); };
    EXPECT_EQ(shown("Panel/Details/Coins/Value"), "10.000");
    EXPECT_EQ(shown("Panel/Details/Hands/Played/Value"), "12");
    EXPECT_EQ(shown("Panel/Details/Hands/Won/Value"), "5");
}

TEST_F(ProfileDialogsTest, AvatarChooserOffersTenAndStaysOpenOnAChoice) {
    auto* info = manager().OnShowDialog<PlayerInfoDialog>(kUserInfo);
    ASSERT_NE(info, nullptr);
    advance(0.3f);
    click(*info->view().find("Panel/ChangeAvatar"));
    // The click hands back no pointer, so the chooser is looked up by its path.
    auto* chooser = dynamic_cast<ChangeAvatarDialog*>(manager().tempDialog[kChangeAvatar].get());
    ASSERT_NE(chooser, nullptr) << "the button opens the chooser";
    advance(0.3f);

    // The first round shows it a second time without a hide in between.
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        manager().OnShowDialog<ChangeAvatarDialog>(kChangeAvatar);
        step();
        // Fetched anew in each round, because the hide destroys the items and old pointers would
        // dangle.
        std::vector<ChangeAvatarItem*> items =
            chooser->panelAvatar->getComponentsInChildren<ChangeAvatarItem>();
        // In the first round the chooser is already filled, so a show that did not clear it first
        // would give twenty.
        ASSERT_EQ(items.size(), 10u);
        for (size_t i = 0; i < items.size(); ++i) {
            // Ids and sprite names count from 1 while the index counts from 0, so items[9] is
            // avatar 10.
            EXPECT_EQ(items[i]->getId(), static_cast<int>(i) + 1);
            EXPECT_EQ(spriteName(items[i]->imgValue.get()), std::to_string(i + 1));
            EXPECT_EQ(items[i]->imgSelected->activeSelf(), i == 0);
        }
        click(items[9]->view());
        EXPECT_EQ(profile().getAvatar(), 10);
        EXPECT_EQ(storedRecord()["Avartar"], 10);
        EXPECT_TRUE(chooser->view().activeSelf());
        EXPECT_TRUE(items[9]->imgSelected->activeSelf());
        EXPECT_FALSE(items[0]->imgSelected->activeSelf());

        // Back to avatar 1, so the next round again expects the first item to be marked.
        profile().setAvartar(1);
        manager().OnHideDialog(chooser);
        // The items go at once with the hide; the dialog itself is checked after its 0.3 s of
        // closing.
        EXPECT_EQ(chooser->panelAvatar->childCount(), 0u);
        advance(0.3f);
        EXPECT_FALSE(chooser->view().activeSelf());
    }
}

TEST_F(ProfileDialogsTest, NicknameDialogTrimsAndReloadsTheLobby) {
    struct Case {
        const char* typed;
        const char* name;
        bool checked;
    };
    // Blanks are trimmed at the ends but kept inside a name. The check looks at the text as typed,
    // so three blanks pass it although they are saved as an empty name.
    const Case cases[] = {
        {"  Mai  ", "Mai", true},
        {"Lobo del Norte", "Lobo del Norte", true},
        {"   ", "", true},
        {"", "", false},
    };
    auto* dialog = manager().OnShowDialog<UpdateNicknameDialog>(kUpdateNickname);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->inputNickname.get(), nullptr);
    advance(0.3f);
    int leaves = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dialog->inputNickname->setText(c.typed);
        EXPECT_EQ(dialog->IsCheckNickname(), c.checked);
        dialog->OnClickUpdateDisplayName();
        // This call alone must not rename anyone. The name is still the one from the row before,
        // or PLAYER in the first row; the Save click is what changes it.
        EXPECT_EQ(profile().getNickname(), leaves == 0 ? "PLAYER" : cases[leaves - 1].name);
        click(*dialog->view().find("Panel/Save"));
        ++leaves;
        EXPECT_EQ(profile().getNickname(), c.name);
        EXPECT_EQ(storedRecord()["NickName"], c.name);
        // The scene counts its clears, and each Save adds exactly one.
        EXPECT_EQ(scene->cleared, leaves);
        // The scene change is 0.2 s away; lift its overlay to reach the dialog again.
        manager().OnShowLoading(false);
    }
}

TEST_F(ProfileDialogsTest, RankRowsShowFromOneAndGoWithTheHide) {
    auto* dialog = manager().OnShowDialog<RankDialog>(kRank);
    ASSERT_NE(dialog, nullptr);
    struct Case {
        const char* nickname;
        int rank;
        std::int64_t money;
        const char* shownRank;
        const char* shownMoney;
    };
    // Ranks come in counted from 0 and are shown from 1. The last row needs the addition done in
    // more than 32 bits: 2147483647 + 1 would overflow an int.
    const Case cases[] = {
        {"Ana", 0, 1234567, "1", "1.234.567"},
        {"Bo", 9, 0, "10", "0"},
        {"Cy", 2147483647, -1000, "2147483648", "-1.000"},
    };
    for (const Case& c : cases) {
        // The test fills the list by hand from the dialog's own row template, so the row count is
        // known.
        View* row = engine->resources().instantiate(dialog->rankItem, *dialog->panelRank);
        ASSERT_NE(row, nullptr);
        auto* item = row->getComponent<RankItem>();
        item->OnParseData(c.nickname, c.rank, c.money);
        EXPECT_EQ(item->txtNickname->text(), c.nickname);
        EXPECT_EQ(item->txtRank->text(), c.shownRank);
        EXPECT_EQ(item->txtMoney->text(), c.shownMoney);
        // The dialog must know each row through this list; the hide empties it together with the
        // panel.
        dialog->ranks.emplace_back(item);
    }
    manager().OnHideDialog(dialog);
    EXPECT_TRUE(dialog->ranks.empty());
    EXPECT_EQ(dialog->panelRank->childCount(), 0u);
}

}  // namespace
