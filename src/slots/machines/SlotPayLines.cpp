/*
 * Turns the line file into views over the reel window: Build destroys the views of the last call,
 * has NumberHeights spread the line numbers down both edges, then calls MakeLine for the lines
 * whose rows are in range. MakeLine draws the path through the cell centres and puts a number
 * plate at both ends. Heights and colours go by the line's index in the file, so a line that is
 * left out does not shift the colours of the others. made_ holds the views so that the next Build
 * can remove them.
 */
#include "slots/machines/SlotPayLines.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "platform/core/Binder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slots/machines/SlotLineShape.h"

namespace {
// Twenty colours that stay apart from each other and from the symbols' plates.
constexpr std::array<const char*, SlotPayLines::kPaletteSize> kPalette = {
    "#ff3b30", "#34c759", "#2f8cff", "#ffcc00", "#bf5af2", "#ff9500", "#5ac8fa",
    "#ff2d78", "#a8e635", "#ffb3c7", "#00d1c1", "#8e7dff", "#ff7a59", "#7cf0a0",
    "#4760ff", "#fff07a", "#e040fb", "#3dd6f5", "#d4a373", "#e8eef5"};

bool rowInRange(int row) {
    return row >= 1 && row <= 3;
}

bool rowsInRange(const LineInfo& info) {
    for (int row : info.rows()) {
        if (!rowInRange(row))
            return false;
    }
    return true;
}
}  // namespace

void SlotPayLines::bind(Binder& binder) {
    binder.value("reelSpacing", reelSpacing);
    binder.value("rowSpacing", rowSpacing);
    binder.value("edgeX", edgeX);
    binder.value("thickness", thickness);
}

Color SlotPayLines::LineColour(int index) {
    // C++ gives a negative remainder for a negative index, so the size is added and the remainder
    // taken again: -1 becomes 19, and 20 becomes 0.
    int slot = ((index % kPaletteSize) + kPaletteSize) % kPaletteSize;
    return Color::parse(kPalette[static_cast<size_t>(slot)]).value_or(Color{});
}

Vec2 SlotPayLines::CellCentre(int reel, int row) const {
    // Reel 2 on row 2 is the origin, and y falls as the row grows: with the default spacing, reel
    // 0 on row 1 is at (-312, 130).
    return {(static_cast<float>(reel) - 2.0f) * reelSpacing,
            (2.0f - static_cast<float>(row)) * rowSpacing};
}

std::vector<float> SlotPayLines::NumberHeights(const Line& lines, bool leftEdge) const {
    // One column of numbers down each edge of the window, ordered by the row the line
    // leaves the edge on, then by the row it heads for, so the lines hardly cross there.
    std::vector<size_t> order;
    for (size_t i = 0; i < lines.lines.size(); ++i) {
        if (rowsInRange(lines.lines[i]))
            order.push_back(i);
    }
    auto key = [&](size_t i) {
        std::array<int, 5> rows = lines.lines[i].rows();
        return leftEdge ? std::pair(rows[0], rows[1]) : std::pair(rows[4], rows[3]);
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return key(a) < key(b); });
    // Indexed like lines.lines, not like order; lines left out keep 0, which Build does not use.
    std::vector<float> heights(lines.lines.size(), 0);
    float column = 3 * rowSpacing;
    // Shares the height of three rows equally and puts a number in the middle of its share: 20
    // lines at the default row spacing give steps of 19.5, from 185.25 down to -185.25. With no
    // line to place the step is 0, which avoids a division by zero.
    float step = order.empty() ? 0 : column / static_cast<float>(order.size());
    for (size_t k = 0; k < order.size(); ++k)
        heights[order[k]] = column * 0.5f - (static_cast<float>(k) + 0.5f) * step;
    return heights;
}

void SlotPayLines::MakeNumber(View& parent, int id, Vec2 at, Color colour) {
    View* badge = parent.createChild("Number");
    badge->setLocalPosition(at);
    badge->setSize({24, 20});
    auto* plate = badge->addComponent<Image>();
    plate->setColor(colour);
    RoundedRectStyle shape;
    shape.fill = colour;
    shape.radius = 8;
    shape.borderWidth = 1.5f;
    shape.borderColor = Color{20, 12, 4, 230};
    plate->setShape(shape);
    plate->setRaycastTarget(false);
    View* label = badge->createChild("Label");
    label->setSize({24, 20});
    auto* text = label->addComponent<Text>();
    text->setFontSize(13);
    text->setBold(true);
    text->setColor(Color{20, 12, 4, 255});
    text->setText(std::to_string(id));
}

ISlotLine* SlotPayLines::MakeLine(const LineInfo& info, int index, float leftY, float rightY) {
    View* line = view().createChild("Line" + std::to_string(info.PayLineType));
    line->setFillParent(true);
    made_.emplace_back(line);
    View* drawing = line->createChild("Drawing");
    drawing->setFillParent(true);
    Color colour = LineColour(index);
    auto* shape = drawing->addComponent<SlotLineShape>();
    shape->color = colour;
    shape->thickness = thickness;
    // The path has seven points: the left edge at its number's height, the five cell centres, and
    // the right edge, so the line meets both plates.
    shape->points.push_back({-edgeX, leftY});
    std::array<int, 5> rows = info.rows();
    for (int reel = 0; reel < 5; ++reel)
        shape->points.push_back(CellCentre(reel, rows[static_cast<size_t>(reel)]));
    shape->points.push_back({edgeX, rightY});
    MakeNumber(*drawing, info.PayLineType, {-edgeX, leftY}, colour);
    MakeNumber(*drawing, info.PayLineType, {edgeX, rightY}, colour);
    auto* payline = line->addComponent<ISlotLine>();
    payline->id = info.PayLineType;
    payline->panel = drawing;
    payline->OnClear();
    return payline;
}

std::vector<Ref<ISlotLine>> SlotPayLines::Build(const Line& lines) {
    for (auto& old : made_) {
        // The reference is tested because the view may already have been destroyed elsewhere.
        if (old)
            old->destroy();
    }
    made_.clear();
    std::vector<float> left = NumberHeights(lines, true);
    std::vector<float> right = NumberHeights(lines, false);
    std::vector<Ref<ISlotLine>> built;
    for (size_t i = 0; i < lines.lines.size(); ++i) {
        if (!rowsInRange(lines.lines[i]))
            continue;
        built.emplace_back(MakeLine(lines.lines[i], static_cast<int>(i), left[i], right[i]));
    }
    return built;
}
