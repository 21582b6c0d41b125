#pragma once
// Builds Q63's scene: the sky camera with a few drifting clouds, the arrow-shaped bird
// template (it heads toward +x when unturned), the tick and cross icons, the world "x N" run
// label, and the interface: score and time labels and the count-down panel.
#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

class Q63_SceneBuilder {
public:
    // The numbers of the scene (world units; the interface in reference units).
    struct SceneData {
        float cameraSize = 5.5f;                 // half the view height
        engine::Vec3 cameraPosition{0.45f, 0.6f, -10};  // centred on the flocks' lanes
        engine::Color sky = engine::Color::rgba8(120, 182, 232);
        engine::Color skyLow = engine::Color::rgba8(196, 228, 246);
        engine::Color bird = engine::Color::rgba8(34, 42, 70);
        engine::Color beak = engine::Color::rgba8(250, 168, 40);
        float birdSize = 0.45f;
        float iconSize = 0.9f;
        engine::Vec3 strikeLabelPosition{0.45f, -3.7f, 0};
        engine::Vec2 strikeLabelSize{3, 1.1f};
        int strikeFontSize = 80;
        float labelsY = 680, captionsY = 745, labelsX = 300;
        int labelFontSize = 72, captionFontSize = 34;
        int countDownFontSize = 240;
        float countDownPanel = 360;
    };
    static SceneData& sceneData();

    // Registers the scene under the developer launcher's address "Q63".
    static void registerScene();
    static void build(engine::Scene& scene);
};
