#pragma once
// Builds Q16's scene: a backdrop, the card (a rounded plate with five circle buttons, each a
// ring with its fill and a 3D box collider for the tap ray), and the interface on the shell's
// main camera: the clock, the score, a hint and the answer mark.
#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

class Q16_SceneBuilder {
public:
    // The scene's numbers (world units on the main camera; the interface in reference units).
    struct SceneData {
        float showTime = 2;
        float slideTime = 0.5f;
        float clock = 60;  // seconds of play
        engine::Vec3 spawnPos{-8, 0, 0}, waitPos{0, 0, 0}, endPos{8, 0, 0};
        engine::Vec2 cardSize{5.3f, 1.7f};
        float circleDiameter = 0.82f;
        float circleSpacing = 1.0f;
        engine::Color card = engine::Color::rgba8(246, 240, 228);
        engine::Color ring = engine::Color::rgba8(70, 78, 110);
        engine::Color fill = engine::Color::rgba8(240, 92, 84);
        engine::Color backdropTop = engine::Color::rgba8(36, 60, 92);
        engine::Color backdropBottom = engine::Color::rgba8(14, 24, 44);
        float timeY = 700, hintY = 560, markY = 330, scoreY = -420;
        float markSize = 200;
    };
    static SceneData& sceneData();

    // Registers the scene under the developer launcher's address "Q16".
    static void registerScene();
    static void build(engine::Scene& scene);
};
