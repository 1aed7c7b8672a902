/*
 * Checks how a component reaches its game host and what the host's shared calls do.
 * RecordingGameHost collects questions, events and sounds in lists, and the tests compare those
 * lists with what they expect. The last test changes the one ComponentRegistry instance: Install
 * must run before the first create, and the hook is cleared before the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/GameHostClient.h"
#include "host/NullGameHost.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentRegistry.h"
#include "shell/frame/CardTableFrame.h"
#include "shell/frame/FrameGameHost.h"
#include "support/RecordingGameHost.h"

namespace {

// Only this probe has both bases, so a made component can be cast across to GameHostClient.
class HostedProbe : public Behaviour, public GameHostClient {};
class PlainProbe : public Behaviour {};

TEST(GameHost, TheLeaveQuestionAsksTheSharedTextsAndLeavesOnlyOnYes) {
    RecordingGameHost host;
    int left = 0;
    // Asking must not run the callback: left stays 0 until answerYes, then becomes 1.
    host.askToLeave([&left] { ++left; });
    ASSERT_EQ(host.questions, std::vector<std::string>{"text 1021 / text 2008"});
    EXPECT_EQ(left, 0);
    host.answerYes();
    EXPECT_EQ(left, 1);
}

TEST(GameHost, MoneyIsGroupedWithDotsAndAnEventCountsOneUnlessSaid) {
    // The override exposes the separator that money passes down: "1234|." shows the dot and the
    // whole value arriving.
    struct Grouping : RecordingGameHost {
        std::string groupDigits(std::int64_t value, const std::string& separator) override {
            return std::to_string(value) + "|" + separator;
        }
    } host;
    EXPECT_EQ(host.money(1234), "1234|.");
    host.report(GameEvent::SlotSpin);
    host.report(GameEvent::SlotFreeSpinsWon, 12);
    const std::vector<std::pair<GameEvent, int>> expected = {{GameEvent::SlotSpin, 1},
                                                             {GameEvent::SlotFreeSpinsWon, 12}};
    EXPECT_EQ(host.events, expected);
}

TEST(GameHost, AComponentGivenNoHostIsSilentAndGivenOneUsesIt) {
    HostedProbe probe;
    // Addresses are compared, so the fallback has to be the shared instance itself. It gives an id
    // as bare digits and money without dots.
    EXPECT_EQ(&probe.host(), &NullGameHost::instance());
    EXPECT_EQ(probe.host().text(2008), "2008");
    EXPECT_EQ(probe.host().money(1234567), "1234567");

    RecordingGameHost host;
    probe.setHost(&host);
    probe.host().playSound("BT");
    EXPECT_EQ(host.sounds, std::vector<std::string>{"BT"});
    // The texts follow the host that was set: id 7 gives "text 7", where the fallback would give
    // "7".
    EXPECT_EQ(probe.texts().get(7), "text 7");
}

TEST(GameHost, TheFrameHandsItsHostToEveryClientTheRegistryMakes) {
    ComponentRegistry& registry = ComponentRegistry::instance();
    registry.add<HostedProbe>("HostedProbe");
    registry.add<PlainProbe>("PlainProbe");
    CardTableFrame::Install();

    auto made = registry.create("HostedProbe");
    auto* client = dynamic_cast<GameHostClient*>(made.get());
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(&client->host(), &FrameGameHost::instance());
    EXPECT_NE(registry.create("PlainProbe"), nullptr) << "other components are made as before";

    // With the hook cleared, the same class gets the fallback again, so the frame's host came from
    // the hook and not from the registration.
    registry.setOnMade(nullptr);
    made = registry.create("HostedProbe");
    EXPECT_EQ(&dynamic_cast<GameHostClient&>(*made).host(), &NullGameHost::instance());
}

}  // namespace
