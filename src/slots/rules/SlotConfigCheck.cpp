/*
 * Collects every problem in one pass instead of stopping at the first. Problems reads the reward
 * rows first, because the set of ids it gathers there is what checkReels tests the strips against;
 * checkLines needs only the line count. An empty list means that no check failed.
 */
#include "slots/rules/SlotConfigCheck.h"

#include <set>

namespace {

constexpr const char* kReelNames[Reel::REEL_COUNT] = {"Reel_A", "Reel_B", "Reel_C", "Reel_D",
                                                      "Reel_E"};

// Only appends to problems; paid must already hold the id of every reward row.
void checkReels(const Reel& reels, const std::set<int>& paid, std::vector<std::string>& problems) {
    for (int index = 0; index < Reel::REEL_COUNT; ++index) {
        const ReelInfo& strip = reels.at(index);
        if (static_cast<int>(strip.SymbolArray.size()) < ReelInfo::VISIBLE_ROWS)
            problems.push_back(std::string("reel: ") + kReelNames[index] + " has " +
                               std::to_string(strip.SymbolArray.size()) +
                               " symbols, fewer than the 3 a spin shows");
        // A set, so a symbol that fills ten places of a strip is reported once for that reel, and
        // in ascending order.
        std::set<int> unpaid;
        for (int symbol : strip.SymbolArray)
            if (!paid.contains(symbol))
                unpaid.insert(symbol);
        for (int symbol : unpaid)
            problems.push_back(std::string("reel: ") + kReelNames[index] + " holds symbol " +
                               std::to_string(symbol) + ", which has no row in reward");
    }
}

// The three id checks work together: with 20 charged lines, 20 entries, all within 1 to 20 and
// none repeated, must be exactly the ids 1 to 20.
void checkLines(const Line& lines, int chargedLines, std::vector<std::string>& problems) {
    if (static_cast<int>(lines.lines.size()) != chargedLines)
        problems.push_back("line: " + std::to_string(lines.lines.size()) +
                           " paylines, but the game plays " + std::to_string(chargedLines));
    std::set<int> ids;
    for (const LineInfo& line : lines.lines) {
        const std::string name = "line: payline " + std::to_string(line.PayLineType);
        if (line.PayLineType < 1 || line.PayLineType > chargedLines)
            problems.push_back(name + " is not an id from 1 to " + std::to_string(chargedLines));
        // insert reports false when the id was already there, so each repeat after the first adds
        // a problem.
        if (!ids.insert(line.PayLineType).second)
            problems.push_back(name + " is listed twice");
        const auto rows = line.rows();
        for (int reel = 0; reel < Reel::REEL_COUNT; ++reel)
            if (rows[reel] < 1 || rows[reel] > ReelInfo::VISIBLE_ROWS)
                problems.push_back(name + " crosses " + kReelNames[reel] + " at row " +
                                   std::to_string(rows[reel]) + ", not one of the rows 1 to 3");
    }
}

}  // namespace

std::vector<std::string> SlotConfigCheck::Problems(const Reel& reels, const Line& lines,
                                                   const SymbolReward& rewards, int chargedLines) {
    std::vector<std::string> problems;
    std::set<int> paid;
    for (const SymbolRewardInfo& reward : rewards.rewards) {
        const std::string name = "reward: symbol " + std::to_string(reward.id);
        if (reward.id < 1)
            problems.push_back(name + " is not a symbol id (they start at 1)");
        // An id below 1 still goes into paid, so a strip that holds it is not reported a second
        // time as having no reward row.
        if (!paid.insert(reward.id).second)
            problems.push_back(name + " has two rows");
        if (reward.two < 0 || reward.three < 0 || reward.four < 0 || reward.five < 0)
            problems.push_back(name + " has a negative pay");
    }
    checkReels(reels, paid, problems);
    checkLines(lines, chargedLines, problems);
    return problems;
}
