/*
 * Tests what a card table does around the cards themselves: seating, starting a hand, dealing, the
 * turn timer, chat bubbles and the movement of seat panels. A test builds the table with start(),
 * seats players with join() and moves game time on with advance(), then reads the game object or
 * the views. Files the table needs have to be in place before start(). slotPlayers holds those
 * seated and playingPlayers those in the hand, which some tests fill by hand instead of waiting
 * for a hand to start. Timed effects are mostly checked on both sides of the moment they are due.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/RecordingGameHost.h"
#include "table/CardManager.h"
#include "table/ICard.h"
#include "table/TableFixture.h"

namespace {

TEST_F(TableTest, BotsWaitForThePlayerAndSeatsAreNumberedInHubOrder) {
    start();
    join(7);
    EXPECT_EQ(game().seatedCount(), 0) << "no bot sits while the player's hub is free";

    join(kHuman);
    join(7);
    join(8);
    // Joining again with the same id takes no second seat, so the player, 7 and 8 make three.
    join(8);
    ASSERT_EQ(game().seatedCount(), 3);
    EXPECT_EQ(hub(0).getId(), kHuman);
    auto seats = seating();
    ASSERT_EQ(seats.size(), 3u);
    // Each pair is a hub's index and its seat number. Bots may land in different hubs, but the
    // numbers must run 1, 2, 3 without a gap.
    for (size_t i = 0; i < seats.size(); ++i)
        EXPECT_EQ(seats[i].second, static_cast<int>(i) + 1) << "hub " << seats[i].first;

    // The bot in the later hub leaves: the others keep 1 and 2.
    int lastBot = hub(seats[2].first).getId();
    game().OnPlayerLeaveTable(lastBot);
    EXPECT_TRUE(hub(seats[2].first).isFree());
    seats = seating();
    ASSERT_EQ(seats.size(), 2u);
    EXPECT_EQ(seats[0].second, 1);
    EXPECT_EQ(seats[1].second, 2);
}

TEST_F(TableTest, APlayerSeatedWhereABustPlayerSlidOutIsShown) {
    start();
    for (int id : {kHuman, 7, 8, 9, 10})
        join(id);
    ASSERT_EQ(game().seatedCount(), 5);
    // Kept from before the leave, because the seat object outlives its player and is compared with
    // the new player's below.
    IPlayer& busted = *game().getPlayerByID(7);
    // As the poker table does: the seat is freed at once, and once its panel has slid out
    // a new player may take it, the only free one.
    game().OnPlayerLeaveTable(7);
    busted.OnFakeLeaveTable([this] { join(11); });
    advance(1);
    // Player 11 must get the very object that 7 had; otherwise the loop below would not show
    // whether the slide out left a reused panel hidden.
    ASSERT_EQ(game().getPlayerByID(11), &busted);
    for (const auto& [id, player] : game().slotPlayers)
        EXPECT_TRUE(player->panelJoin->activeSelf()) << "player " << id;
}

TEST_F(TableTest, AHandStartsTwoSecondsAfterAJoinThatAsksForIt) {
    start();
    join(kHuman);
    join(7);
    advance(3);
    EXPECT_FALSE(game().isPlaying) << "joins that do not ask start nothing";

    join(8, true);
    // Stops just short of the two seconds; the next 0.2 brings the wait to 2.1, just past them.
    advance(1.9);
    EXPECT_EQ(game().starts, 0);
    advance(0.2);
    EXPECT_EQ(game().starts, 1);
    EXPECT_TRUE(game().isPlaying);
    EXPECT_FALSE(find("Table/Waiting/Panel")->activeSelf());
}

TEST_F(TableTest, SeatNumbersFindOnlyPlayersOfTheHand) {
    start();
    join(kHuman);
    join(7);
    // Puts only the player into the hand. Bot 7 stays seated, so the search by id finds it while
    // the search by seat number gives null.
    game().playingPlayers[kHuman] = &hub(0);
    IPlayer& late = *game().getPlayerByID(7);
    EXPECT_EQ(game().getPlayerBySlot(1), &hub(0));
    EXPECT_EQ(game().getPlayerBySlot(late.getSlot()), nullptr);
    EXPECT_EQ(game().getPlayerByID(7), &late);
}

TEST_F(TableTest, TheDealFliesEveryPassToEverySeatThenFinishes) {
    // The template has to be there before the table starts; the next test shows the deal without
    // it.
    withCardBack();
    RecordingGameHost host;
    start();
    game().setHost(&host);
    join(kHuman);
    join(7);
    game().playingPlayers = game().slotPlayers;
    game().OnDealCards(find("Table/Dealer"), 2, nullptr, 0.05f, 0.2f);
    advance(0.5);
    // Two passes to two seats make four flights, and the deal may report its end only once, after
    // the last of them.
    EXPECT_EQ(game().finishedDeals, 0);
    advance(0.5);
    EXPECT_EQ(game().finishedDeals, 1);
    EXPECT_EQ(hub(0).cardsArrived, 2);
    EXPECT_EQ(game().getPlayerByID<CountingSeat>(7)->cardsArrived, 2);
    // The sound is played once for the whole deal, not once per card.
    EXPECT_EQ(host.sounds, std::vector<std::string>{"DEALING"});
}

TEST_F(TableTest, ADealWithoutTheCardBackTemplateStopsBeforeFinishing) {
    start();
    join(kHuman);
    join(7);
    game().playingPlayers = game().slotPlayers;
    game().OnDealCards(find("Table/Dealer"), 2, nullptr, 0.05f, 0.2f);
    advance(2);
    // The same deal is over within one second when the template is there, so after two seconds a
    // finish would have shown.
    EXPECT_EQ(game().finishedDeals, 0);
    EXPECT_EQ(hub(0).cardsArrived, 0);
    EXPECT_TRUE(log.has(Log::Level::Error, "DEAL CARD: KHONG LOAD DUOC CARD"));
}

TEST_F(TableTest, TheTurnTimerRunsOnPastItsTotal) {
    start();
    View* ring = find("Table")->createChild("Ring");
    auto* fill = ring->addComponent<Image>();
    auto* timer = ring->addComponent<ITimer>();
    timer->imgTimer = fill;
    // Starts at 0 of a total of 1 second: half a second fills half the ring, and one more second
    // takes currentTime to about 1.5, past the total.
    timer->OnTurn(0, 1);
    advance(0.5);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.02f);
    advance(1);
    EXPECT_TRUE(timer->isTurn) << "the timer is a display and never ends the turn itself";
    EXPECT_GT(timer->currentTime, 1.4f);
    timer->OnEndTurn();
    EXPECT_FALSE(timer->isTurn);
    EXPECT_EQ(fill->fillAmount(), 0);
}

TEST_F(TableTest, ANewChatMessageCutsTheBubbleShort) {
    start();
    join(kHuman);
    IChat& chat = *find("Table/Hub0/Panel")->getComponent<IChat>();
    View& bubble = *find("Table/Hub0/Panel/Bubble");
    chat.OnChat("hello", ChatType::Message, 0);
    advance(1.5);
    chat.OnChat("again", ChatType::Message, 0);
    EXPECT_EQ(bubble.getComponent<Text>()->text(), "again");
    // The bubble closes somewhere between 1.5 and 2.7 seconds after its message. Now 3 seconds
    // have passed since the first message, so its own closing would already have come, but only
    // 1.5 since the second.
    advance(1.5);
    EXPECT_TRUE(bubble.activeSelf()) << "the first message's end does not close the second";
    advance(1.2);
    EXPECT_FALSE(bubble.activeSelf());

    // An emoji without a picture shows nothing at all, neither the emoji view nor the text bubble.
    chat.OnChat("no-such-emoji", ChatType::Emoji, 0);
    step();
    EXPECT_FALSE(find("Table/Hub0/Panel/Emoji")->activeSelf());
    EXPECT_FALSE(bubble.activeSelf());
}

TEST_F(TableTest, AWinningSeatPulsesAndSettles) {
    start();
    join(kHuman);
    // Lets the panel finish sliding in before the pulse begins.
    advance(1);
    View& panel = *find("Table/Hub0/Panel");
    hub(0).OnWin(2500);
    EXPECT_EQ(hub(0).getMoney(), 2500);
    // Catches the pulse at its full size of 1.5; by 2.15 seconds after the win the panel is back
    // at 1.
    advance(0.35);
    EXPECT_FLOAT_EQ(panel.localScale().x, 1.5f);
    advance(1.8);
    EXPECT_FLOAT_EQ(panel.localScale().x, 1.0f);
}

TEST_F(TableTest, ASeatSlidesInFromItsAnchorAndOutAgain) {
    start();
    join(kHuman);
    View& panel = *find("Table/Hub0/Panel");
    EXPECT_TRUE(panel.activeSelf());
    // Read before any frame has run, so this is the starting offset; 0.7 seconds later the panel
    // rests at 0.
    EXPECT_FLOAT_EQ(panel.localPosition().y, -300);
    advance(0.7);
    EXPECT_FLOAT_EQ(panel.localPosition().y, 0);
    bool called = false;
    // The callback comes at the end of the slide, by which time the panel is hidden and the seat
    // can be given away.
    hub(0).OnFakeLeaveTable([&called] { called = true; });
    advance(0.5);
    EXPECT_TRUE(called);
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(TableTest, CardsShowTheirFaceOrTheBackFromTheCardPictures) {
    // Copied before start(), so that the pictures are there when the card manager loads them.
    for (const char* id : {"0", "1", "-1"})
        resources.copyPackaged(std::string("Games/Cards/Cards/") + id + ".png");
    // Holds the bytes of a real picture, so that it is skipped for its name and not for its
    // content.
    resources.write(
        "Games/Cards/Cards/back.png",
        readBytes(std::filesystem::path(CASINO_RESOURCE_DIR) / "Games/Cards/Cards/2.png"));
    start();
    CardManager& cards = *CardManager::Instance();
    EXPECT_EQ(cards.cards.size(), 3u) << "a picture not named by an id is skipped";
    // An id without a picture gives null, not the back.
    EXPECT_EQ(cards.GetSpriteById(51), nullptr);

    View* holder = find("Table")->createChild("Card");
    auto* card = holder->addComponent<ICard>();
    auto* face = holder->addComponent<Image>();
    card->imgCard = face;
    card->OnParseData(1);
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_EQ(face->sprite(), cards.GetSpriteById(1));
    card->OnClear();
    EXPECT_FALSE(holder->activeSelf());
    // Clearing a card hides it and also turns it to the back, the picture with id -1, so the old
    // face does not linger on it.
    EXPECT_EQ(face->sprite(), cards.GetSpriteById(-1));
}

}  // namespace
