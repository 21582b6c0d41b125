#pragma once
// Builds Q14's scene: the game camera, the grid object that the tiles are made under, the
// operation panel (a world-space canvas that moves with the grid: the two slots, the sign,
// the result, the answer mark, the submit button and the round timer), and the
// controller, grid and interface components wired together.
#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

class Q14_SceneBuilder {
public:
    // The numbers of the scene; tests may change them before the scene is built.
    struct SceneData {
        float cameraSize = 5.2f;
        engine::Color background = engine::Color::rgba8(24, 32, 64);
        engine::Vec3 tileStartPos{-1.8f, 2.0f, 1};  // the top-left tile, in the grid's space
        engine::Vec2 tileSize{0.64f, 0.72f};
        engine::Color tileColor = engine::Color::rgba8(58, 88, 168);
        int tileFontSize = 40;
        engine::Vec3 gridStartPos{0, -12, 0};
        engine::Vec3 gridMidPos{0, 0.9f, 0};
        engine::Vec3 gridExitPos{-9, 0.9f, 0};
        engine::Vec3 oPanelStartPos{0, -14.3f, 0};
        engine::Vec3 oPanelMidPos{0, -3.1f, 0};
        engine::Vec3 oPanelExitPos{-9, -3.1f, 0};
        engine::Color numberColor = engine::Color::white();
        engine::Color resultColor = engine::Color::rgba8(255, 214, 64);
    };
    static SceneData& sceneData();

    // Registers the scene under the game id "Math".
    static void registerScene();
    static void build(engine::Scene& scene);
};
