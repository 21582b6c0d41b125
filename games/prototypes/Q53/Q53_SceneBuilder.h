#pragma once
// Builds Q53's scene on the shell's main camera: the backdrop, the dot (a red disc with a
// 2D body), the path template (a line renderer with an edge collider and its start and end
// markers), the goal template, the four walls round the play area with their markers, the
// finish board the parked camera looks at, and the interface: round, score and allowance
// labels, the tick and cross marks and the two steering wheels.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

class Q53_SceneBuilder {
public:
    // The numbers of the scene (world units; the interface in reference units).
    struct SceneData {
        float cameraSize = 6;
        engine::Vec3 camStartPos{0, 0, -10};
        engine::Vec3 firstPos{0, -2.6f, 0};  // where every path starts (path-local)
        float pathWidth = 0.4f;            // ascendMax
        float dotRadius = 0.15f;
        float goalRadius = 0.3f;
        int32_t startLevel = 1;
        engine::Color sky = engine::Color::rgba8(22, 30, 52);
        engine::Color pathColor = engine::Color::rgba8(236, 240, 250);
        engine::Color goal = engine::Color::rgba8(250, 204, 40);
        float wheelDiameter = 330;
        engine::Vec2 wheelPosition{300, -700};  // the right wheel; the left one mirrored
        float labelsY = 700;
    };
    static SceneData& sceneData();
    // The twenty paths, from one segment to twelve, within 4 units of the middle.
    static std::vector<std::vector<engine::Vec3>> levelPaths();

    // Registers the scene under the developer launcher's address "Q53".
    static void registerScene();
    static void build(engine::Scene& scene);
};
