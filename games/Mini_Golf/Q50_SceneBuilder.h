#pragma once
// Builds Mini_Golf's scene: the game camera, the background, the game canvas (hidden until
// play starts) with the play counter, and the board template from which each play's board
// is made: the fairway, the grid of blocks, the four answer-button groups beside it, the
// ball, the prompt and the answer mark.
#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

class Q50_LevelController;

namespace engine {
class Camera;
class GameObject;
}

class Q50_SceneBuilder {
public:
    // The numbers of the scene (reference units of the 1080 x 1920 canvas, which is also the
    // world's unit); tests may change them before the scene is built.
    struct SceneData {
        engine::Vec2 boardSize{600, 600};
        float boardY = -40;
        engine::Vec2 counterPos{0, 700};
        int counterFontSize = 60;
        engine::Vec2 promptPos{0, 600};
        engine::Vec2 promptSize{980, 110};
        int promptFontSize = 48;
        float markSize = 140;
        float ballSize = 62;
        float buttonInset = 0.1f;  // of the button, on each side, around its cup
        float deflectorLength = 1.25f;
        float deflectorThickness = 0.16f;  // of the block
        float objectSize = 0.78f;          // passages, of the block
        engine::Color backgroundColor = engine::Color::rgba8(52, 120, 60);
        engine::Color textColor = engine::Color::white();
    };
    static SceneData& sceneData();

    // Registers the scene under the game id "Mini_Golf".
    static void registerScene();
    static void build(engine::Scene& scene);
    // One board under parent (the template of every play).
    static Q50_LevelController* makeBoard(engine::GameObject* parent);
};
