#pragma once
// Builds Q27's scene: the game camera (the maze sets its size and turns it), the controller
// with the maze template (cells of four hedge walls round a floor tile, the rabbit, the
// tortoise, the carrot target, the trail line, dust and stun stars, two walking loops), the
// "Get Ready" banner, the view's up marker, the result picture and the four direction
// buttons in a cross at the bottom (the arrow keys hold them on a desktop).
#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

class Q27_SceneBuilder {
public:
    // The numbers of the scene; tests may change them before the scene is built.
    struct SceneData {
        engine::Color background = engine::Color::rgba8(38, 82, 46);
        engine::Color hedge = engine::Color::rgba8(34, 96, 44);
        float wallThickness = 0.3f;
        float runnerCollider = 1.1f;   // square; 0.3 of room to a closed wall
        float targetCollider = 1.0f;
        float figureSize = 1.6f;       // rabbit and tortoise pictures
        float targetSize = 1.5f;
        float trailWidth = 0.28f;
        float upMarkerSize = 1.3f;
        engine::Vec2 bannerSize{660, 170};  // reference units of the interface
        int bannerFontSize = 96;
        float resultSize = 250;
        engine::Vec2 buttonsAt{0, -680};
        float buttonSize = 170;
        float buttonSpacing = 152;     // from the cross's centre
        float runnerStepsVolume = 0.6f, rivalStepsVolume = 0.45f, rivalStepsPitch = 0.75f;
    };
    static SceneData& sceneData();

    // Registers the scene under the game id "Rodada_Dovo".
    static void registerScene();
    static void build(engine::Scene& scene);
};
