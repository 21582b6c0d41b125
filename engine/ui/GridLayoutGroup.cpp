/*
 * Arranges children in equal cells. The two calculate methods report the size the grid needs,
 * gridSize() derives columns and rows from the constraint, and place() positions the children
 * along one axis per call.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <cmath>

namespace engine {

void GridLayoutGroup::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    int n = static_cast<int>(children().size());
    // Fixed rows round the columns up: 7 children in 3 rows need (7 + 3 - 1) / 3 = 3. Without a
    // constraint the preferred grid is near square, so 10 children prefer 4 columns.
    int minCols = 1, prefCols = 1;
    if (constraint == GridConstraint::FixedColumnCount) minCols = prefCols = std::max(constraintCount, 1);
    else if (constraint == GridConstraint::FixedRowCount) minCols = prefCols = (n + std::max(constraintCount, 1) - 1) / std::max(constraintCount, 1);
    else prefCols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    minCols = std::max(minCols, 1);
    prefCols = std::max(prefCols, 1);
    // The last column has no gap after it: three cells of 100 with spacing 10 take 110 * 3 - 10 =
    // 320.
    setLayoutInputForAxis(padding.horizontal() + (cellSize.x + spacing.x) * minCols - spacing.x,
                          padding.horizontal() + (cellSize.x + spacing.x) * prefCols - spacing.x, -1, 0);
}

void GridLayoutGroup::calculateLayoutInputVertical() {
    int cols = 1, rows = 1;
    // Without a constraint the row count depends on the current width, so the width must be
    // settled first.
    gridSize(cols, rows);
    float h = padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
    setLayoutInputForAxis(h, h, -1, 1);
}

void GridLayoutGroup::gridSize(int& cols, int& rows) const {
    int n = static_cast<int>(children().size());
    if (constraint == GridConstraint::FixedColumnCount) {
        cols = std::max(constraintCount, 1);
        rows = (n + cols - 1) / cols;
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = std::max(constraintCount, 1);
        cols = (n + rows - 1) / rows;
    } else {
        float w = rectTransform()->rect().width;
        // Adding one spacing makes up for the missing last gap: width 320 without padding gives
        // 330 / 110 = 3. The 0.001 keeps rounding from losing a column that just fits.
        cols = std::max(1, static_cast<int>(std::floor((w - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        rows = (n + cols - 1) / cols;
    }
    cols = std::max(cols, 1);
    rows = std::max(rows, 1);
}

void GridLayoutGroup::place(int axis) {
    int cols = 1, rows = 1;
    gridSize(cols, rows);
    const auto& ch = children();
    int n = static_cast<int>(ch.size());
    // Counts the columns and rows really filled, so that two children in a three-column grid are
    // aligned as a block of two.
    int usedCols = startAxisVertical ? (n + rows - 1) / std::max(rows, 1) : std::min(cols, n);
    int usedRows = startAxisVertical ? std::min(rows, n) : (n + cols - 1) / std::max(cols, 1);
    float reqW = usedCols * cellSize.x + std::max(usedCols - 1, 0) * spacing.x;
    float reqH = usedRows * cellSize.y + std::max(usedRows - 1, 0) * spacing.y;
    float sx = startOffset(0, reqW), sy = startOffset(1, reqH);
    for (int i = 0; i < n; ++i) {
        // With 3 columns, child 4 lands in column 1, row 1; filling vertically with 2 rows, it
        // lands in column 2, row 0.
        int cx = startAxisVertical ? i / rows : i % cols;
        int cy = startAxisVertical ? i % rows : i / cols;
        if (axis == 0) setChildAlongAxis(ch[i], 0, sx + (cellSize.x + spacing.x) * cx, cellSize.x);
        else setChildAlongAxis(ch[i], 1, sy + (cellSize.y + spacing.y) * cy, cellSize.y);
    }
}

} // namespace engine
