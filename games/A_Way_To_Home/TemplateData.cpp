/*
 * Picks a random obstacle template by first collecting the water or the non-water ones, then
 * drawing an index among them; unset references are skipped.
 */
#include "games/A_Way_To_Home/TemplateData.h"

#include "engine/core/Random.h"

namespace Quorvel_awaytohome {

Obstacle* TemplateData::GetRandomObstacleTemplate(bool waterTile) const {
    std::vector<Obstacle*> matching;
    for (const auto& ref : Obstacles)
        if (Obstacle* o = ref.get(); o && (o->ObstacleType == ObstacleType::Water) == waterTile) matching.push_back(o);
    if (matching.empty()) return nullptr;
    return matching[engine::Random::range(0, static_cast<int>(matching.size()))];
}

} // namespace Quorvel_awaytohome
