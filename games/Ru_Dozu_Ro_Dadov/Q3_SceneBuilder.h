#pragma once
// Builds Q3's scene: the game camera, twelve shapes drawn in code (each its own form and
// colour), the shape, card, marker and pop templates, the interface (round timer, "Time is
// up" sign, swipe hints) and the controller wired to them.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

class Q3_SceneBuilder {
public:
    // The numbers of the scene; tests may change them before the scene is built.
    struct SceneData {
        float cameraSize = 6;  // centred on the origin: cards start at y -6, slots reach y 3.54
        engine::Color background = engine::Color::rgba8(32, 38, 64);
        // A shape enters from off-screen left, stops in the middle and leaves to the right.
        std::array<engine::Vec3, 3> shapePositions{engine::Vec3{-7, 1, 1}, engine::Vec3{0, 1, 1}, engine::Vec3{7, 1, 1}};
        float shapeScale = 1;    // a passing shape (its sprite is 2 units)
        float pictureScale = 0.5f;  // a card's picture (0.4 on the small cards of rounds above 5 shapes)
        float markerSize = 0.9f;
    };
    static SceneData& sceneData();

    // Registers the scene under the game id "Ru_Dozu_Ro_Dadov".
    static void registerScene();
    static void build(engine::Scene& scene);

    // The twelve shapes: circle, ring, triangle, square, diamond, pentagon, hexagon, star,
    // heart, cross, half-moon and arrow.
    static const std::vector<engine::SpritePtr>& shapeSprites();
};
