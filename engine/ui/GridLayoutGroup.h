#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from the upper
// left, with a flexible or fixed column or row count.
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
public:
    QV_CLONABLE(GridLayoutGroup)
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    bool startAxisVertical = false;  // false: fill rows first
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override { place(0); }
    void setLayoutVertical() override { place(1); }

private:
    void gridSize(int& cols, int& rows) const;
    void place(int axis);
};

} // namespace engine
