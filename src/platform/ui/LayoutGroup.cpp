/*
 * Positions a view's active children in coordinates whose origin is the view's centre and whose y
 * axis points up. arrange picks the list or grid path, and both measure first, resize the view if
 * fitContent is set, then place the children. That order matters, because positions are counted
 * from the box edges and the resize moves those edges. Nothing is kept between calls, so a changed
 * setting or child shows up at the next pass.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/BindChoice.h"
#include "platform/core/Binder.h"
#include "platform/core/View.h"

namespace {

// Inactive children are left out entirely, so they take up neither a cell nor spacing.
std::vector<View*> activeChildren(const View& view) {
    std::vector<View*> children;
    for (const auto& child : view.children()) {
        if (child->activeSelf())
            children.push_back(child.get());
    }
    return children;
}

}  // namespace

void LayoutGroup::bind(Binder& binder) {
    bindChoice(binder, "direction", direction_,
               {{"vertical", Direction::Vertical},
                {"horizontal", Direction::Horizontal},
                {"grid", Direction::Grid}});
    binder.value("spacing", spacing_);
    binder.value("padding", padding_);
    binder.value("cellSize", cellSize_);
    binder.value("columns", columns_);
    binder.value("fitContent", fitContent_);
}

void LayoutGroup::arrange() {
    if (direction_ == Direction::Grid)
        arrangeGrid();
    else
        arrangeList(direction_ == Direction::Vertical);
}

void LayoutGroup::arrangeList(bool vertical) {
    auto children = activeChildren(view());
    // Padding counts at both ends and spacing only between children: three children of 40 with
    // padding 10 and spacing 8 need 20 + 120 + 16 = 156.
    float length = 2 * padding_;
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 size = children[i]->size();
        length += (vertical ? size.y : size.x) + (i > 0 ? spacing_ : 0);
    }
    if (fitContent_) {
        Vec2 size = view().size();
        view().setSize(vertical ? Vec2{size.x, length} : Vec2{length, size.y});
    }
    Vec2 box = view().size();
    // Walk from the top edge down, or from the left edge right.
    float cursor = vertical ? box.y / 2 - padding_ : -box.x / 2 + padding_;
    for (View* child : children) {
        Vec2 size = child->size();
        if (vertical) {
            // The position is the child's centre. In a box 100 high without padding, a child of 40
            // lands at 50 - 20 = 30, and with spacing 8 the next one starts at 2.
            child->setLocalPosition({0, cursor - size.y / 2});
            cursor -= size.y + spacing_;
        } else {
            child->setLocalPosition({cursor + size.x / 2, 0});
            cursor += size.x + spacing_;
        }
    }
}

void LayoutGroup::arrangeGrid() {
    auto children = activeChildren(view());
    Vec2 box = view().size();
    int columns = columns_;
    if (columns <= 0) {
        // One spacing is added because n columns have only n - 1 gaps: width 320, cell 100 and
        // spacing 8 give 328 / 108, so 3 columns.
        float usable = box.x - 2 * padding_ + spacing_;
        // Limited as a float first: a huge box or a tiny cell from a file must not
        // convert out of the int range.
        constexpr float kMostColumns = 1 << 20;
        const float fitting = std::floor(usable / (cellSize_.x + spacing_));
        // At least one column is kept, even for a box narrower than a cell, since the count is a
        // divisor below.
        columns = fitting >= 1 ? static_cast<int>(std::min(fitting, kMostColumns)) : 1;
    }
    // Rounds up, so 7 children in 3 columns take (7 + 2) / 3 = 3 rows, and no children take 0.
    int rows = static_cast<int>((children.size() + static_cast<size_t>(columns) - 1) /
                                static_cast<size_t>(columns));
    if (fitContent_) {
        float width = 2 * padding_ + columns * cellSize_.x + (columns - 1) * spacing_;
        // The max keeps an empty grid from subtracting a spacing for a row it lacks.
        float height = 2 * padding_ + rows * cellSize_.y + std::max(0, rows - 1) * spacing_;
        view().setSize({width, std::max(height, 2 * padding_)});
        box = view().size();
    }
    for (size_t i = 0; i < children.size(); ++i) {
        int column = static_cast<int>(i) % columns;
        int row = static_cast<int>(i) / columns;
        children[i]->setSize(cellSize_);
        children[i]->setLocalPosition(
            {-box.x / 2 + padding_ + column * (cellSize_.x + spacing_) + cellSize_.x / 2,
             box.y / 2 - padding_ - row * (cellSize_.y + spacing_) - cellSize_.y / 2});
    }
}
