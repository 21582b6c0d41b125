#pragma once
// Builds Q55's scene: the game's perspective camera, the table (two halves, lines, net,
// legs), the floor, the invisible touch surface over the player's end, the ball with its
// shadow, the racket, the opponent's paddle, the score board with the serving labels, and
// the controllers wired together; the surroundings are a template placed when the match
// starts.
#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

class Q55_SceneBuilder {
public:
    // The numbers of the scene (positions in scene units, the table's long axis z with the
    // player's end at negative z); tests may change them before the scene is built.
    struct SceneData {
        // Camera: it starts at the middle path point, looking at the middle of the table.
        engine::Vec3 cameraStart{0, 8, -9.5f};
        float fieldOfView = 84;
        engine::Color background = engine::Color::rgba8(20, 24, 36);
        // Table: halves over z -7..0 and 0..7, x -3.5..3.5, the top at y 0.
        engine::Vec2 tableHalfSize{3.5f, 7};
        float tableThickness = 0.12f;
        float netHeight = 0.6f;
        float netOverhang = 0.3f;  // past each side of the table
        float lineWidth = 0.07f;
        float floorY = -3;
        // The touch surface the finger's ray hits (the ball passes through it). Its far
        // corners stay within 15 of the opponent's serve point, so that the racket never
        // puts a waiting serve out of reach.
        engine::Vec3 touchCenter{0, 0.5f, -3.5f};
        engine::Vec3 touchSize{9, 0.02f, 7};
        // Ball.
        float ballRadius = 0.15f;
        float ballMass = 1.0f;
        float ballBounciness = 0.85f;
        float ballFriction = 0.2f;
        engine::Vec3 ballStart{1, 2, -1.5f};  // floating, for the player's first serve
        // Table surface (averaged with the ball's).
        float tableBounciness = 0.6f;
        float tableFriction = 0.2f;
        // Racket: a disc on a handle, on a kinematic body.
        float racketRadius = 0.62f;
        float racketThickness = 0.1f;
        float racketBounciness = 0.5f;
        engine::Vec3 racketStart{1, 1.5f, -4.5f};
        // Opponent: a 1 x 1 x 0.3 paddle whose face stands a ball's radius behind its origin.
        engine::Vec3 opponentSize{1, 1, 0.3f};
        engine::Vec3 opponentStart{-1, 1.5f, 5.5f};
        // Colours.
        engine::Color tableColor = engine::Color::rgba8(30, 92, 170);
        engine::Color lineColor = engine::Color::rgba8(245, 245, 245);
        engine::Color ballColor = engine::Color::rgba8(255, 150, 40);
        engine::Color playerColor = engine::Color::rgba8(214, 44, 52);
        engine::Color opponentColor = engine::Color::rgba8(40, 170, 110);
        engine::Color woodColor = engine::Color::rgba8(196, 146, 92);
        engine::Color floorColor = engine::Color::rgba8(58, 64, 80);
        engine::Color panelColor = engine::Color::rgba8(12, 16, 28, 215);
    };
    static SceneData& sceneData();

    // Registers the scene under the game id "Table_Tennis".
    static void registerScene();
    static void build(engine::Scene& scene);
};
