#pragma once
// Builds game Q21's scene: the orthographic camera with the pointer's 3D raycaster, the
// controller, the train (three wagons behind the locomotive) on its rails, the row of
// answer spawn points, the screen's boundaries and the background's exit trigger, the
// scrolling landscape, the warning sign and the answer box template.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

namespace Q21_Scripts {

class Q21_SceneBuilder {
public:
    // The numbers of the scene (world units on a camera of half-height cameraSize).
    struct SceneData {
        float cameraSize = 5;
        engine::Color sky = engine::Color::rgba8(142, 202, 240);
        // The train: the locomotive's start point and the wagons' centres, on one line.
        float trainY = -3.62f;
        engine::Vec2 locomotiveSize{1.5f, 1.22f};
        float locomotiveX = 2.0f;
        std::vector<float> wagonX{-2.04f, -0.72f, 0.6f};
        engine::Vec2 wagonSize{1.2f, 0.95f};
        engine::Vec2 windowSize{1.0f, 0.5f};
        float windowY = 0.1f;
        float wheelSize = 0.34f;
        engine::Vec2 holdSize{1.1f, 0.45f};  // the wagon's trigger over its open top
        float holdY = 0.32f;
        int questionFont = 40;
        // The answers: the area's world height (the level's answer height is added to it),
        // the first spawn point's x and the spacing of the row.
        float answerAreaY = -2.2f;
        int spawnPointCount = 8;
        float firstSpawnX = 3.1f, spawnSpacing = 0.65f;
        float answerSize = 0.6f;
        int answerFont = 34;
        // The background's exit trigger: its right edge this far left of the screen, and its width.
        float exitGap = 0.4f, exitWidth = 0.4f;
        float groundTop = -3.3f, railsY = -4.34f;
        float locoVolume = 0.35f;
        float smokeStartSize = 0.6f;
    };
    static SceneData& sceneData();

    // Registers the scene under the game id "Zudod_Ezazozu".
    static void registerScene();
    static void build(engine::Scene& scene);
};

} // namespace Q21_Scripts
