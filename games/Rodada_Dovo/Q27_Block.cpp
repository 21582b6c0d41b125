#include "games/Rodada_Dovo/Q27_Block.h"

#include "engine/core/Transform.h"

using namespace engine;

void Q27_Block::start() {
    // The maze stands at the origin now; the build frame had it at layoutOrigin.
    transform()->setLocalPosition({position.x - layoutOrigin.x, position.y - layoutOrigin.y, 0});
}
