#pragma once
// Builds Q31's scene: the whole game on the interface canvas, laid out in a 1080 x 1920 space
// (origin bottom-left): the sky and planets, the booth with its three windows, the kitchen
// (drink machine and cup holder on the right, trash and order monitor on the left, the
// making column and its plate in the middle, the fifteen supply slots along the bottom), the
// layers for aliens, items and order dialogs, and the start panel on top.
#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

class Q31_SceneBuilder {
public:
    // The numbers of the scene, in the game's space.
    struct SceneData {
        std::array<engine::Vec2, 3> windows{{{170, 1230}, {500, 1230}, {830, 1230}}};
        engine::Vec2 cupHolder{930, 849};
        engine::Vec2 trash{150, 850};
        engine::Vec2 makingTop{430, 1090};  // making spot 0; the others below it
        float makingStep = 95;
        engine::Vec2 plate{690, 700};
        engine::Vec2 makeButton{690, 905};
        engine::Vec2 monitor{150, 1070};
        engine::Vec2 drinkMachine{930, 940};
        float ingredientRowY = 400;
        float ingredientRowX0 = 70;
        float ingredientStep = 117.5f;
        float lowerRowY = 240;
        std::array<float, 6> lowerRowX{{100, 230, 470, 620, 770, 920}};  // the two cups, the four breads
        engine::Vec2 itemSize{120, 120};
        float dialogScale = 0.65f;
        float alienSize = 180;
        float dialogWidth = 150;
        engine::Vec2 planetsCentre{540, 1560};
    };
    static SceneData& sceneData();

    // Registers the scene under "Q31", and under "Ziruz_Erozoro" when the setting picks this
    // version of the id.
    static void registerScene();
    static void build(engine::Scene& scene);
};
