/*
 * Moves a lane's floes by hand each frame and recycles those that leave. InitFloes sets the speed,
 * spacing and direction and lines the floes up; update then shifts them and calls CheckBounds,
 * which places a floe that has left relative to its neighbour in the list. List order therefore
 * has to match the order along x.
 */
#include "games/Icy_Road/Q58_FloeLane.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "games/Icy_Road/Q58_Floe.h"

using namespace engine;
using Q58::FLOW;

void Q58_FloeLane::takeRandomModel(Q58_Floe& floe) {
    // The shorter list sets the limit, so the drawn index is valid for both mesh and material.
    const size_t n = std::min(floeMeshes.size(), floeMats.size());
    if (n == 0) {
        Log::warning("Q58: a lane without floe models");
        return;
    }
    const auto b = static_cast<size_t>(Random::range(0, static_cast<int>(n)));
    floe.ChangeFloeModel(floeMeshes[b], floeMats[b]);
}

void Q58_FloeLane::InitFloes(float speed, float distance, FLOW direction) {
    laneSpeed = speed;
    floeDistance = distance;
    flowDirection = direction;
    const Vec3 lanePos = transform()->position();
    float x = lanePos.x;
    for (auto& r : floes) {
        Q58_Floe* floe = r.get();
        // An empty entry takes up no place in the line: x moves on only after a floe is set. From
        // x = 0 with distance 4, the floes stand at 0, -4 and -8.
        if (!floe) continue;
        floe->transform()->setPosition({x, lanePos.y, lanePos.z});
        takeRandomModel(*floe);
        x -= distance;
    }
}

void Q58_FloeLane::update() {
    const float dx = drift() * Time::deltaTime;
    for (auto& r : floes) {
        Q58_Floe* floe = r.get();
        if (!floe) continue;
        Transform* t = floe->transform();
        const Vec3 p = t->position();
        t->setPosition({p.x + dx, p.y, p.z});
        CheckBounds();
    }
}

void Q58_FloeLane::CheckBounds() {
    const Transform* left = leftBoundary.get();
    const Transform* right = rightBoundary.get();
    const size_t n = floes.size();
    // Without both boundaries no floe is recycled, and they all drift on.
    if (n == 0 || !left || !right) return;
    for (size_t i = 0; i < n; ++i) {
        Q58_Floe* floe = floes[i].get();
        if (!floe) continue;
        Transform* t = floe->transform();
        const Vec3 p = t->position();
        const Q58_Floe* neighbour = nullptr;
        float x = p.x;
        // For three floes 4 apart and a right boundary at 10, floe 0 at 10.1 finds floe 2 at 2.1
        // and goes to -1.9. A lone floe is its own neighbour and steps back by one distance.
        if (flowDirection == FLOW::RIGHT && p.x > right->position().x) {
            // Behind the floe before it in the list (the last one, for the first).
            neighbour = floes[i == 0 ? n - 1 : i - 1].get();
            if (neighbour) x = neighbour->transform()->position().x - floeDistance;
        } else if (flowDirection == FLOW::LEFT && p.x < left->position().x) {
            // Behind the floe after it (the first one, for the last).
            neighbour = floes[i + 1 == n ? 0 : i + 1].get();
            if (neighbour) x = neighbour->transform()->position().x + floeDistance;
        }
        // Covers floes still within bounds as well as those whose neighbour entry is empty; both
        // stay where they are.
        if (!neighbour) continue;
        takeRandomModel(*floe);
        t->setPosition({x, p.y, p.z});
    }
}
