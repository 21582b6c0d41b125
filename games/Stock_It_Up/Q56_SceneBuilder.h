#pragma once
// Builds Stock_It_Up's scene: a perspective game camera (so that the queue's slots recede
// into the distance), the shop, the spinning ring and the queue in the middle, the bin
// stacks on both sides, the throw destinations and sparks, the streak and side-switch
// displays, and the two throw buttons (the Left and Right arrow keys on a desktop).
#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

class Q56_SceneBuilder {
public:
    // The numbers of the scene (reference units of the 1080 x 1920 canvas at depth 0, which
    // is also the world's unit); tests may change them before the scene is built.
    struct SceneData {
        float fieldOfView = 60;
        float cameraDistance = 1662.77f;  // 960 / tan(30 degrees): depth 0 fills the screen
        engine::Color background = engine::Color::rgba8(200, 190, 170);
        engine::Vec2 queuePos{0, 0};
        float ringSize = 370;
        float binX = 370;
        float binSpacing = 24;
        engine::Vec2 middleDestination{0, -390};
        engine::Vec2 streakPos{0, -265};
        engine::Vec2 streakSize{200, 96};
        engine::Vec2 warningPos{0, -530};
        engine::Vec2 warningSize{600, 120};
        engine::Vec2 buttonSize{470, 210};
        float buttonY = -770;
        float buttonX = 270;
        engine::Color buttonColor = engine::Color::rgba8(60, 72, 96);
    };
    static SceneData& sceneData();

    // Registers the scene under the game id "Stock_It_Up".
    static void registerScene();
    static void build(engine::Scene& scene);
};
