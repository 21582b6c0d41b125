#pragma once
// A ticket button of game Q59, bound to a lane: a press tickets the vehicle in the lane's
// check area; the ticket (the lane camera's photo with a tick or a cross) shows for 1.8 s.
// The scene binds the button's click to OnAnswerSelected.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class Q59_Lane;
class Q59_LevelController;

class Q59_AnswerButton : public engine::Component {
public:
    static constexpr float kTicketSeconds = 1.8f;

    engine::Ref<Q59_LevelController> levelController;
    engine::Ref<engine::Button> answerButton;
    engine::Ref<engine::GameObject> ticketContainer;
    engine::Ref<engine::Image> ticketIndicator;
    std::array<engine::SpritePtr, 2> indicatorSprites;  // 0 correct, 1 wrong
    engine::Ref<Q59_Lane> assignedLane;
    // The ticket's photo (the lane camera's picture) and the camera the lanes are seen
    // through, which places the button under its lane.
    engine::Ref<engine::Image> ticketPhoto;
    engine::Ref<engine::Camera> viewCamera;

    // Binds the button to a lane, shows it under the lane and gives its ticket the lane's photo.
    void Assign(Q59_Lane* lane);
    void OnAnswerSelected();
    void ShowTicket(bool isCorrect);
    void CloseTicket();

private:
    engine::RoutineId closing_ = 0;
};
