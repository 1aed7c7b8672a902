/*
 * Exercises the manager that owns the dialogs, message box, toasts and loading overlay of the
 * running scene. The fixture writes small dialog templates, starts scene A and then calls the
 * manager as a game screen would, moving time forward to pass the animations. Dialogs are tracked
 * twice: baseDialogs lists what is open, with repeats, and tempDialog caches one instance per path
 * until the scene changes. The box, the toast and the overlay are single instances that get
 * reused, so many tests ask what a second request does to the first.
 */
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/MobileNotiBasic.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/phone/NotificationService.h"
#include "platform/phone/PhoneServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/frame/BaseDialog.h"
#include "shell/frame/FrameFixture.h"
#include "shell/frame/GameManager.h"
#include "shell/frame/Loading.h"
#include "shell/frame/MessageBox.h"
#include "shell/frame/Notification.h"

namespace {

constexpr const char* kDialog = "GUI/Test/Dialog";
constexpr const char* kOther = "GUI/Test/Other";
constexpr const char* kNoDialog = "GUI/Test/NoDialog";

// A dialog whose show counts and keeps what it was given.
class CountingDialog : public BaseDialog {
  public:
    void OnShow(std::any value) override {
        // The base class stores the value in data, which the tests read back.
        BaseDialog::OnShow(std::move(value));
        ++shows;
    }
    int shows = 0;
};

class GameManagerTest : public FrameTest {
  protected:
    void SetUp() override {
        // The base setup writes the scene files that startAt loads at the end, so it has to run
        // first.
        FrameTest::SetUp();
        ComponentRegistry::instance().add<CountingDialog>("CountingDialog");
        const char* dialog = R"({"components": [{"type": "CountingDialog", "panel": "Panel"}],
            "children": [{"name": "Panel", "size": [400, 300],
              "children": [{"name": "Close", "size": [100, 50],
                "components": [{"type": "Button", "onClick": "OnCloseDialog"}]}]}]})";
        // The same template under two paths: the dialogs differ by path alone, as that is the
        // cache key.
        resources.write(std::string(kDialog) + ".json", dialog);
        resources.write(std::string(kOther) + ".json", dialog);
        // Builds without trouble but has no dialog component at its root, which is the case the
        // manager has to turn down.
        resources.write(std::string(kNoDialog) + ".json", R"({"components": [{"type": "Image"}]})");
        startAt("A");
    }

    GameManager& manager() { return *GameManager::Instance(); }
    CountingDialog* show(const char* path, std::any data = {}) {
        return manager().OnShowDialog<CountingDialog>(path, std::move(data));
    }
    // Keeps the order and the repeats of the manager's list, so a dialog shown twice appears
    // twice.
    std::vector<BaseDialog*> openDialogs() {
        std::vector<BaseDialog*> open;
        for (const auto& dialog : manager().baseDialogs)
            open.push_back(dialog.get());
        return open;
    }
    MessageBox* box() { return manager().messageBox.get(); }
    void click(const Ref<Button>& button) {
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(button);
        harness.click(button->view());
    }
};

TEST_F(GameManagerTest, FirstSceneRegistersItselfAndParsesDataOnceAtTheEndOfItsFirstFrame) {
    ASSERT_NE(probe(), nullptr);
    EXPECT_EQ(manager().scene.get(), probe());
    EXPECT_EQ(probe()->parsed, 1);
    // More frames must not parse again: the call belongs to the first frame only.
    step(5);
    EXPECT_EQ(probe()->parsed, 1);
    // The manager's view is kept across scenes.
    EXPECT_TRUE(engine->keptRoot().isAncestorOf(&manager().view()));
}

TEST_F(GameManagerTest, ReopeningADialogInOneSceneReusesTheInstanceAndListsItAgain) {
    CountingDialog* first = show(kDialog, 7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->view().parent(), popup());
    // The cast throws if data holds another type, so this checks the type as well as the value.
    EXPECT_EQ(std::any_cast<int>(first->data), 7);
    advance(0.3);
    EXPECT_EQ(first->panel->localScale().x, 1);

    CountingDialog* other = show(kOther);
    CountingDialog* again = show(kDialog, 8);
    EXPECT_EQ(again, first);
    EXPECT_EQ(first->shows, 2);
    EXPECT_EQ(std::any_cast<int>(first->data), 8);
    EXPECT_EQ(popup()->children().back().get(), &first->view());  // brought to the front
    // The second show adds an entry and doesn't move the old one, which leaves three entries for
    // two instances.
    EXPECT_EQ(openDialogs(), (std::vector<BaseDialog*>{first, other, first}));

    // One close drops one entry; the dialog scales out and is then hidden, still cached.
    first->OnCloseDialog();
    // The entry that goes is the earliest one for this dialog, so the list becomes other, first.
    EXPECT_EQ(openDialogs(), (std::vector<BaseDialog*>{other, first}));
    // Scaling out is still under way after 0.1 s and is over by 0.3 s; the view stays active until
    // then.
    advance(0.1);
    EXPECT_TRUE(first->view().activeSelf());
    advance(0.2);
    EXPECT_FALSE(first->view().activeSelf());
    EXPECT_EQ(manager().tempDialog.at(kDialog).get(), first);
}

TEST_F(GameManagerTest, ShowingAgainWhileScalingOutKeepsTheDialogOpen) {
    CountingDialog* dialog = show(kDialog);
    advance(0.3);
    manager().OnHideDialog(dialog);
    // The hide is still pending here. If showing again didn't cancel it, the dialog would
    // disappear during the 0.5 s that follow.
    advance(0.1);
    show(kDialog);
    advance(0.5);
    EXPECT_TRUE(dialog->view().activeSelf());
    EXPECT_EQ(dialog->panel->localScale().x, 1);
}

TEST_F(GameManagerTest, ADialogClosesThroughItsCloseButton) {
    CountingDialog* dialog = show(kDialog);
    advance(0.3);
    // Goes through the template's onClick name, so the binding of the handler is covered as well
    // as the handler.
    Ref<Button> close(dialog->view().find("Panel/Close")->getComponent<Button>());
    click(close);
    advance(0.3);
    EXPECT_FALSE(dialog->view().activeSelf());
    EXPECT_TRUE(openDialogs().empty());
}

TEST_F(GameManagerTest, ATemplateWithoutTheDialogGivesNoneAndCachesNothing) {
    EXPECT_EQ(show(kNoDialog), nullptr);
    EXPECT_EQ(show("GUI/Test/Missing"), nullptr);
    EXPECT_TRUE(manager().tempDialog.empty());
    EXPECT_TRUE(openDialogs().empty());
    // A refused template must not leave a view behind under the popup either.
    EXPECT_EQ(popup()->childCount(), 0u);
}

TEST_F(GameManagerTest, SceneChangeShowsTheOverlayClearsTheSceneAndLoadsAfterTheDelay) {
    // The Ref turns false once the dialog is destroyed, so it can be asked after the scene is
    // gone. The plain pointer below is used only while scene A still exists.
    Ref<CountingDialog> before(show(kDialog));
    ProbeScene* old = probe();
    manager().OnLoadScene("B");
    EXPECT_EQ(old->cleared, 1);
    ASSERT_TRUE(manager().loading);
    EXPECT_TRUE(manager().loading->view().activeInHierarchy());
    EXPECT_TRUE(manager().baseDialogs.empty());
    EXPECT_TRUE(manager().tempDialog.empty());

    // After 0.15 s the old scene is still there and by 0.25 s the new one has replaced it, so the
    // delay lies between the two.
    advance(0.15);
    EXPECT_EQ(engine->scenes().currentScene(), "A");
    advance(0.1);
    EXPECT_EQ(engine->scenes().currentScene(), "B");
    step();
    EXPECT_FALSE(before);
    // The overlay went away with the old scene, and the manager's reference to it is now empty.
    EXPECT_FALSE(manager().loading);
    EXPECT_EQ(manager().scene.get(), probe());
    EXPECT_EQ(probe()->parsed, 1);

    // The next show in the new scene makes a fresh instance under the new popup.
    CountingDialog* fresh = show(kDialog);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->shows, 1);
    EXPECT_EQ(fresh->view().parent(), popup());
}

TEST_F(GameManagerTest, MessageBoxButtonsRunTheCallbackAsTheirKindSays) {
    struct Case {
        MESSAGETYPE type;
        const char* button;
        int calls;
    };
    // OK and Yes run the callback; No only closes the box.
    const Case cases[] = {
        {MESSAGETYPE::OK, "Ok", 1},
        {MESSAGETYPE::YES_NO, "Yes", 1},
        {MESSAGETYPE::YES_NO, "No", 0},
    };
    for (const Case& c : cases) {
        int calls = 0;
        audio->clear();
        manager().ShowMessageBox("Title", "Text", c.type, [&calls] { ++calls; });
        // Lets the box finish scaling in before it is clicked.
        advance(0.4);
        ASSERT_NE(box(), nullptr);
        EXPECT_EQ(box()->btnOk->view().activeSelf(), c.type == MESSAGETYPE::OK);
        EXPECT_EQ(box()->btnLeft->view().activeSelf(), c.type == MESSAGETYPE::YES_NO);
        EXPECT_EQ(box()->btnRight->view().activeSelf(), c.type == MESSAGETYPE::YES_NO);
        Ref<Button> button(
            box()->view().find(std::string("Panel/Buttons/") + c.button)->getComponent<Button>());
        click(button);
        // A second press while the box scales out finds nothing left to run.
        click(button);
        advance(0.4);
        EXPECT_EQ(calls, c.calls) << c.button;
        EXPECT_FALSE(box()->view().activeSelf()) << c.button;
    }
}

TEST_F(GameManagerTest, ASecondRequestReplacesTextsKindAndCallbackOfTheOneBox) {
    int first = 0, second = 0;
    manager().ShowMessageBox("One", "First", MESSAGETYPE::YES_NO, [&first] { ++first; });
    MessageBox* shown = box();
    // This form takes no title, and the earlier "One" is cleared instead of staying on the box.
    manager().ShowMessageBox("Second", MESSAGETYPE::OK, [&second] { ++second; });
    EXPECT_EQ(box(), shown);
    EXPECT_EQ(box()->Title(), "");
    EXPECT_EQ(box()->txtContent->text(), "Second");
    EXPECT_EQ(box()->Type(), MESSAGETYPE::OK);
    box()->OnClickOk();
    // The replaced callback is dropped, not run, when the new request arrives.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(GameManagerTest, ACallbackMayOpenTheNextBox) {
    manager().ShowMessageBox("Buy", "Not enough coins", MESSAGETYPE::OK, [this] {
        manager().ShowMessageBox("Shop", "Open the shop?", MESSAGETYPE::YES_NO, nullptr);
    });
    advance(0.4);
    // The callback opens a box while this one is closing, and both are the same instance. The
    // closing must not hide the new content afterwards.
    box()->OnClickOk();
    // Long enough for a leftover scale-out to have finished, so a late hide would show up here.
    advance(0.5);
    EXPECT_TRUE(box()->view().activeSelf());
    EXPECT_EQ(box()->Title(), "Shop");
    EXPECT_EQ(box()->txtTitle->text(), "Shop");
}

TEST_F(GameManagerTest, ToastsArrivingWhileOneShowsFollowNewestFirst) {
    manager().ShowNotification("A");
    manager().ShowNotification("B");
    manager().ShowNotification("C");
    Notification* toast = manager().notification.get();
    ASSERT_NE(toast, nullptr);

    // Slide in (0.2 s), stay (1 s), slide out (0.2 s); sample each text mid-stay.
    std::vector<std::string> seen;
    // One toast takes 1.4 s and one round here 1.45 s. The samples fall at 0.7, 2.15 and 3.6 s,
    // inside the stays of 0.2 to 1.2, 1.6 to 2.6 and 3.0 to 4.0 s. The loop ends at 4.35 s, after
    // the last slide out at 4.2 s.
    for (int i = 0; i < 3; ++i) {
        advance(0.7);
        EXPECT_FALSE(toast->isGetComplete());
        EXPECT_NEAR(toast->panel->localPosition().y, Notification::SHOWN_Y, 0.01);
        seen.push_back(toast->txtContent->text());
        advance(0.75);
    }
    // B and C both wait behind A, and the one that came last goes next.
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_TRUE(toast->isGetComplete());
    EXPECT_NEAR(toast->panel->localPosition().y, Notification::HIDDEN_Y, 0.01);
}

TEST_F(GameManagerTest, LoadingWatchdogTakesTheOverlayDownAfterTenShownSeconds) {
    manager().OnShowLoading(true);
    Loading* overlay = manager().loading.get();
    ASSERT_NE(overlay, nullptr);
    advance(6);
    // Hiding pauses the watchdog; a show re-arms it to the full ten seconds.
    manager().OnShowLoading(false);
    EXPECT_FALSE(overlay->view().activeSelf());
    // Twice the limit passes while hidden and must not count.
    advance(20);
    manager().OnShowLoading(true);
    EXPECT_EQ(manager().loading.get(), overlay);
    // Had the first 6 s been kept, the overlay would be gone after 4 more. It is still up at 9.9 s
    // and down at 10.1 s.
    advance(9.9);
    EXPECT_TRUE(overlay->view().activeSelf());
    EXPECT_FALSE(manager().notification);
    advance(0.2);
    EXPECT_FALSE(overlay->view().activeSelf());
    // Only the timeout raises a toast; taking the overlay down by hand did not.
    ASSERT_TRUE(manager().notification);
    EXPECT_EQ(manager().notification->txtContent->text(), "Has error occurred");
}

TEST_F(GameManagerTest, HidingFindsAnOverlayTheManagerDidNotMake) {
    // Placed straight into the scene, so the manager holds no reference and has to search for it.
    View* placed = engine->resources().instantiate("GUI/Loading", *popup());
    ASSERT_NE(placed, nullptr);
    manager().OnShowLoading(false);
    EXPECT_FALSE(placed->activeSelf());
    manager().OnShowLoading(false);  // nothing left to hide
}

// Keeps what is scheduled, as the device's notification service would.
class ScheduleBook : public NotificationService {
  public:
    // Holds a reference to the test's own list, which must therefore outlive this service.
    explicit ScheduleBook(std::vector<std::string>& texts) : texts_(texts) {}
    void registerChannel(const Channel&) override {}
    int sendNotification(const Notification& notification, const std::string&) override {
        texts_.push_back(notification.text);
        // The new length serves as the id, so ids start at 1.
        return static_cast<int>(texts_.size());
    }
    void cancelAllScheduled() override { texts_.clear(); }
    std::optional<Scheduled> lastNotificationIntent() override { return std::nullopt; }
    Status checkStatus(int) override { return Status::Unknown; }

  private:
    std::vector<std::string>& texts_;
};

// Uses the plain FrameTest because GameManagerTest starts scene A in its setup, and the manager
// would then schedule before the book is in place.
TEST_F(FrameTest, EachStartReplacesTheDailyGiftRemindersWhenTheManagerIsCreated) {
    // An entry left over from earlier shows whether the start cancels the old reminders before
    // adding its own three.
    std::vector<std::string> texts = {"left from the last run"};
    PhoneServices::setNotifications(std::make_unique<ScheduleBook>(texts));
    Tavrin::MobileNotiBasic::ResetClassState();
    startAt("A");
    EXPECT_EQ(texts, (std::vector<std::string>{"Get your daily gift today!",
                                               "Don't forget to get your daily gift!",
                                               "The daily gift is waiting for you!"}));
    // Scene changes keep the manager, so nothing is scheduled again.
    GameManager::Instance()->OnLoadScene("B");
    advance(0.5);
    EXPECT_EQ(texts.size(), 3u);
    engine.reset();
    // Drops the book before the list it refers to goes out of scope, and after the engine that
    // might still use it.
    PhoneServices::reset();
}

}  // namespace
