#pragma once
// Builds Q18's scene: a backdrop, ten numbered circles in two rows of five (each with a
// collider that takes presses), the big circle that shows the number being shown with its
// ring animator and the answer mark, and the interface on the shell's main camera: the
// clock, the score and the game-over panel below the screen.
#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

class Q18_SceneBuilder {
public:
    // The scene's numbers (world units on the main camera; the interface in reference units).
    struct SceneData {
        int startLength = 3;
        float patternTurnDurationChangeColor = 0.6f;
        float delayAfterSetPattern = 1;
        float userTurnDurationChangeColor = 0.3f;
        float circleDiameter = 0.92f;
        float circleSpacing = 1.08f;
        std::array<float, 2> rowY{-1.0f, -2.25f};
        engine::Vec2 bigCirclePosition{0, 1.3f};
        float bigCircleDiameter = 2.3f;
        engine::Vec2 markPosition{1.5f, 2.35f};
        float markSize = 0.8f;
        std::array<engine::Color, 10> circleColors{
            engine::Color::rgba8(92, 124, 250), engine::Color::rgba8(250, 176, 5),  engine::Color::rgba8(204, 93, 232),
            engine::Color::rgba8(32, 201, 151), engine::Color::rgba8(255, 135, 135), engine::Color::rgba8(77, 171, 247),
            engine::Color::rgba8(255, 212, 59), engine::Color::rgba8(151, 117, 250), engine::Color::rgba8(56, 217, 169),
            engine::Color::rgba8(255, 146, 43)};
        engine::Color backdropTop = engine::Color::rgba8(24, 34, 70);
        engine::Color backdropBottom = engine::Color::rgba8(10, 14, 34);
        float timerY = 715, scoreY = -640, hintY = 595;
        float panelStartY = -700;  // below the screen (the panel's parent sits at its bottom edge)
    };
    static SceneData& sceneData();

    // Registers the scene under the developer launcher's address "Q18".
    static void registerScene();
    static void build(engine::Scene& scene);
};
