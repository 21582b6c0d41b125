/*
 * Builds the board's blocks, stores them by column and row, and lays them out so that the screen
 * order agrees with their addresses. CreateGrid must run before blockAt can find anything, and it
 * forces the layout at the end so that positions can be read straight away.
 */
#include "games/Mini_Golf/Q50_GridController.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UISystem.h"

using namespace engine;

void Q50_GridController::CreateGrid(int xSize, int ySize) {
    xGridSize = std::max(xSize, 0);
    yGridSize = std::max(ySize, 0);
    GameObject* parent = gridLayoutGroup ? gridLayoutGroup->gameObject() : gameObject();
    if (GridLayoutGroup* layout = gridLayoutGroup.get()) {
        layout->constraint = GridConstraint::FixedColumnCount;
        // The column count is kept at 1 or more even for an empty board.
        layout->constraintCount = std::max(xGridSize, 1);
        if (RectTransform* board = levelRect.get(); board && xGridSize > 0 && yGridSize > 0)
            layout->cellSize = {board->width() / static_cast<float>(xGridSize), board->height() / static_cast<float>(yGridSize)};
    }
    grid.assign(static_cast<size_t>(xGridSize), std::vector<Ref<Q50_Block>>(static_cast<size_t>(yGridSize)));
    for (int x = 0; x < xGridSize; ++x) {
        for (int y = 0; y < yGridSize; ++y) {
            Q50_Block* block = blockInstance ? blockInstance(parent) : nullptr;
            if (!block) {
                block = GameObject::create("Block", parent, std::make_unique<RectTransform>())->addComponent<Q50_Block>();
            }
            block->gameObject()->setName("Block " + std::to_string(x) + "," + std::to_string(y));
            block->position = {x, y};
            // Equal parity of x and y means light: (0, 0) and (1, 1) are light, (1, 0) is dark.
            block->SetSprite(x % 2 == y % 2);
            grid[static_cast<size_t>(x)][static_cast<size_t>(y)] = block;
        }
    }
    // The layout fills rows from the upper left: order the blocks top row first.
    int index = 0;
    // On a board of 3 by 2, row y = 1 takes indices 0 to 2 and row y = 0 takes 3 to 5.
    for (int y = yGridSize - 1; y >= 0; --y)
        for (int x = 0; x < xGridSize; ++x)
            if (Q50_Block* b = grid[static_cast<size_t>(x)][static_cast<size_t>(y)].get()) b->gameObject()->setSiblingIndex(index++);
    if (RectTransform* rt = RectTransform::of(parent)) UISystem::forceRebuildLayoutImmediate(rt);
}

std::array<Vec3, 4> Q50_GridController::GetGridCorners() const {
    std::array<Vec3, 4> c{};
    if (RectTransform* board = levelRect.get()) board->getWorldCorners(c.data());
    return c;
}

Q50_Block* Q50_GridController::blockAt(Q50::BlockPosition p) const {
    // The sizes are public and separate from the vectors, so both are checked before indexing.
    if (!inside(p) || static_cast<size_t>(p.x) >= grid.size() || static_cast<size_t>(p.y) >= grid[static_cast<size_t>(p.x)].size())
        return nullptr;
    return grid[static_cast<size_t>(p.x)][static_cast<size_t>(p.y)].get();
}
