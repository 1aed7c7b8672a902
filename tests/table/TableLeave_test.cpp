#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "support/RecordingGameHost.h"
#include "table/TableFixture.h"

namespace {

// The way out that every card table shares, against a frame that records what it is
// asked to show and load.
class TableLeaveTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        start();
        game().setHost(&host);
        join(kHuman);
        join(7);
    }

    RecordingGameHost host;
};

TEST_F(TableLeaveTest, TheBackKeyAsksFirstAndYesEmptiesTheSeatsAndLoadsTheLobby) {
    engine->input().keyDown(Key::Back);
    step();
    ASSERT_EQ(host.questions, std::vector<std::string>{"text 1021 / text 2008"});
    EXPECT_EQ(host.lobbyLoads, 0);
    EXPECT_EQ(seating().size(), 2u) << "nobody leaves before the answer";

    host.answerYes();
    EXPECT_EQ(host.lobbyLoads, 1);
    EXPECT_TRUE(seating().empty());
    step();
    EXPECT_EQ(host.questions.size(), 1u) << "the key asks once";
}

TEST_F(TableLeaveTest, AYesAfterTheTableHasGoneLoadsNothing) {
    game().AskToLeaveTable();
    ASSERT_TRUE(host.answerYes);
    find("Table")->destroy();
    step();
    host.answerYes();
    EXPECT_EQ(host.lobbyLoads, 0);
}

}  // namespace
