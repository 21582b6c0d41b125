#pragma once
// Small polygon helpers for the colliders: signed area, convexity, convex hull and ear
// clipping of simple polygons.
#include <vector>

#include "engine/core/Math.h"

namespace engine::geometry2d {

// Positive for counter-clockwise outlines.
float signedArea(const std::vector<Vec2>& pts);
bool isConvex(const std::vector<Vec2>& pts);
// Convex hull, counter-clockwise, points closer than weld to a kept point dropped.
std::vector<Vec2> convexHull(std::vector<Vec2> pts, float weld);
// Triangles (three points each, counter-clockwise) covering a simple polygon of either
// winding. A self-crossing outline gives what ear clipping can make of it.
std::vector<Vec2> triangulate(std::vector<Vec2> pts);

} // namespace engine::geometry2d
