#pragma once
// A Mini_Golf board's grid: blocks made from the block template under a grid layout with a
// fixed column count, so that block (x, y) stands at column x from the left and row y from
// the bottom, each cell an equal share of the board's rectangle.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "games/Mini_Golf/Q50_Block.h"

class Q50_GridController : public engine::Component {
public:
    // grid[x][y]
    std::vector<std::vector<engine::Ref<Q50_Block>>> grid;
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
    engine::Ref<engine::RectTransform> levelRect;
    // Makes one block under the parent given.
    std::function<Q50_Block*(engine::GameObject*)> blockInstance;
    int xGridSize = 0;
    int yGridSize = 0;

    // Makes the xSize x ySize blocks ((0, 0) light, then alternating) and lays them out at once.
    void CreateGrid(int xSize, int ySize);
    // The board rectangle's world corners: bottom-left, top-left, top-right, bottom-right.
    std::array<engine::Vec3, 4> GetGridCorners() const;
    // The block at (x, y); nullptr outside the board.
    Q50_Block* blockAt(Q50::BlockPosition p) const;
    bool inside(Q50::BlockPosition p) const { return p.x >= 0 && p.y >= 0 && p.x < xGridSize && p.y < yGridSize; }
};
