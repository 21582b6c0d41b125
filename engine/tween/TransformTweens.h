#pragma once
// Tween shortcuts on transforms: moves (world and local, whole or one axis), rotations
// (absolute, relative past 360 degrees, quaternion, look-at), scales, punches, shakes,
// jumps and paths. Each tween's target is the transform (kill with Tweens::kill(transform)).
// Other modules add their shortcuts the same way, overloading tweenXxx on their own types
// (see Tween.h).
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Transform;
class Tween;
enum class RotateMode;

enum class PathType {
    Linear,      // straight segments between the waypoints
    CatmullRom,  // a smooth curve through the waypoints
};

// Which way a path's look-ahead turns the object.
enum class PathMode {
    Full3D,          // the object's forward (z) looks along the path, up as given
    TopDown2D,       // turns about y only: forward looks along the path in the x-z plane
    Sidescroller2D,  // turns about z only: right (x) looks along the path in the x-y plane
};

struct PathOptions {
    PathType type = PathType::Linear;
    PathMode mode = PathMode::Full3D;
    int resolution = 10;       // curve samples per segment (curved paths)
    float lookAhead = -1;      // < 0: no orientation; else look at the point this far on (0..1)
    Vec3 up{0, 1, 0};
    bool closed = false;       // a last segment back to the start
    // Called with a waypoint's index (0 = the start) when the object reaches it.
    std::function<void(int)> onWaypoint;
};

// Moves. Snapping rounds to whole units.
Tween tweenMove(Transform* t, Vec3 to, float duration, bool snapping = false);
Tween tweenMoveX(Transform* t, float to, float duration, bool snapping = false);
Tween tweenMoveY(Transform* t, float to, float duration, bool snapping = false);
Tween tweenMoveZ(Transform* t, float to, float duration, bool snapping = false);
Tween tweenLocalMove(Transform* t, Vec3 to, float duration, bool snapping = false);
Tween tweenLocalMoveX(Transform* t, float to, float duration, bool snapping = false);
Tween tweenLocalMoveY(Transform* t, float to, float duration, bool snapping = false);
Tween tweenLocalMoveZ(Transform* t, float to, float duration, bool snapping = false);

// Rotations to Euler angles (degrees), by default RotateMode::Fast (the shortest way); with
// setRelative() they turn by the angles given, past 360 degrees included.
Tween tweenRotate(Transform* t, Vec3 euler, float duration, RotateMode mode = RotateMode{});
Tween tweenLocalRotate(Transform* t, Vec3 euler, float duration, RotateMode mode = RotateMode{});
Tween tweenRotateQuaternion(Transform* t, Quat to, float duration);
Tween tweenLocalRotateQuaternion(Transform* t, Quat to, float duration);
// Turns to look at a world point (forward towards it), the shortest way.
Tween tweenLookAt(Transform* t, Vec3 worldPoint, float duration, Vec3 up = {0, 1, 0});

// Scales (local).
Tween tweenScale(Transform* t, Vec3 to, float duration);
Tween tweenScale(Transform* t, float to, float duration);
Tween tweenScaleX(Transform* t, float to, float duration);
Tween tweenScaleY(Transform* t, float to, float duration);
Tween tweenScaleZ(Transform* t, float to, float duration);

// Punches (local position, local scale, local Euler angles). See Tweens::punch.
Tween tweenPunchPosition(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1,
                         bool snapping = false);
Tween tweenPunchScale(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween tweenPunchRotation(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Shakes (local). A single strength shakes position and scale in x and y, and rotation
// about z (the screen axis); pass a vector for other axes. See Tweens::shake.
Tween tweenShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                         bool snapping = false, bool fadeOut = true);
Tween tweenShakePosition(Transform* t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                         bool snapping = false, bool fadeOut = true);
Tween tweenShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10, float randomness = 90,
                         bool fadeOut = true);
Tween tweenShakeRotation(Transform* t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                         bool fadeOut = true);
Tween tweenShakeScale(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween tweenShakeScale(Transform* t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);

// Jumps to `to` in numJumps arcs of height `power` (along world y); the ease moves the
// object along the way, each arc rises and falls as a parabola.
Tween tweenJump(Transform* t, Vec3 to, float power, int numJumps, float duration, bool snapping = false);
Tween tweenLocalJump(Transform* t, Vec3 to, float power, int numJumps, float duration, bool snapping = false);

// Paths through waypoints from the current position, at constant speed along the path
// (so setSpeedBased() makes the duration a speed in units per second).
Tween tweenPath(Transform* t, std::vector<Vec3> waypoints, float duration, PathOptions options = {});
Tween tweenLocalPath(Transform* t, std::vector<Vec3> waypoints, float duration, PathOptions options = {});

} // namespace engine
