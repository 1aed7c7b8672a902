/*
 * Plays a poker table through its hand driver and checks who gets a seat, who is invited, who must
 * leave and what is written down. Control runs in a circle: a test calls the driver, the driver
 * asks its guests for a bot, an entrant or a re-buy, and the recording guests seat through the
 * same driver and keep a log. The guests therefore need their driver pointer before a test lets
 * the driver invite anybody. Most cases skip real play and set the chips by hand before ending a
 * hand.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/services/Random.h"
#include "poker/rules/PokerHandDriver.h"
#include "poker/rules/PokerTable.h"
#include "poker/rules/TournamentConfig.h"
#include "poker/rules/TournamentTable.h"

namespace {

constexpr std::int64_t BUY_IN = 20000;  // small blind 500
constexpr int PLAYER = 1;

// Guests that seat bare rules and write down what the driver asked of them.
class RecordingGuests : public PokerHandDriver::Guests {
  public:
    explicit RecordingGuests(PokerTable& table) : table(table) {}

    // Counts the request before trying the seat, so a refused bot is counted too. Ids run 101, 102
    // and so on, clear of the small ids the tests seat themselves.
    bool seatNewBot() override {
        ++botsAsked;
        const int id = 100 + botsAsked;
        return driver->seat(id, "Bot", BUY_IN, false) >= 0;
    }
    // Ids follow from the index, so entrants cannot clash: index 3 becomes id 4.
    TournamentRoster::Entrant newEntrant(int index) override {
        return {PLAYER + index, "Entrant", 1, BUY_IN};
    }
    // The last argument marks the player's own seat, and it is true only for the entrant whose id
    // is PLAYER.
    bool seatEntrant(const TournamentRoster::Entrant& entrant) override {
        return driver->seat(entrant.id, entrant.nickname, entrant.money, entrant.id == PLAYER) >= 0;
    }
    // Pays the player whatever the test has set and pays bots nothing, so a broke bot has to
    // leave. The driver must offer exactly the table's default buy-in.
    std::int64_t reBuy(int id, std::int64_t buyIn) override {
        reBuyAsked.push_back(id);
        EXPECT_EQ(buyIn, table.getLogic().defaultChip);
        return id == PLAYER ? playerReBuys : 0;
    }
    // Called after the driver has cleared the place, so a lookup by id must already fail here.
    void unseat(int id, int rank) override {
        EXPECT_EQ(table.getPlayerByID(id), nullptr) << "the seat is off the table first";
        unseated.push_back({id, rank});
    }

    PokerTable& table;
    // Set after construction, because the driver takes the guests in its own constructor. The
    // seating methods dereference it unchecked.
    PokerHandDriver* driver = nullptr;
    int botsAsked = 0;
    // Left at 0, a broke player gets no chips back and loses his seat.
    std::int64_t playerReBuys = 0;
    std::vector<int> reBuyAsked;
    std::vector<std::pair<int, int>> unseated;
};

class HandDriver : public testing::Test {
  protected:
    // The body runs once all members exist, so the address it stores belongs to a finished driver.
    HandDriver() { guests.driver = &driver; }

    // Has to come before any bot, since the driver refuses bots until the player has place 0. A
    // failed ASSERT returns from this helper only, not from the test that called it.
    void seatPlayer(std::int64_t chips = BUY_IN) {
        ASSERT_EQ(driver.seat(PLAYER, "PLAYER", chips, true), 0);
    }
    // A whole hand by the bot rule, then its end.
    PokerHandDriver::HandEnd playOne() {
        // The bot rule decides for the player's seat as well, so a hand needs no scripted input.
        // EXPECT is used below because ASSERT cannot return from a function that has a value to
        // give back.
        PokerHandResult result;
        EXPECT_TRUE(
            driver.playHand([this](const PokerSeat& s) { return driver.botDecision(s); }, result));
        return driver.endHand();
    }

    // Members are built in this order and each takes references to earlier ones, so the order must
    // stay. The fixed seed makes every run draw the same.
    Random random{5};
    PokerTable table{random, BUY_IN};
    RecordingGuests guests{table};
    PokerHandDriver driver{table, random, guests};
};

TEST_F(HandDriver, BotsWaitForThePlayersPlaceAndThenTakeRandomFreeOnes) {
    EXPECT_EQ(driver.seat(7, "Bot", BUY_IN, false), -1) << "no bot sits before the player";
    seatPlayer();
    EXPECT_EQ(driver.seat(PLAYER, "PLAYER", BUY_IN, true), -1) << "the player's place is taken";
    // A set ignores the random order of the places, yet still shows a fault: a refusal would add
    // -1 and a shared place would leave fewer than four entries.
    std::set<int> places;
    for (int id = 2; id <= PokerTable::NUM_OF_SLOT; ++id)
        places.insert(driver.seat(id, "Bot", BUY_IN, false));
    EXPECT_EQ(places, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(driver.seat(9, "Bot", BUY_IN, false), -1) << "a full table";
}

TEST_F(HandDriver, ACashTableOpensWithThreeOrFourBots) {
    // Collects the counts over forty fixed seeds. Both the minimum and the maximum must turn up,
    // and nothing else.
    std::set<int> counts;
    for (int seed = 1; seed <= 40; ++seed) {
        Random draws(static_cast<std::uint64_t>(seed));
        PokerTable fresh(draws, BUY_IN);
        RecordingGuests asked(fresh);
        PokerHandDriver opening(fresh, draws, asked);
        asked.driver = &opening;
        ASSERT_EQ(opening.seat(PLAYER, "PLAYER", BUY_IN, true), 0);
        opening.seatOpeningBots();
        counts.insert(asked.botsAsked);
        // The player plus one seat for each bot asked for, so no opening bot was refused.
        EXPECT_EQ(fresh.getSeatedCount(), 1 + asked.botsAsked);
    }
    EXPECT_EQ(counts, (std::set<int>{PokerHandDriver::OPENING_BOTS_MIN,
                                     PokerHandDriver::OPENING_BOTS_MAX}));
}

TEST_F(HandDriver, FewPlayersAtAHandStartBringThreeMore) {
    struct Case {
        int seated;
        bool invites;
    };
    // The seated number includes the player. Two seated invite FEW_PLAYERS more, while three are
    // enough and invite nobody.
    for (const Case& c : {Case{1, true}, Case{2, true}, Case{3, false}, Case{4, false}}) {
        Random draws(3);
        PokerTable fresh(draws, BUY_IN);
        RecordingGuests asked(fresh);
        PokerHandDriver few(fresh, draws, asked);
        asked.driver = &few;
        ASSERT_EQ(few.seat(PLAYER, "PLAYER", BUY_IN, true), 0);
        for (int id = 2; id <= c.seated; ++id)
            ASSERT_GE(few.seat(id, "Bot", BUY_IN, false), 0);
        EXPECT_EQ(few.inviteIfFew(), c.invites) << c.seated;
        EXPECT_EQ(asked.botsAsked, c.invites ? PokerHandDriver::FEW_PLAYERS : 0) << c.seated;
    }
}

TEST_F(HandDriver, InvitedBotsNeverOverfillTheTable) {
    seatPlayer();
    driver.invite(3);
    EXPECT_EQ(table.getSeatedCount(), 4);
    // Only one place is free, but all three bots are still asked for: the count reaches 6 while
    // the table gains one seat.
    driver.invite(3);
    EXPECT_EQ(guests.botsAsked, 6);
    EXPECT_EQ(table.getSeatedCount(), PokerTable::NUM_OF_SLOT);
    // Without a count: one bot in five draws at most, never past the last place.
    for (int i = 0; i < 50; ++i)
        driver.invite(0);
    EXPECT_EQ(table.getSeatedCount(), PokerTable::NUM_OF_SLOT);
}

TEST_F(HandDriver, TheBeginnersHandsFavourTheCashPlayerUntilHeHasFinishedFive) {
    int finished = 0;
    // The lambda holds a reference, so each step of the loop below changes what the driver reads.
    driver.countHandsWith([&finished] { return finished; });
    for (finished = 0; finished < 8; ++finished)
        EXPECT_EQ(driver.beginnersLuck(), finished < PokerHandDriver::BEGINNER_HANDS) << finished;

    // Without a count of his own the driver counts the hands it finished.
    Random draws(9);
    PokerTable fresh(draws, BUY_IN);
    RecordingGuests asked(fresh);
    PokerHandDriver counting(fresh, draws, asked);
    asked.driver = &counting;
    ASSERT_EQ(counting.seat(PLAYER, "PLAYER", 1000000, true), 0);
    ASSERT_GE(counting.seat(2, "Bot", 1000000, false), 0);
    for (int hand = 0; hand < PokerHandDriver::BEGINNER_HANDS; ++hand) {
        // Asked before each hand, when the number of finished hands equals the loop index and is
        // still under the limit.
        EXPECT_TRUE(counting.beginnersLuck()) << hand;
        PokerHandResult result;
        ASSERT_TRUE(
            counting.playHand([&](const PokerSeat& s) { return counting.botDecision(s); }, result));
        counting.endHand();
    }
    EXPECT_FALSE(counting.beginnersLuck());

    TournamentTable tournament(TournamentConfig{}, table);
    driver.playTournament(&tournament);
    // Back to 0, a count that gave luck above, so the refusal can only come from the tournament.
    finished = 0;
    EXPECT_FALSE(driver.beginnersLuck()) << "a tournament deals no beginner's hands";
}

TEST_F(HandDriver, BrokeSeatsReBuyWhatTheirHostPaysOrLeave) {
    struct Case {
        std::int64_t playerReBuys;
        bool playerStays;
    };
    // A full buy-in and a part of one both keep the player seated, with exactly the chips his host
    // paid. Only 0 sends him away.
    for (const Case& c : {Case{BUY_IN, true}, Case{700, true}, Case{0, false}}) {
        Random draws(2);
        PokerTable fresh(draws, BUY_IN);
        RecordingGuests asked(fresh);
        PokerHandDriver broke(fresh, draws, asked);
        asked.driver = &broke;
        asked.playerReBuys = c.playerReBuys;
        ASSERT_EQ(broke.seat(PLAYER, "PLAYER", BUY_IN, true), 0);
        ASSERT_GE(broke.seat(2, "Bot", BUY_IN, false), 0);
        ASSERT_GE(broke.seat(3, "Bot", BUY_IN, false), 0);
        // Nobody has more than the small blind after this hand.
        fresh.getPlayerByID(PLAYER)->chip = 0;
        fresh.getPlayerByID(2)->chip = 0;
        const PokerHandDriver::HandEnd end = broke.endHand();
        // Seat 3 still has its buy-in and must not be asked.
        EXPECT_EQ(asked.reBuyAsked, (std::vector<int>{PLAYER, 2})) << c.playerReBuys;
        const PokerSeat* player = fresh.getPlayerByID(PLAYER);
        EXPECT_EQ(player != nullptr, c.playerStays) << c.playerReBuys;
        if (player) {
            EXPECT_EQ(player->chip, c.playerReBuys);
        }
        std::vector<int> left = {2};
        // The player is handled before bot 2, so he stands first in the list of those who left.
        if (!c.playerStays)
            left.insert(left.begin(), PLAYER);
        EXPECT_EQ(end.left, left) << c.playerReBuys;
        EXPECT_EQ(fresh.getPlayerByID(2), nullptr);
        ASSERT_EQ(asked.unseated.size(), left.size());
        // Leaving a cash table carries no rank, which is passed as -1.
        EXPECT_EQ(asked.unseated.back(), std::make_pair(2, -1));
    }
}

TEST_F(HandDriver, EveryFinishedHandGoesToTheHistoryOnceWithItsStartTime) {
    std::vector<std::string> written;
    std::int64_t now = 1798115525;  // 2026-12-24 12:32:05 UTC
    driver.writeHistory(
        PokerHandDriver::textHistory(
            [&written](const std::string& text) { written.push_back(text); }, "cash"),
        [&now] { return now; });
    seatPlayer(1000000);
    ASSERT_GE(driver.seat(2, "Bot", 1000000, false), 0);
    ASSERT_GE(driver.seat(3, "Bot", 1000000, false), 0);
    playOne();
    // One hour on the fake clock moves the second hand from 12:32:05 to 13:32:05.
    now += 3600;
    playOne();
    driver.endHand();  // a hand end without a hand writes nothing
    ASSERT_EQ(written.size(), 2u);
    EXPECT_NE(written[0].find("[1]"), std::string::npos);
    EXPECT_NE(written[0].find("time = 12:32:05"), std::string::npos) << written[0];
    EXPECT_NE(written[1].find("[2]"), std::string::npos);
    EXPECT_NE(written[1].find("time = 13:32:05"), std::string::npos) << written[1];
}

TEST_F(HandDriver, ATournamentSeatsItsRosterRanksWhoIsOutAndRefillsFromOtherTables) {
    TournamentConfig config;
    // Seven entrants for five places: five sit down and two count as playing elsewhere.
    config.players = 7;
    config.minBet = 100;
    config.stackStart = BUY_IN;
    TournamentTable tournament(config, table);
    tournament.open();
    driver.playTournament(&tournament);
    driver.seatTournament({PLAYER, "PLAYER", 0, BUY_IN});
    EXPECT_EQ(tournament.roster().size(), 7);
    EXPECT_EQ(table.getSeatedCount(), PokerTable::NUM_OF_SLOT);
    EXPECT_EQ(table.getPlayerByID(PLAYER)->hub, 0);

    // Two seats go out at once: both are ranked below everyone with chips, and the
    // free seats go to the two who were playing elsewhere.
    std::vector<int> broke;
    // Collects ids rather than seat pointers, because the end of the hand takes these seats off
    // the table.
    for (const PokerSeat* seat : table.getSeatedPlayers()) {
        if (seat->id != PLAYER && broke.size() < 2)
            broke.push_back(seat->id);
    }
    for (int id : broke)
        table.getPlayerByID(id)->chip = 0;
    // Read before the hand ends, since ending it raises the blinds.
    const std::int64_t smallBlind = table.getLogic().minStake;
    const PokerHandDriver::HandEnd end = driver.endHand();
    ASSERT_EQ(end.out.size(), 2u);
    for (const TournamentTable::Verdict::Out& out : end.out) {
        // Seven less two leaves five entrants with chips, so neither of the two can rank better
        // than 5.
        EXPECT_GE(out.rank, 5);
        EXPECT_EQ(table.getPlayerByID(out.id), nullptr);
    }
    EXPECT_EQ(guests.unseated.size(), 2u);
    // No winner yet, because more than one entrant still has chips.
    EXPECT_EQ(end.winnerId, -1);
    EXPECT_EQ(table.getSeatedCount(), PokerTable::NUM_OF_SLOT);
    EXPECT_GT(table.getLogic().minStake, smallBlind) << "the blinds rise after every hand";
}

}  // namespace
