#include "odds/OddsEnumerator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "odds/SevenCardTable.h"

namespace PokerOdds {

namespace {

constexpr int kRanks = 13;
constexpr int kTypes = 9;
constexpr uint64_t kAllCards = (uint64_t{1} << 52) - 1;
constexpr int kFlushType = 5;
constexpr int kStraightFlushType = 8;

// The rank sets of the ten straights, the wheel (ace to five) last.
constexpr std::array<uint32_t, 10> kRuns = {0x1F00, 0x0F80, 0x07C0, 0x03E0, 0x01F0,
                                            0x00F8, 0x007C, 0x003E, 0x001F, 0x100F};

constexpr std::array<uint32_t, kRanks> kWeights = [] {
    std::array<uint32_t, kRanks> weights{};
    for (int rank = 0; rank < kRanks; ++rank) {
        weights[rank] = SevenCardTable::rankWeight(rank);
    }
    return weights;
}();

uint32_t suitRanks(uint64_t cards, int suit) {
    return (cards >> (13 * suit)) & 0x1FFF;
}

// Opponent hands of one completed board, counted in eleven buckets: 0-8 the opponent wins
// with that hand type, 9 a tie, 10 the player wins. A board has 990 opponent hands, so
// ten bits hold a bucket; six buckets share one word, five the other.
class OpponentTally {
  public:
    static constexpr int kTie = 9;
    static constexpr int kWin = 10;

    explicit OpponentTally(uint32_t ours) : ours(ours) {}

    void add(uint32_t count, uint32_t theirs) { addToBucket(bucketOf(theirs), count); }
    void addToBucket(int bucket, uint32_t count) {
        low += kLowStep[bucket] * count;
        high += kHighStep[bucket] * count;
    }
    void removeFromBucket(int bucket) {
        low -= kLowStep[bucket];
        high -= kHighStep[bucket];
    }
    // Written without branches: whether the opponent wins is a coin toss to the predictor.
    int bucketOf(uint32_t theirs) const {
        const int type = static_cast<int>(theirs >> 24);
        const int notWon = kWin - static_cast<int>(theirs == ours);
        return theirs > ours ? type : notWon;
    }
    uint64_t bucket(int index) const {
        return index < 6 ? (low >> (10 * index)) & 0x3FF : (high >> (10 * (index - 6))) & 0x3FF;
    }
    uint32_t oursValue() const { return ours; }

  private:
    static constexpr std::array<uint64_t, 11> kLowStep = {
        1, 1 << 10, 1 << 20, uint64_t{1} << 30, uint64_t{1} << 40, uint64_t{1} << 50, 0, 0,
        0, 0,       0};
    static constexpr std::array<uint64_t, 11> kHighStep = {
        0, 0, 0, 0, 0, 0, 1, 1 << 10, 1 << 20, uint64_t{1} << 30, uint64_t{1} << 40};

    uint32_t ours;
    uint64_t low = 0;
    uint64_t high = 0;
};

// The opponent hands without a flush on one completed board, by rank pair: their values
// and how many card pairs hold each. They depend on the board's ranks alone, so boards of
// the same ranks in other suits share them and only correct their few suited pairs. The
// tally against the player's last value, and each pair's bucket in it, are kept.
class RankPairHands {
  public:
    bool holds(uint32_t boardKey) const { return built && key == boardKey; }

    void build(const SevenCardTable& table, uint32_t boardKey,
               const std::array<uint32_t, kRanks>& available) {
        key = boardKey;
        built = true;
        int held = 0;
        for (int first = 0; first < kRanks; ++first) {
            const uint32_t a = available[first];
            if (a == 0) {
                continue;
            }
            const uint32_t withFirst = boardKey + kWeights[first];
            for (int second = first; second < kRanks; ++second) {
                const uint32_t b = available[second];
                const uint32_t pairs = first == second ? a * (a - 1) / 2 : a * b;
                if (pairs != 0) {
                    entries[held++] = {table.rankValue(withFirst + kWeights[second]), pairs,
                                       static_cast<uint8_t>(first * kRanks + second)};
                }
            }
        }
        size = held;
        tallied = false;
    }

    OpponentTally tally(uint32_t ours) {
        if (!tallied || lastTally.oursValue() != ours) {
            OpponentTally fresh(ours);
            for (int i = 0; i < size; ++i) {
                const int bucket = fresh.bucketOf(entries[i].value);
                pairBuckets[entries[i].pair] = static_cast<uint8_t>(bucket);
                fresh.addToBucket(bucket, entries[i].count);
            }
            lastTally = fresh;
            tallied = true;
        }
        return lastTally;
    }

    // The bucket, in the last tally, of ranks low < high held off suit; both must have
    // cards left.
    int pairBucket(int low, int high) const { return pairBuckets[low * kRanks + high]; }

  private:
    struct Entry {
        uint32_t value;
        uint32_t count;
        uint8_t pair;
    };

    uint32_t key = 0;
    bool built = false;
    bool tallied = false;
    int size = 0;
    std::array<Entry, kRanks*(kRanks + 1) / 2> entries{};
    std::array<uint8_t, kRanks * kRanks> pairBuckets{};
    OpponentTally lastTally{0};
};

// Completions sharing one key have the same outcomes; the first one found stands for all.
struct Group {
    uint64_t key = 0;
    uint64_t completion = 0;
    uint64_t size = 0;
    uint32_t stamp = 0;
};

// Open addressing over a reused array; a stamp per query spares clearing it.
class GroupTable {
  public:
    void start() {
        if (++stamp == 0) {
            for (Group& group : slots) {
                group.stamp = 0;
            }
            stamp = 1;
        }
        used.clear();
        if (slots.empty()) {
            slots.resize(4096);
        }
    }

    void add(uint64_t key, uint64_t completion) {
        const std::size_t mask = slots.size() - 1;
        std::size_t slot = home(key, mask);
        while (slots[slot].stamp == stamp) {
            if (slots[slot].key == key) {
                ++slots[slot].size;
                return;
            }
            slot = (slot + 1) & mask;
        }
        slots[slot] = Group{key, completion, 1, stamp};
        used.push_back(static_cast<uint32_t>(slot));
        if (used.size() * 2 > slots.size()) {
            grow();
        }
    }

    // Groups of the same completion ranks come one after the other.
    template <typename Visit>
    void forEachByRanks(Visit visit) {
        order.clear();
        for (uint32_t slot : used) {
            order.push_back(uint64_t{static_cast<uint32_t>(slots[slot].key)} << 32 | slot);
        }
        std::sort(order.begin(), order.end());
        for (uint64_t entry : order) {
            visit(slots[static_cast<uint32_t>(entry)]);
        }
    }

  private:
    static std::size_t home(uint64_t key, std::size_t mask) {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    }

    void grow() {
        std::vector<Group> old(slots.size() * 2);
        old.swap(slots);
        std::vector<uint32_t> oldUsed;
        oldUsed.swap(used);
        stamp = 1;
        const std::size_t mask = slots.size() - 1;
        for (uint32_t oldSlot : oldUsed) {
            std::size_t slot = home(old[oldSlot].key, mask);
            while (slots[slot].stamp == stamp) {
                slot = (slot + 1) & mask;
            }
            slots[slot] = old[oldSlot];
            slots[slot].stamp = stamp;
            used.push_back(static_cast<uint32_t>(slot));
        }
    }

    std::vector<Group> slots;
    std::vector<uint32_t> used;
    std::vector<uint64_t> order;  // rank key above, slot below
    uint32_t stamp = 0;
};

class Enumeration {
  public:
    Enumeration(uint64_t ours, uint64_t board, GroupTable& groups)
        : table(SevenCardTable::instance()), ours(ours), board(board), groups(groups) {
        for (uint64_t rest = board; rest != 0; rest &= rest - 1) {
            boardSuits += 1u << (4 * (std::countr_zero(rest) / 13));
        }
        // Suits holding the same ranks of ours and of the board are interchangeable.
        for (int suit = 0; suit < 4; ++suit) {
            suitClass[suit] = suit;
            for (int other = 0; other < suit; ++other) {
                if (suitRanks(ours, other) == suitRanks(ours, suit) &&
                    suitRanks(board, other) == suitRanks(board, suit)) {
                    suitClass[suit] = other;
                    break;
                }
            }
        }
        const uint64_t unseen = kAllCards & ~(ours | board);
        for (uint64_t rest = unseen; rest != 0; rest &= rest - 1) {
            unseenCards[unseenCount++] = static_cast<uint8_t>(std::countr_zero(rest));
        }
    }

    OddsCounts run() {
        const int missing = 5 - std::popcount(board);
        groups.start();
        switch (missing) {
            case 0:
                collect(0, 0, 0);
                break;
            case 1:
                walk<1>(0, 0, 0, 0);
                break;
            case 2:
                walk<2>(0, 0, 0, 0);
                break;
            case 3:
                walk<3>(0, 0, 0, 0);
                break;
            case 4:
                walk<4>(0, 0, 0, 0);
                break;
            default:
                walk<5>(0, 0, 0, 0);
                break;
        }
        OddsCounts counts;
        groups.forEachByRanks([&](const Group& group) { addGroup(group, counts); });
        return counts;
    }

  private:
    template <int Left>
    void walk(int from, uint64_t cards, uint32_t key, uint32_t suits) {
        for (int i = from; i <= unseenCount - Left; ++i) {
            const int card = unseenCards[i];
            const uint64_t next = cards | (uint64_t{1} << card);
            const uint32_t nextKey = key + kWeights[card % 13];
            const uint32_t nextSuits = suits + (1u << (4 * (card / 13)));
            if constexpr (Left == 1) {
                collect(next, nextKey, nextSuits);
            } else {
                walk<Left - 1>(i + 1, next, nextKey, nextSuits);
            }
        }
    }

    // A suit with three or more board cards is the only one in which anybody can still
    // make a flush; its nibble test flags counts of three and up.
    int flushSuit(uint32_t completionSuits) const {
        const uint32_t flagged = (boardSuits + completionSuits + 0x5555) & 0x8888;
        return flagged == 0 ? -1 : std::countr_zero(flagged) / 4;
    }

    void collect(uint64_t completion, uint32_t key, uint32_t suits) {
        const int suit = flushSuit(suits);
        uint64_t group = key;
        if (suit >= 0) {
            group |= uint64_t{1} << 63 | uint64_t(suitClass[suit]) << 48 |
                     uint64_t{suitRanks(completion, suit)} << 32;
        }
        groups.add(group, completion);
    }

    void addGroup(const Group& group, OddsCounts& counts) {
        const OpponentTally tally = opponents(board | group.completion);
        const int ours = static_cast<int>(tally.oursValue() >> 24);
        uint64_t hands = 0;
        for (int type = 0; type < kTypes; ++type) {
            const uint64_t lost = tally.bucket(type);
            counts.opponentHalves[type] += 2 * lost * group.size;
            hands += lost;
        }
        const uint64_t ties = tally.bucket(OpponentTally::kTie);
        const uint64_t wins = tally.bucket(OpponentTally::kWin);
        counts.playerHalves[ours] += (2 * wins + ties) * group.size;
        counts.opponentHalves[ours] += ties * group.size;
        counts.outcomes += (hands + ties + wins) * group.size;
    }

    // Every opponent pocket pair on the completed board.
    OpponentTally opponents(uint64_t full) {
        const uint64_t dead = ours | full;
        const uint32_t oursValue = table.evaluate(dead);
        uint32_t key = 0;
        std::array<uint32_t, 4> suitCounts{};
        for (uint64_t rest = full; rest != 0; rest &= rest - 1) {
            const int card = std::countr_zero(rest);
            key += kWeights[card % 13];
            ++suitCounts[card / 13];
        }
        int suit = -1;
        for (int s = 0; s < 4; ++s) {
            suit = suitCounts[s] >= 3 ? s : suit;
        }
        if (suit < 0) {
            return rankPairTally(key, dead, oursValue);
        }
        const uint32_t onBoard = suitRanks(full, suit);
        const uint32_t open = ~suitRanks(dead, suit) & 0x1FFF;
        const uint32_t boardFlushCards = suitCounts[suit];
        if (boardFlushCards == 3) {
            // Only two cards of the suit make a flush; they were counted by rank first.
            OpponentTally tally = rankPairTally(key, dead, oursValue);
            forEachPair(open, [&](int low, int high) {
                tally.removeFromBucket(rankPairs.pairBucket(low, high));
            });
            addTwoCardFlushes(onBoard, open, tally);
            return tally;
        }
        std::array<uint32_t, kRanks> available = unseenByRank(dead);
        uint32_t others = 0;
        for (int rank = 0; rank < kRanks; ++rank) {
            available[rank] -= (open >> rank) & 1;
            others += available[rank];
        }
        OpponentTally tally(oursValue);
        if (boardFlushCards == 4) {
            // Opponents without a card of the suit: by rank pair, from the other suits only.
            RankPairHands offSuit;
            offSuit.build(table, key, available);
            tally = offSuit.tally(oursValue);
        } else {
            tally.add(others * (others - 1) / 2, table.flushValue(onBoard));
        }
        for (uint32_t rest = open; rest != 0; rest &= rest - 1) {
            tally.add(others, table.flushValue(onBoard | (1u << std::countr_zero(rest))));
        }
        forEachPair(open, [&](int low, int high) {
            tally.add(1, table.flushValue(onBoard | (1u << low) | (1u << high)));
        });
        return tally;
    }

    // Boards of the same ranks come one after the other, so the rank pairs are read once
    // for all their suits.
    OpponentTally rankPairTally(uint32_t key, uint64_t dead, uint32_t oursValue) {
        if (!rankPairs.holds(key)) {
            rankPairs.build(table, key, unseenByRank(dead));
        }
        return rankPairs.tally(oursValue);
    }

    static std::array<uint32_t, kRanks> unseenByRank(uint64_t dead) {
        std::array<uint32_t, kRanks> unseen{};
        for (int rank = 0; rank < kRanks; ++rank) {
            uint32_t held = 0;
            for (int suit = 0; suit < 4; ++suit) {
                held += (dead >> (rank + 13 * suit)) & 1;
            }
            unseen[rank] = 4 - held;
        }
        return unseen;
    }

    // The opponents holding two more cards of a suit with three on the board. Below a
    // flush every one of them beats the player, by a flush or by a straight flush where
    // the two cards complete a run of five.
    void addTwoCardFlushes(uint32_t onBoard, uint32_t open, OpponentTally& tally) const {
        if (static_cast<int>(tally.oursValue() >> 24) >= kFlushType) {
            forEachPair(open, [&](int low, int high) {
                tally.add(1, table.flushValue(onBoard | (1u << low) | (1u << high)));
            });
            return;
        }
        uint32_t straightFlushes = 0;
        for (uint32_t run : kRuns) {
            straightFlushes += (onBoard & ~run) == 0 && (run & ~onBoard & ~open) == 0;
        }
        const uint32_t suited = std::popcount(open);
        tally.addToBucket(kStraightFlushType, straightFlushes);
        tally.addToBucket(kFlushType, suited * (suited - 1) / 2 - straightFlushes);
    }

    template <typename Visit>
    static void forEachPair(uint32_t ranks, Visit visit) {
        for (uint32_t rest = ranks; rest != 0; rest &= rest - 1) {
            const int low = std::countr_zero(rest);
            for (uint32_t above = rest & (rest - 1); above != 0; above &= above - 1) {
                visit(low, std::countr_zero(above));
            }
        }
    }

    const SevenCardTable& table;
    uint64_t ours;
    uint64_t board;
    GroupTable& groups;
    RankPairHands rankPairs;
    uint32_t boardSuits = 0;  // board cards per suit, four bits each
    std::array<int, 4> suitClass{};
    std::array<uint8_t, 52> unseenCards{};
    int unseenCount = 0;
};

uint64_t choose(int n, int k) {
    uint64_t result = 1;
    for (int i = 1; i <= k; ++i) {
        result = result * static_cast<uint64_t>(n - k + i) / static_cast<uint64_t>(i);
    }
    return result;
}

}  // namespace

OddsCounts OddsEnumerator::count(uint64_t ourcards, uint64_t board) {
    thread_local GroupTable groups;
    return Enumeration(ourcards, board, groups).run();
}

uint64_t OddsEnumerator::outcomeCount(int boardCards) {
    const int unseen = 52 - 2 - boardCards;
    return choose(unseen, 2) * choose(unseen - 2, 5 - boardCards);
}

}  // namespace PokerOdds
