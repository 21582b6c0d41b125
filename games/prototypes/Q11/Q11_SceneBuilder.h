#pragma once
// Builds Q11's scene, drawn by the shell's main camera: a dark backdrop, the tile pool (white
// rounded tiles with a box collider), a raycaster that lets the main camera pick tiles, and
// the interface canvas with the timer, the score, the tick and cross marks, three hearts and
// the grid-size label; the controller on the object tagged "GameController".
#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

class Q11_SceneBuilder {
public:
    // The numbers of the scene (world units; the interface in reference units).
    struct SceneData {
        float showTime = 1.5f;
        int amountToPool = 20;
        float tileDrawnSize = 0.88f;
        float markSize = 190;
        engine::Vec2 markPosition{0, 600};
        engine::Color backdropTop = engine::Color::rgba8(30, 44, 84);
        engine::Color backdropBottom = engine::Color::rgba8(14, 20, 44);
        engine::Vec2 timePosition{-270, 600};
        engine::Vec2 scorePosition{270, 600};
        float heartsY = 390;
        float heartSpacing = 150;
        float gridLabelY = 230;
    };
    static SceneData& sceneData();

    // Registers the scene under the developer launcher's address "Q11".
    static void registerScene();
    static void build(engine::Scene& scene);
};
