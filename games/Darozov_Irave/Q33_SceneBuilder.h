#pragma once
// Builds game Q33's scene: the orthographic camera, the controller and interface, the ship
// with its flame, shield, smokes and side walls, the vortex, transition and exit zones, the
// meteor and item templates, the effects, the star field, planets and fog.
#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

namespace Q33_Scripts {

class Q33_SceneBuilder {
public:
    // The numbers of the scene (world units on a camera of half-height cameraSize).
    struct SceneData {
        float cameraSize = 5;
        engine::Color sky = engine::Color::rgba8(10, 12, 34);
        float shipY = -2.6f, shipZ = 2;
        engine::Vec2 shipSize{0.9f, 1.17f};
        float shipRadius = 0.38f;
        float launchDrop = 1.8f;  // the ship stands this far lower before the launch
        float meteorSize = 0.85f, meteorRadius = 0.36f;
        float itemSize = 0.62f, itemRadius = 0.3f;
        float vortexY = 2.5f, vortexHeight = 1;
        float transitionY = -0.5f, transitionHeight = 1;
        float exitTop = 6.6f, exitBottom = -5.8f;
        int starCount = 48;
        engine::Vec2 buttonsAt{330, -790};
        float buttonSize = 250;
        engine::Vec2 textAt{0, 260};
        float musicVolume = 0.3f, moveVolume = 0.4f;
    };
    static SceneData& sceneData();

    // Registers the scene under the game id "Darozov_Irave".
    static void registerScene();
    static void build(engine::Scene& scene);
};

} // namespace Q33_Scripts
