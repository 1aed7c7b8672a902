/*
 * Keeps the results of past games and lays them out as a grid of beads, filled down each column
 * and then to the right. Add records a game, drops the oldest beyond kMostGames and redraws;
 * Refresh picks the window that fits and places one bead per game, reusing the views in beads_ and
 * making new ones only when short.
 */
#include "baccarat/table/BaccaratRoad.h"

#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr Color kPlayerColor{38, 110, 214, 255};
constexpr Color kBankerColor{205, 46, 46, 255};
constexpr Color kTieColor{34, 160, 84, 255};

void setActive(View& bead, const char* child, bool active) {
    if (View* mark = bead.find(child))
        mark->setActive(active);
}

}  // namespace

void BaccaratRoad::bind(Binder& binder) {
    binder.value("beadTemplate", beadTemplate);
    binder.view("panelBeads", panelBeads);
    binder.value("rows", rows);
    binder.value("columns", columns);
    binder.value("spacing", spacing);
}

// The static list is shared by all roads and lasts as long as the program, so results survive
// leaving the table and coming back.
std::deque<BaccaratRoad::Bead>& BaccaratRoad::history() {
    static std::deque<Bead> games;
    return games;
}

void BaccaratRoad::Add(const BaccaratRound& round) {
    auto& games = history();
    games.push_back({round.result(), round.playerPair, round.bankerPair});
    while (games.size() > kMostGames)
        games.pop_front();
    Refresh();
}

void BaccaratRoad::Refresh() {
    if (!panelBeads || rows <= 0 || columns <= 0)
        return;
    const auto& games = history();
    // The board scrolls by whole columns once it is full.
    const size_t capacity = static_cast<size_t>(rows * columns);
    size_t first = 0;
    if (games.size() > capacity) {
        // Rounds up, so a whole column is skipped even for one game too many. With 6 rows and 10
        // columns, 61 games give (61 - 60 + 5) / 6 = 1: the first 6 are skipped and 55 beads leave
        // 5 free cells.
        const size_t extraColumns =
            (games.size() - capacity + static_cast<size_t>(rows) - 1) / static_cast<size_t>(rows);
        first = extraColumns * static_cast<size_t>(rows);
    }
    for (size_t i = first; i < games.size(); ++i) {
        const size_t cell = i - first;
        while (beads_.size() <= cell) {
            View* made = Engine::current().resources().instantiate(beadTemplate, *panelBeads);
            if (!made)
                return;
            beads_.emplace_back(made);
        }
        View* bead = beads_[cell].get();
        if (!bead)
            continue;
        const float column = static_cast<float>(cell / static_cast<size_t>(rows));
        const float row = static_cast<float>(cell % static_cast<size_t>(rows));
        // The grid is centred on the panel's origin. With 6 rows, 10 columns and spacing 20, cell
        // 13 is column 2, row 1, at x = -90 + 40 = -50 and y = 50 - 20 = 30.
        const float left = -spacing * static_cast<float>(columns - 1) / 2;
        const float top = spacing * static_cast<float>(rows - 1) / 2;
        bead->setLocalPosition({left + column * spacing, top - row * spacing});
        bead->setActive(true);
        showBead(*bead, games[i]);
    }
    // Beads made for a fuller board are hidden, not destroyed; scrolling by a column can free
    // several cells at once.
    for (size_t cell = games.size() - first; cell < beads_.size(); ++cell) {
        if (beads_[cell])
            beads_[cell]->setActive(false);
    }
}

void BaccaratRoad::showBead(View& bead, const Bead& result) const {
    using Compare = BaccaratLogic::BaccaratCompareType;
    const char* letter = result.winner == Compare::WIN    ? "P"
                         : result.winner == Compare::LOSS ? "B"
                                                          : "T";
    const Color color = result.winner == Compare::WIN    ? kPlayerColor
                        : result.winner == Compare::LOSS ? kBankerColor
                                                         : kTieColor;
    if (auto* image = bead.getComponent<Image>())
        image->setColor(color);
    if (View* label = bead.find("Letter")) {
        if (auto* text = label->getComponent<Text>())
            text->setText(letter);
    }
    setActive(bead, "PlayerPair", result.playerPair);
    setActive(bead, "BankerPair", result.bankerPair);
}
