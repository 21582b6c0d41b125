/*
 * Takes each lane's centre as the midpoint of the two markers beside it: markers at x -4 and -1
 * give -2.5. A missing marker counts as the origin.
 */
#include "games/VED_ad_Arareve/Q8_RoadSegment.h"

using namespace engine;

namespace {
Vec3 at(const Ref<Transform>& t) {
    const Transform* p = t.get();
    return p ? p->position() : Vec3{};
}
} // namespace

Vec3 Q8_RoadSegment::laneCurrentPos(int laneID) const {
    switch (laneID) {
        case 0: return (at(leftStraightPos) + at(leftDottedPos)) * 0.5f;
        case 1: return (at(leftDottedPos) + at(rightDottedPos)) * 0.5f;
        case 2: return (at(rightDottedPos) + at(rightStraightPos)) * 0.5f;
        default: return {};
    }
}
