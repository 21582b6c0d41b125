#pragma once
// Builds Q17's scene: its camera, the scrolling sky with clouds, the bird template (a tinted
// body with an eye and a beak, and a collider that takes presses), the right and wrong arrow
// templates, the event hub, and the interface: three hearts, the clock and the score.
#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

class Q17_SceneBuilder {
public:
    // The scene's numbers (world units; the interface in reference units).
    struct SceneData {
        std::array<engine::Color, 6> colors{
            engine::Color::rgba8(232, 56, 56),  engine::Color::rgba8(48, 112, 236), engine::Color::rgba8(52, 184, 72),
            engine::Color::rgba8(248, 214, 40), engine::Color::rgba8(150, 70, 210), engine::Color::rgba8(250, 140, 30)};
        engine::Vec2 birdSize{1.25f, 1.0f};
        float arrowLift = 0.75f;  // the arrow's tip above the bird's centre
        float cameraY = 0.5f;     // the sky's places sit a little below the middle, clear of the top bar
        engine::Color skyTop = engine::Color::rgba8(96, 170, 236);
        engine::Color skyBottom = engine::Color::rgba8(196, 228, 250);
        float skyPeriod = 9.87f;  // the sky's jump; its clouds repeat with it
        float hudY = 700;
        float heartSpacing = 110;
        float hintY = -870;
    };
    static SceneData& sceneData();

    // Registers the scene under the developer launcher's address "Q17".
    static void registerScene();
    static void build(engine::Scene& scene);
};
