#pragma once
// The motion rules that Q1's ships and decoys share, all in the harbour plane (z = 0): a step
// towards a point, a turn towards a direction about the screen axis, and the engine's
// equality of positions.
#include "engine/core/Math.h"

namespace Q1 {

// Two positions count as the same point when they lie less than 1e-5 apart.
bool samePoint(engine::Vec3 a, engine::Vec3 b);

// `from` moved towards `to` by at most maxDistance (landing exactly on `to` when it is that near).
engine::Vec3 moveTowards(engine::Vec3 from, engine::Vec3 to, float maxDistance);

// The rotation about the screen axis (z) whose x axis points along direction, turned on by
// offsetDegrees; a zero direction counts as the +x direction.
engine::Quat facing(engine::Vec3 direction, float offsetDegrees = 0);

// A linear blend of two rotations by t (clamped to 0..1) the short way round, normalised.
engine::Quat blendRotation(engine::Quat from, engine::Quat to, float t);
// The spherical blend by t (clamped to 0..1).
engine::Quat slerpRotation(engine::Quat from, engine::Quat to, float t);

// Whether two rotations match: |dot| above 0.999999 (q and -q are one rotation).
bool sameRotation(engine::Quat a, engine::Quat b);

} // namespace Q1
