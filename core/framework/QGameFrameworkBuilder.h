#pragma once
// Builds the game framework's part of the main scene: the audio manager with its sound
// tables, the animation, score and tutorial managers, the pre-game count-down on a canvas of
// its own that stays visible while the main canvas is off, and the game-over view under the
// main canvas. The main scene's builder calls it once; the handles it returns are what the
// shell keeps (countDownController, GameOverParentView). They are also given to the shell
// interface that is current when it runs.
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

class CountDownController;
class GameOverController;
class QAudioManager;
class QScoreManager;
class QTutorialManager;

class QGameFrameworkBuilder {
public:
    struct Handles {
        QAudioManager* audio = nullptr;
        QScoreManager* scores = nullptr;
        QTutorialManager* tutorials = nullptr;
        CountDownController* countDown = nullptr;
        GameOverController* gameOver = nullptr;
        engine::GameObject* gameOverView = nullptr;
    };

    static constexpr int kCountDownSortingOrder = 50;
    // The count-down clip's length: the close starts 0.5 + L/3 = 3.75 s after the start,
    // just after "Go" at 3.5 s.
    static constexpr float kCountDownClipSeconds = 9.75f;

    // mainCanvas: the shell's main canvas (the game-over view goes under it; a canvas is made
    // when none is given).
    static Handles build(engine::Canvas* mainCanvas = nullptr);

    static CountDownController* buildCountDown();
    static GameOverController* buildGameOverView(engine::GameObject* parent, engine::GameObject** viewRoot);
};
