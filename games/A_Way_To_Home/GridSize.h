#pragma once
// The grid sizes of the levels, columns x rows ("_4x5": 4 columns, 5 rows).
#include <cstdint>

namespace Quorvel_awaytohome {

enum class GridSize : int32_t { _3x3 = 0, _4x4 = 1, _4x5 = 2, _5x5 = 3, _5x6 = 4, _6x6 = 5, _6x7 = 6 };

constexpr int kGridSizeCount = 7;

// Columns and rows of a size (the first number is the columns).
struct GridShape {
    int columns;
    int rows;
};

constexpr GridShape gridShape(GridSize size) {
    constexpr GridShape shapes[kGridSizeCount] = {{3, 3}, {4, 4}, {4, 5}, {5, 5}, {5, 6}, {6, 6}, {6, 7}};
    const int i = static_cast<int>(size);
    return i >= 0 && i < kGridSizeCount ? shapes[i] : GridShape{3, 3};
}

} // namespace Quorvel_awaytohome
