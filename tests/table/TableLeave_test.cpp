/*
 * Drives the leaving of a table through fake frame callbacks: texts are numbered strings, a
 * question is recorded together with its answer, and loading the lobby only counts. Each test
 * starts with two seated players and calls answerYes itself, so it decides when the yes arrives.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "table/TableFixture.h"
#include "table/TableHost.h"

namespace {

// The way out that every card table shares, against a frame that records what it is
// asked to show and load.
class TableLeaveTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        TableHost::Frame frame;
        frame.text = [](int id) { return "text " + std::to_string(id); };
        frame.askYesNo = [this](const std::string& title, const std::string& content,
                                std::function<void()> onYes) {
            questions.push_back(title + " / " + content);
            answerYes = std::move(onYes);
        };
        frame.loadLobby = [this] { ++lobbyLoads; };
        TableHost::InstallFrame(std::move(frame));
        start();
        join(kHuman);
        join(7);
    }
    void TearDown() override {
        // The installed callbacks capture this fixture, so they are replaced before it is
        // destroyed.
        TableHost::InstallFrame({});
        TableTest::TearDown();
    }

    std::vector<std::string> questions;
    std::function<void()> answerYes;
    int lobbyLoads = 0;
};

TEST_F(TableLeaveTest, TheBackKeyAsksFirstAndYesEmptiesTheSeatsAndLoadsTheLobby) {
    engine->input().keyDown(Key::Back);
    step();
    ASSERT_EQ(questions, std::vector<std::string>{"text 1021 / text 2008"});
    EXPECT_EQ(lobbyLoads, 0);
    EXPECT_EQ(seating().size(), 2u) << "nobody leaves before the answer";

    answerYes();
    EXPECT_EQ(lobbyLoads, 1);
    EXPECT_TRUE(seating().empty());
    // A further step would show a second question if the key press were still pending.
    step();
    EXPECT_EQ(questions.size(), 1u) << "the key asks once";
}

TEST_F(TableLeaveTest, AYesAfterTheTableHasGoneLoadsNothing) {
    game().AskToLeaveTable();
    ASSERT_TRUE(answerYes);
    find("Table")->destroy();
    step();
    // The fixture holds its own copy of the answer, so it can still be called once the table is
    // gone.
    answerYes();
    EXPECT_EQ(lobbyLoads, 0);
}

}  // namespace
