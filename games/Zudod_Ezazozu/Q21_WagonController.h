#pragma once
// A wagon of game Q21's train: it shows an arithmetic question behind a window shutter and
// accepts the answer box dropped into it. After each answer (or when no box on screen
// carries its answer any more) it closes and, after the level's waiting time, opens on a
// new question.
#include <cstdint>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"

namespace Q21_Scripts {

class Q21_GameManager;

class Q21_WagonController : public engine::Component {
public:
    QV_CLONABLE(Q21_WagonController)

    static constexpr const char* kOpeningClip = "WindowOpeningAnim";
    static constexpr const char* kClosingClip = "WindowClosingAnim";
    static constexpr int kDecoyDraws = 4;

    char _operationSign = '+';
    int32_t _number = 0, _number2 = 0;
    int32_t _correctAnswer = 0;
    int32_t _wrongAnswer = 0;
    bool _isEnable = true;
    bool _isRebuilt = false;
    engine::Ref<engine::Text> _txtQuestion;
    engine::Ref<engine::GameObject> _question;
    engine::Ref<engine::Animation> _windowAnim;
    engine::Ref<engine::Animation> _wheelAnim;
    engine::Ref<engine::ParticleSystem> _darkSmokeEffect;
    engine::Ref<engine::ParticleSystem> _redSmokeEffect;
    engine::Ref<Q21_GameManager> _gameManager;

    void start() override;
    void update() override;

    // Draws a question for the controller's level, the decoy, and starts the rebuild.
    void NewMathOperation();
    // Hides the question and closes the window.
    void CloseTheWagon();
    // An answer box fell in (the box is removed by its caller).
    void AcceptAnswer(int32_t value);
    void setWheelSpeed(float speed);
    bool isRebuilding() const { return rebuilding_; }

    // The question for level L (sign, operands, answer) from the shared random source.
    struct Question {
        char sign;
        int32_t number, number2, answer;
    };
    static Question drawQuestion(int32_t level);

private:
    void OnGameStart();
    void finishRebuild();
    void showQuestion(bool on);
    void playWindow(const char* clip);
    bool rebuilding_ = false;
    float rebuildLeft_ = 0;
};

} // namespace Q21_Scripts
