#pragma once

#include "platform/core/Component.h"
#include "platform/core/Geometry.h"

// Arranges the active children of its view every frame: a vertical list from the
// top, a horizontal row from the left, or a grid of fixed cells filled row by row
// from the top-left. Children keep their own sizes in lists (centred across the
// list); in a grid each child is sized to the cell. With fitContent the view grows
// or shrinks along the list (both ways for a grid) to hold its children, which is
// what a scroll view's content wants.
//
// File fields: "direction" ("vertical", "horizontal", "grid"), "spacing",
// "padding", "cellSize" ([w, h], grid), "columns" (grid; 0 fits as many as the
// width allows), "fitContent".
class LayoutGroup : public Component {
  public:
    enum class Direction { Vertical, Horizontal, Grid };

    void bind(Binder& binder) override;

    void setDirection(Direction direction) { direction_ = direction; }
    void setSpacing(float spacing) { spacing_ = spacing; }
    void setPadding(float padding) { padding_ = padding; }
    void setCellSize(Vec2 size) { cellSize_ = size; }
    void setColumns(int columns) { columns_ = columns; }
    void setFitContent(bool fit) { fitContent_ = fit; }

    // Places the children now (it also happens every frame).
    void arrange();

  protected:
    void onEnable() override { arrange(); }
    void update(float) override { arrange(); }

  private:
    void arrangeList(bool vertical);
    void arrangeGrid();

    Direction direction_ = Direction::Vertical;
    float spacing_ = 8;
    float padding_ = 0;
    Vec2 cellSize_{100, 100};
    int columns_ = 0;
    bool fitContent_ = false;
};
