#pragma once
// Bid_Battle's stage: the question panel with the two expression containers and answer
// buttons, the art piece on sale, the auctioneer, confetti and sparks, and the two curtain
// halves that open at the start and close at the end.
#include <array>
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class Q54_GameManager;

class Q54_UIManager : public engine::Component {
public:
    static constexpr float kPanelFadeSeconds = 0.75f;
    static constexpr float kCurtainOpenSeconds = 1.1f;
    static constexpr float kCurtainCloseSeconds = 1.5f;
    static constexpr float kCurtainOpenX = 1000;
    static constexpr float kColorResetSeconds = 1;
    static constexpr float kSparksDelaySeconds = 0.5f;
    static constexpr const char* kMoveState = "Move";

    engine::Ref<Q54_GameManager> gameManager;
    engine::Ref<engine::CanvasGroup> questionPanel;
    engine::Ref<engine::Image> artPieceContainer;
    std::vector<engine::SpritePtr> artPieces;
    // Particle effects: every particle system under the object plays.
    engine::Ref<engine::GameObject> confetti;
    engine::Ref<engine::GameObject> sparks;
    engine::Ref<engine::Animator> character;
    std::array<engine::Ref<engine::Image>, 2> questionContainers{};
    std::array<engine::Ref<engine::Button>, 2> answerButtons{};
    // 0 neutral, 1 right answer, 2 wrong answer.
    std::array<engine::Color, 3> containerColors{engine::Color(0.95f, 0.95f, 0.95f, 1), engine::Color(0.35f, 0.8f, 0.35f, 1),
                                                 engine::Color(0.9f, 0.35f, 0.35f, 1)};
    engine::Ref<engine::Animator> leftCurtain;
    engine::Ref<engine::Animator> rightCurtain;

    // The halves slide out of view (1.1 s); callback when the left one has arrived.
    void OpenCurtains(std::function<void()> callback);
    // The halves slide back over the stage (1.5 s); callback when the left one has arrived.
    void CloseCurtains(std::function<void()> callback);
    void QuestionAnswered(int buttonIndex, bool isCorrect);
    void ControlAnswerButtonInteractivity(bool isActive);
    void ControlQuestionPanelVisibility(bool isActive);

    // Plays every particle system under the object.
    static void playEffect(engine::GameObject* effect);

private:
    void moveCurtains(float leftX, float rightX, float seconds, std::function<void()> callback);
};
