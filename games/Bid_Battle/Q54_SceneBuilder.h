#pragma once
// Builds Bid_Battle's scene: the game camera, the auction hall (the art piece on its easel,
// the auctioneer at his podium, the crowd), the question panel with the two bid cards that
// are the answer buttons, confetti and sparks, and the curtain halves over the stage.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

class Q54_SceneBuilder {
public:
    // The numbers of the scene (reference units of the 1080 x 1920 canvas, which is also the
    // world's unit); tests may change them before the scene is built.
    struct SceneData {
        engine::Color background = engine::Color::rgba8(30, 12, 20);
        engine::Vec2 artPos{-120, 400};
        float frameSize = 440;
        float artSize = 360;
        engine::Vec2 podiumPos{300, 130};
        engine::Vec2 questionPanelPos{0, -250};
        engine::Vec2 cardSize{480, 300};
        float cardGap = 40;
        int questionFontSize = 92;
        int questionMinFontSize = 40;
        engine::Color questionTextColor = engine::Color::rgba8(40, 30, 34);
        engine::Vec2 hintPos{0, -40};
        int hintFontSize = 48;
        std::string hint = "Tap the higher bid";
        engine::Vec2 crowdPos{0, -740};
        engine::Vec2 crowdSize{1080, 400};
        float curtainWidth = 580;
        float curtainHolderX = 270;  // each half's holder, from the middle
    };
    static SceneData& sceneData();

    // Registers the scene under the game id "Bid_Battle".
    static void registerScene();
    static void build(engine::Scene& scene);
};
