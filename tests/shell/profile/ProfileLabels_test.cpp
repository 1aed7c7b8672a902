/*
 * Drives the coin, nickname and picture labels from a live profile and reads back what their Text
 * or Image shows. The three views hang under one group in the bare scene, so a test can hide or
 * destroy them together. The tests change the shared profile and then check the labels, stepping a
 * frame first where the picture is concerned, because it follows a frame later than the two texts.
 */
#include <cstdint>
#include <limits>
#include <string>

#include "ProfileFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/profile/UserAvartar.h"
#include "shell/profile/UserMoney.h"
#include "shell/profile/UserNickname.h"

namespace {

class ProfileLabelsTest : public ProfileFixture {
  protected:
    ProfileLabelsTest() {
        View& labels = *engine->sceneRoot().child(0)->createChild("Labels");
        View* coins = labels.createChild("Coins");
        coinText = coins->addComponent<Text>();
        coins->addComponent<UserMoney>();
        View* name = labels.createChild("Name");
        nameText = name->addComponent<Text>();
        name->addComponent<UserNickname>();
        View* picture = labels.createChild("Picture");
        pictureImage = picture->addComponent<Image>();
        picture->addComponent<UserAvartar>();
        group = &labels;
        // This frame lets the new labels pick up the fixture's 10000 coins, "PLAYER" and picture 1
        // before a test starts.
        step();
    }
    std::string pictureName() const {
        return pictureImage->sprite() ? pictureImage->sprite()->name : "";
    }

    View* group = nullptr;
    Text* coinText = nullptr;
    Text* nameText = nullptr;
    Image* pictureImage = nullptr;
};

TEST_F(ProfileLabelsTest, CoinLabelShowsGroupedCoins) {
    struct Case {
        std::int64_t money;
        const char* shown;
    };
    // The lowest 64-bit value has no positive counterpart, so a formatter that negates first would
    // overflow on it.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {10000, "10.000"},
        {1234567, "1.234.567"},
        {std::numeric_limits<std::int64_t>::max(), "9.223.372.036.854.775.807"},
        {std::numeric_limits<std::int64_t>::min(), "-9.223.372.036.854.775.808"},
    };
    for (const Case& c : cases) {
        profile().setMoney(c.money);
        // No frame is stepped here, so the label has to change within setMoney itself.
        EXPECT_EQ(coinText->text(), c.shown);
    }
}

TEST_F(ProfileLabelsTest, LabelsFollowTheProfileOnlyWhileVisible) {
    EXPECT_EQ(coinText->text(), "10.000");
    EXPECT_EQ(nameText->text(), "PLAYER");
    EXPECT_EQ(pictureName(), "1");

    group->setActive(false);
    profile().addMoney(500);
    profile().setNickname("Mai");
    profile().setAvartar(7);
    step(2);
    EXPECT_EQ(coinText->text(), "10.000");
    EXPECT_EQ(nameText->text(), "PLAYER");
    EXPECT_EQ(pictureName(), "1");

    // Shown again, they catch up at once (the picture one frame later).
    group->setActive(true);
    EXPECT_EQ(coinText->text(), "10.500");
    EXPECT_EQ(nameText->text(), "Mai");
    EXPECT_EQ(pictureName(), "1");
    step();
    EXPECT_EQ(pictureName(), "7");
}

// Picture 10 exists and 42 does not: the failed load leaves sprite 10 in place and logs the path
// it tried.
TEST_F(ProfileLabelsTest, MissingPictureKeepsTheOldOne) {
    profile().setAvartar(10);
    step();
    EXPECT_EQ(pictureName(), "10");
    profile().setAvartar(42);
    step();
    EXPECT_EQ(pictureName(), "10");
    EXPECT_TRUE(log.contains(Log::Level::Warning, "Users/Avartars/42"));
}

TEST_F(ProfileLabelsTest, DestroyedLabelsAreForgotten) {
    group->destroy();
    step();
    // Would reach freed labels if they had stayed registered.
    profile().addMoney(1);
    profile().setNickname("Lobo");
    profile().setAvartar(2);
    step();
    // 10000 + 1: the setters still ran through to the stored record with no label listening.
    EXPECT_EQ(storedRecord()["Money"], 10001);
}

}  // namespace
