#pragma once
// One cell of the maze: a floor tile and four walls; a wall is opened by deactivating it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class Q27_Block : public engine::Component {
public:
    engine::Ref<engine::GameObject> LeftWall, RightWall, UpWall, DownWall;
    // The cell's corner as laid out: (2x, 2y) for cell (x, y), in the frame the maze was
    // built in (the maze standing at layoutOrigin).
    engine::Vec2 position{};
    engine::Vec2 layoutOrigin{};

    // Takes its laid-out place: (position, 0) of the maze's build frame.
    void start() override;

    static void open(const engine::Ref<engine::GameObject>& wall) {
        if (engine::GameObject* go = wall.get()) go->setActive(false);
    }
};
