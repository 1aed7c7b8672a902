/*
 * Pins the rules of a tournament from its blinds to its payout. The small tests drive one part
 * each: blinds, roster, table or config. The table tests join players to a PokerTable and add the
 * same ids to the roster, because a verdict compares the two. Knock-outs are grouped by hand:
 * beginHandEnd opens a group and the eliminations after it belong to that group, which decides the
 * ranks. The last test plays whole tournaments from a seed and checks that the results agree with
 * each other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/Random.h"
#include "poker/rules/PokerTable.h"
#include "poker/rules/TournamentBlinds.h"
#include "poker/rules/TournamentConfig.h"
#include "poker/rules/TournamentRoster.h"
#include "poker/rules/TournamentSimulation.h"
#include "poker/rules/TournamentTable.h"

namespace {

std::string nameOf(int id) {
    std::string name = "P";
    name += std::to_string(id);
    return name;
}

// The big blind is twice the small one, so a small blind of 100 previews 200/400 and moves to 200.
// At the top of the rise the preview shows 0/0 while nextSmallBlind returns the current stake, so
// a caller can't take the next stake from the preview text.
TEST(TournamentBlinds, RiseOneStakeAHandAndPreviewTheNext) {
    struct Case {
        std::int64_t smallBlind;
        std::string preview;
        std::int64_t next;
    };
    for (const Case& c : {
             Case{100, "(Next SB/BB: 200/400)", 200},
             Case{200, "(Next SB/BB: 500/1000)", 500},
             Case{50000, "(Next SB/BB: 100000/200000)", 100000},
             Case{100000, "(Next SB/BB: 200000/400000)", 200000},
             // The last rising stake: the blinds stay and the preview says so.
             Case{200000, "(Next SB/BB: 0/0)", 200000},
             Case{500000, "(Next SB/BB: 0/0)", 500000},
             // Off the stake table: back to the lowest stake.
             Case{300, "(Next SB/BB: 10/20)", 10},
         }) {
        EXPECT_EQ(TournamentBlinds::nextLine(c.smallBlind), c.preview) << c.smallBlind;
        EXPECT_EQ(TournamentBlinds::nextSmallBlind(c.smallBlind), c.next) << c.smallBlind;
    }
    EXPECT_EQ(TournamentBlinds::currentLine(100, 200), "SB/BB: 100/200");
}

TEST(TournamentTable, StakesFollowTheBlindsHandAfterHand) {
    Random random(1);
    PokerTable table(random, 5000);
    TournamentConfig config;
    config.minBet = 100;
    config.stackStart = 5000;
    TournamentTable tournament(config, table);
    // Opening the tournament copies its settings into the table's logic: minBet becomes the lower
    // stake, twice that the upper one, and stackStart the default chips.
    tournament.open();
    EXPECT_EQ(table.getLogic().minStake, 100);
    EXPECT_EQ(table.getLogic().maxStake, 200);
    EXPECT_EQ(table.getLogic().defaultChip, 5000);
    std::vector<std::int64_t> played;
    for (int hand = 0; hand < 3; ++hand) {
        tournament.riseBlinds();
        // Read after the rise, so the opening stake of 100 is not in the list: 100 goes to 200,
        // then 500, then 1000.
        played.push_back(table.getLogic().minStake);
    }
    EXPECT_EQ(played, (std::vector<std::int64_t>{200, 500, 1000}));
    EXPECT_EQ(table.getLogic().maxStake, 2000);
}

// Shared setup: three paid places, a small blind of 100 and 10000 chips each. Only the number of
// players varies between tests.
TournamentConfig configFor(int players) {
    TournamentConfig config;
    config.cityName = "Test City";
    config.players = players;
    config.minBet = 100;
    config.stackStart = 10000;
    config.rewards = {1000, 500, 200};
    return config;
}

TEST(TournamentSeating, SeatsUpToFiveAndKeepsTheRestInOtherMatches) {
    struct Case {
        int players;
        int seated;
        int elsewhere;
    };
    // With 10 entrants five sit at the player's table and the other five count as playing
    // elsewhere. With 3 or 5 nobody is left over.
    for (const Case& c : {Case{3, 3, 0}, Case{5, 5, 0}, Case{10, 5, 5}}) {
        Random random(4);
        TournamentSimulation simulation(random, configFor(c.players));
        const TournamentTable& tournament = simulation.getTournament();
        int elsewhere = 0;
        for (const auto& entrant : tournament.roster().entrants()) {
            EXPECT_EQ(entrant.money, 10000);
            elsewhere += tournament.IsOtherMatch(entrant) ? 1 : 0;
        }
        EXPECT_EQ(tournament.roster().size(), c.players);
        EXPECT_EQ(simulation.getTable().getSeatedCount(), c.seated) << c.players;
        EXPECT_EQ(elsewhere, c.elsewhere) << c.players;
        // Whatever the size of the field, the player must be among those seated.
        EXPECT_NE(simulation.getTable().getPlayerByID(TournamentSimulation::PLAYER_ID), nullptr);
    }
}

TEST(TournamentSeating, FreeSeatsGoToTheFirstWithChipsInJoinOrder) {
    Random random(2);
    PokerTable table(random, 10000);
    TournamentTable tournament(configFor(8), table);
    tournament.open();
    // Eight entrants join the roster in id order but only 1 to 4 take seats. Of the rest, 5, 7 and
    // 8 hold chips and 6 has none.
    for (int id = 1; id <= 8; ++id)
        tournament.roster().add({id, nameOf(id), 1, id == 6 ? 0 : 10000});
    for (int id = 1; id <= 4; ++id)
        table.joinPlayer(id, nameOf(id), 10000, id - 1, id == 1);

    EXPECT_EQ(tournament.seatsToOffer(0), 1);
    EXPECT_EQ(tournament.seatsToOffer(3), 3);
    // 5 is first in line; 6 has no chips and is passed over.
    ASSERT_NE(tournament.nextToSeat(4), nullptr);
    EXPECT_EQ(tournament.nextToSeat(4)->id, 5);
    // Once 5 is seated he is no longer a candidate, so with 6 still broke the next in line is 7.
    table.joinPlayer(5, "P5", 10000, 4, false);
    EXPECT_EQ(tournament.nextToSeat(4)->id, 7);
    // A full hand takes nobody more.
    EXPECT_EQ(tournament.nextToSeat(PokerTable::NUM_OF_SLOT), nullptr);
}

// Roster fixture: ids 1..n with the given chips, all playing elsewhere.
TournamentRoster rosterWith(const std::vector<std::int64_t>& chips) {
    TournamentRoster roster;
    for (std::size_t i = 0; i < chips.size(); ++i)
        roster.add({static_cast<int>(i) + 1, nameOf(static_cast<int>(i) + 1), 1, chips[i]});
    return roster;
}

std::vector<int> rankedIds(const TournamentRoster& roster) {
    std::vector<int> ids;
    for (const auto& entrant : roster.standings())
        ids.push_back(entrant.id);
    return ids;
}

// Places are settled in three steps. Those still in come first by chips, 6 with 800 and 4 with
// 700. Those out follow, latest hand first, which puts 1 ahead of 2 and 3. Within one hand the
// chips held at its start decide, so 2 with 900 beats 3 with 300.
TEST(TournamentRanks, ChipsFirstThenTheLaterOutThenChipsAtTheLastHandStart) {
    TournamentRoster roster = rosterWith({500, 900, 300, 700, 100, 800});
    // Each call starts a new hand's group. Without the calls in between, these knock-outs would
    // count as simultaneous and be ordered by chips alone.
    roster.beginHandEnd();
    EXPECT_TRUE(roster.eliminate(5, 100));  // out first
    roster.beginHandEnd();
    // Out together: 2 had more at the hand's start than 3.
    roster.eliminate(3, 300);
    roster.eliminate(2, 900);
    roster.beginHandEnd();
    roster.eliminate(1, 500);  // out last, with fewer chips than 2 or 3 ever had
    EXPECT_EQ(rankedIds(roster), (std::vector<int>{6, 4, 1, 2, 3, 5}));
    // Ranks count from zero, so the leader is 0 and the last of six is 5.
    EXPECT_EQ(roster.GetWinRank(6), 0);
    EXPECT_EQ(roster.GetWinRank(1), 2);
    EXPECT_EQ(roster.GetWinRank(5), 5);
    // Unknown ids rank past everyone.
    EXPECT_EQ(roster.GetWinRank(99), 6);
    // Eliminating an id the roster doesn't hold reports false, where a known entrant gave true.
    EXPECT_FALSE(roster.eliminate(99, 10));
}

// Ids 1 and 2 leave in the same hand with 500 chips each, so only the hand strength can part them.
// The stronger takes rank 1 and the weaker 2. With equal strength both get 2 and rank 1 stays
// empty; joining first gives no advantage.
TEST(TournamentRanks, OutTogetherWithEqualChipsTheHandDecidesAndEqualsShareTheLowerPlace) {
    struct Case {
        const char* what;
        int playerStrength;  // the player, id 1, joined first
        int botStrength;     // id 2
        int playerRank;
        int botRank;
    };
    const Case cases[] = {
        {"the bot's hand was stronger", 0, 1, 2, 1},
        {"the player's hand was stronger", 1, 0, 1, 2},
        {"equal hands share the lower place", 0, 0, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 3 still has chips; 4 went out a hand earlier.
        TournamentRoster roster = rosterWith({500, 500, 800, 100});
        // Entrant 4 goes out in a group of its own before the pair, which fixes it at rank 3 in
        // all three cases.
        roster.beginHandEnd();
        roster.eliminate(4, 100);
        roster.beginHandEnd();
        roster.eliminate(1, 500, c.playerStrength);
        roster.eliminate(2, 500, c.botStrength);
        EXPECT_EQ(roster.GetWinRank(3), 0);
        EXPECT_EQ(roster.GetWinRank(1), c.playerRank);
        EXPECT_EQ(roster.GetWinRank(2), c.botRank);
        EXPECT_EQ(roster.GetWinRank(4), 3);
    }
}

// Ten entrants, two of them out in one hand, leave eight still in, at ranks 0 to 7. Of the two, 3
// began the hand with 6000 and gets rank 8, while 2 began with 4000 and gets rank 9.
TEST(TournamentRanks, TheTableVerdictRanksEveryoneOutInOneHandAndNamesTheLastSeated) {
    Random random(3);
    PokerTable table(random, 10000);
    TournamentTable tournament(configFor(10), table);
    tournament.open();
    for (int id = 1; id <= 10; ++id)
        tournament.roster().add({id, nameOf(id), 1, 10000});
    for (int id = 1; id <= 3; ++id)
        table.joinPlayer(id, nameOf(id), 10000, id - 1, id == 1);
    // Seats 2 and 3 lose everything at one hand; 1 is the only one left seated while
    // seven others still play elsewhere.
    table.getPlayerByID(2)->chipBeforeMatch = 4000;
    table.getPlayerByID(2)->chip = 0;
    table.getPlayerByID(3)->chipBeforeMatch = 6000;
    table.getPlayerByID(3)->chip = 0;
    // The group is opened before the verdict is asked for, so both losses count as one hand.
    tournament.roster().beginHandEnd();
    const TournamentTable::Verdict verdict = tournament.OnCheckPlayerCanPlayIngame();
    ASSERT_EQ(verdict.out.size(), 2u);
    EXPECT_EQ(verdict.out[0].id, 2);
    EXPECT_EQ(verdict.out[0].rank, 9);
    EXPECT_EQ(verdict.out[1].id, 3);
    EXPECT_EQ(verdict.out[1].rank, 8);
    // A winner here means the last one with chips at this table, not of the whole tournament,
    // since seven others are still in.
    EXPECT_EQ(verdict.winnerId, 1);
    // Each id at the table was also added to the roster, so there is nobody the verdict can't
    // place.
    EXPECT_TRUE(verdict.unknown.empty());
}

// Two of five go out with equal chips, so the remaining three hold ranks 0 to 2 and the pair
// competes for 3 and 4. The seeds vary the cards, and the expected ranks follow whatever the table
// itself says about the two hands.
TEST(TournamentRanks, TheVerdictRanksPlayersOutWithEqualChipsByTheirCards) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed);
        PokerTable table(random, 10000);
        TournamentTable tournament(configFor(5), table);
        tournament.open();
        for (int id = 1; id <= 5; ++id)
            tournament.roster().add({id, nameOf(id), 1, 10000});
        for (int id = 1; id <= 3; ++id)
            table.joinPlayer(id, nameOf(id), 10000, id - 1, id == 1);
        // The deal gives the players the cards that are compared below, so it has to come before
        // the verdict.
        ASSERT_TRUE(table.startHand(false));
        // Set after the deal, so the chips are equal whatever starting the hand did to them, and
        // only the cards can separate the two.
        for (int id : {1, 2}) {
            table.getPlayerByID(id)->chipBeforeMatch = 10000;
            table.getPlayerByID(id)->chip = 0;
        }
        tournament.roster().beginHandEnd();
        const TournamentTable::Verdict verdict = tournament.OnCheckPlayerCanPlayIngame();
        ASSERT_EQ(verdict.out.size(), 2u);
        // Looked up by id, so the test doesn't depend on the order in which the verdict lists
        // those who went out.
        const int rankOfPlayer = verdict.out[0].id == 1 ? verdict.out[0].rank : verdict.out[1].rank;
        const int rankOfBot = verdict.out[0].id == 2 ? verdict.out[0].rank : verdict.out[1].rank;
        // The result is read from the side of the first id: WIN means 1 holds the better hand and
        // takes rank 3. On a DRAW both share the lower place, 4.
        switch (table.compareHands(1, 2)) {
            case PokerCardSuit::PokerSuitCompareType::WIN:
                EXPECT_EQ(rankOfPlayer, 3);
                EXPECT_EQ(rankOfBot, 4);
                break;
            case PokerCardSuit::PokerSuitCompareType::LOSS:
                EXPECT_EQ(rankOfPlayer, 4);
                EXPECT_EQ(rankOfBot, 3);
                break;
            case PokerCardSuit::PokerSuitCompareType::DRAW:
                EXPECT_EQ(rankOfPlayer, 4);
                EXPECT_EQ(rankOfBot, 4);
                break;
        }
    }
}

TEST(TournamentOtherMatches, MoveChipsBetweenPlayersElsewhereAndKnockOutAtZero) {
    // Every draw of a member picks member 2, and every result is a win of ten big blinds.
    struct Draws : RandomSource {
        // An upper bound of 10 is the draw for the result and gives 1. Other ranges give their
        // second value: 0 to 3 yields index 1, which is member 2. A range with one value yields
        // that value.
        int range(int a, int b) override { return b == 10 ? 1 : (a + 1 < b ? a + 1 : a); }
        float rangeFloat(float, float b) override { return b; }
    } draws;
    TournamentRoster roster = rosterWith({1000, 1500, 800});
    roster.beginHandEnd();
    // With nobody seated at the player's table, all members take part in the matches elsewhere.
    const auto nobodySeated = [](int) { return false; };
    // The swing is ten big blinds of 20, so 200. Member 2 loses it twice: 1500 to 1300 to 1100.
    roster.FakeTournamentOtherMatch(draws, 10, 20, nobodySeated);
    // 1 takes 200 from 2; 2 meets himself, which changes nothing; 3 takes 200 from 2.
    EXPECT_EQ(roster.find(1)->money, 1200);
    EXPECT_EQ(roster.find(2)->money, 1100);
    EXPECT_EQ(roster.find(3)->money, 1000);

    // Member 2 has only 150 to lose against 200. His chips stop at 0 instead of going to -50 and
    // he is out at once, while member 1 is credited the full 200.
    TournamentRoster thin = rosterWith({1000, 150});
    thin.beginHandEnd();
    thin.FakeTournamentOtherMatch(draws, 10, 20, nobodySeated);
    EXPECT_EQ(thin.find(2)->money, 0);
    EXPECT_TRUE(thin.find(2)->eliminated());
    EXPECT_EQ(thin.find(1)->money, 1200);
    EXPECT_EQ(thin.GetWinRank(2), 1);
}

// Five rewards cover ranks 0 to 4. Rank 5 is the first past the end, and it pays 0 just as a
// negative rank does. A listed reward of -5 also pays 0, so a prize can't take coins away.
TEST(TournamentPrize, PaysByRankWithinTheListOnly) {
    TournamentConfig config;
    config.rewards = {100000, 50000, 20000, 0, -5};
    struct Case {
        int rank;
        std::int64_t prize;
    };
    for (const Case& c : {Case{0, 100000}, Case{2, 20000}, Case{3, 0}, Case{4, 0}, Case{5, 0},
                          Case{9, 0}, Case{-1, 0}})
        EXPECT_EQ(config.prizeFor(c.rank), c.prize) << c.rank;
}

TEST(TournamentSimulation, PlaysToThePlayersFinalRankTheSameWayForASeed) {
    // Three players fit at one table; ten also bring in the matches elsewhere and the filling of
    // free seats.
    for (int players : {3, 10}) {
        Random random(11);
        TournamentSimulation simulation(random, configFor(players));
        const TournamentSimulation::Summary summary = simulation.run();
        ASSERT_FALSE(summary.unfinished);
        EXPECT_GT(summary.hands, 0);
        // Checked with ASSERT because the next line indexes the standings by rank.
        ASSERT_EQ(static_cast<int>(summary.standings.size()), players);
        EXPECT_EQ(summary.standings[static_cast<std::size_t>(summary.rank)].id,
                  TournamentSimulation::PLAYER_ID);
        EXPECT_EQ(summary.prize, configFor(players).prizeFor(summary.rank));
        for (std::size_t i = 1; i < summary.standings.size(); ++i) {
            // While the entrant above is still in, the one below must be out or hold no more
            // chips. Pairs that begin with someone already out are skipped, as chips don't order
            // those.
            if (!summary.standings[i - 1].eliminated()) {
                EXPECT_TRUE(summary.standings[i].eliminated() ||
                            summary.standings[i - 1].money >= summary.standings[i].money);
            }
        }

        // The first generator has moved on during the run, so the replay needs a fresh one with
        // the same seed.
        Random again(11);
        const auto replay = TournamentSimulation(again, configFor(players)).run();
        EXPECT_EQ(replay.hands, summary.hands);
        EXPECT_EQ(replay.rank, summary.rank);
    }
}

}  // namespace
