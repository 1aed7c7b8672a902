/*
 * Keeps one list of participants and derives every rank from it. At a hand end the simulated
 * results of the other tables and the eliminations at this table both stamp players through
 * markOut, with the current hand-end number and the chips they had before. ranksBefore reads those
 * stamps, standings sorts by it, and GetWinRank turns the sorted order into a place. The hand end
 * has to be begun before its eliminations are recorded, or they count towards the previous one.
 */
#include "poker/rules/TournamentRoster.h"

#include <algorithm>

bool TournamentRoster::add(const Entrant& entrant) {
    // Ids stay unique because of this check; find and GetWinRank stop at the first match and would
    // miss a second entry.
    if (find(entrant.id))
        return false;
    list.push_back(entrant);
    return true;
}

TournamentRoster::Entrant* TournamentRoster::find(int id) {
    auto found =
        std::find_if(list.begin(), list.end(), [id](const Entrant& e) { return e.id == id; });
    return found == list.end() ? nullptr : &*found;
}

const TournamentRoster::Entrant* TournamentRoster::find(int id) const {
    // Dropping const is harmless here, because the other find reads the list without changing it.
    return const_cast<TournamentRoster*>(this)->find(id);
}

void TournamentRoster::clear() {
    list.clear();
    handEnds = 0;
}

bool TournamentRoster::IsOtherMatch(const Entrant& entrant, const IsSeated& isSeated) {
    return entrant.money > 0 && !isSeated(entrant.id);
}

const TournamentRoster::Entrant* TournamentRoster::GetOtherUserInTournament(
    const IsSeated& isSeated) const {
    for (const Entrant& entrant : list) {
        if (IsOtherMatch(entrant, isSeated))
            return &entrant;
    }
    return nullptr;
}

// Multiplies a stake between the two blinds by a factor from 1 to 10, and an odd draw makes it a
// win. With blinds 100/200, a stake of 150 and a factor of 4 give 600 or -600, and the result
// stays within 2000 either way. The fraction is cut off by the cast.
std::int64_t TournamentRoster::GetFakeWinMoney(RandomSource& random, std::int64_t smallBlind,
                                               std::int64_t bigBlind) {
    const float m = random.rangeFloat(static_cast<float>(smallBlind), static_cast<float>(bigBlind));
    const float r = random.rangeFloat(1, 10);
    const bool wins = random.range(0, 10) % 2 == 1;
    const double amount = static_cast<double>(m) * static_cast<double>(r);
    return static_cast<std::int64_t>(wins ? amount : -amount);
}

void TournamentRoster::FakeTournamentOtherMatch(RandomSource& random, std::int64_t smallBlind,
                                                std::int64_t bigBlind, const IsSeated& isSeated) {
    const bool anyone = std::any_of(list.begin(), list.end(),
                                    [&](const Entrant& e) { return IsOtherMatch(e, isSeated); });
    // With nobody playing elsewhere this returns before a number is drawn from random.
    if (!anyone)
        return;
    const int count = size();
    for (int i = 0; i < count; ++i) {
        Entrant& member = list[static_cast<std::size_t>(i)];
        // Tested again for each member, since someone earlier in this pass may have taken his last
        // chips.
        if (!IsOtherMatch(member, isSeated))
            continue;
        Entrant* other = nullptr;
        // The member himself is in another match, so the draw always ends.
        do {
            // Using the draw as an index relies on range leaving out its upper bound. Members who
            // are seated or out of chips are drawn again.
            other = &list[static_cast<std::size_t>(random.range(0, count))];
        } while (!IsOtherMatch(*other, isSeated));
        if (other == &member)
            continue;
        const std::int64_t x = GetFakeWinMoney(random, smallBlind, bigBlind);
        // AddMoney overwrites the balances, and markOut needs the amounts from before this meeting
        // to rank those who drop out.
        const std::int64_t memberBefore = member.money;
        const std::int64_t otherBefore = other->money;
        member.AddMoney(x);
        other->AddMoney(-x);
        if (member.money == 0)
            markOut(member, memberBefore);
        if (other->money == 0)
            markOut(*other, otherBefore);
    }
}

void TournamentRoster::markOut(Entrant& entrant, std::int64_t chipsBefore) {
    entrant.money = 0;
    // The first elimination stands: a repeated call changes neither the hand end nor the chips
    // that rank him.
    if (entrant.eliminated())
        return;
    // eliminated() tests for a number above 0, so someone out before any hand end was begun is
    // stamped 1.
    entrant.outAtHandEnd = std::max(handEnds, 1);
    entrant.chipsBeforeOut = chipsBefore;
}

bool TournamentRoster::eliminate(int id, std::int64_t chipsAtHandStart, int showdownStrength) {
    Entrant* entrant = find(id);
    if (!entrant)
        return false;
    markOut(*entrant, chipsAtHandStart);
    entrant->showdownStrength = showdownStrength;
    return true;
}

// Changes the chips alone; an elimination mark stays, and an unknown id is ignored.
void TournamentRoster::setMoney(int id, std::int64_t money) {
    if (Entrant* entrant = find(id))
        entrant->money = money;
}

// The order of the tests is the order of importance: someone out at hand end 5 ranks above someone
// out at hand end 3, whatever chips either had. Full equals compare false both ways, which the
// sort requires and sharePlace uses.
bool TournamentRoster::ranksBefore(const Entrant& a, const Entrant& b) {
    if (a.eliminated() != b.eliminated())
        return !a.eliminated();
    if (!a.eliminated())
        return a.money > b.money;
    if (a.outAtHandEnd != b.outAtHandEnd)
        return a.outAtHandEnd > b.outAtHandEnd;
    if (a.chipsBeforeOut != b.chipsBeforeOut)
        return a.chipsBeforeOut > b.chipsBeforeOut;
    return a.showdownStrength > b.showdownStrength;
}

bool TournamentRoster::sharePlace(const Entrant& a, const Entrant& b) {
    return a.eliminated() && b.eliminated() && !ranksBefore(a, b) && !ranksBefore(b, a);
}

std::vector<TournamentRoster::Entrant> TournamentRoster::standings() const {
    std::vector<Entrant> sorted = list;
    // A stable sort keeps equals in join order, so repeated calls give the same list.
    std::stable_sort(sorted.begin(), sorted.end(), ranksBefore);
    return sorted;
}

// If one player has chips and two went out as equals, the sorted indexes are 0, 1 and 2, and both
// of the equals get rank 2. Players who still have chips never share a place, even with equal
// amounts.
int TournamentRoster::GetWinRank(int id) const {
    const std::vector<Entrant> sorted = standings();
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (sorted[i].id != id)
            continue;
        // Equals share the lower place: nobody is ahead by the order they joined in.
        std::size_t last = i;
        while (last + 1 < sorted.size() && sharePlace(sorted[i], sorted[last + 1]))
            ++last;
        return static_cast<int>(last);
    }
    return size();
}
