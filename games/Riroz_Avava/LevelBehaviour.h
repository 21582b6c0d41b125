#pragma once
// The round: the rider rides the street while the timer runs; the camera keeps its place in
// the rider's frame and the backdrop drifts up. A right answer adds to CorrectAnswers (and
// every third raises the level), a wrong one lowers the level; the level has no bounds here.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "games/Riroz_Avava/PlayerBehaviour.h"
#include "games/Riroz_Avava/RoadController.h"
#include "games/common/levelbehaviour/LevelBehaviourBase.h"

namespace Quorvel_RirozAvava {

class LevelBehaviour : public games::levelbehaviour::LevelBehaviourBase {
public:
    static constexpr float kBackgroundDrift = 0.1f;  // world units per second, up

    engine::Ref<PlayerBehaviour> _player;
    engine::Ref<engine::Transform> _cameraTransform;
    engine::Ref<RoadController> _roadController;
    engine::Ref<engine::Text> _correctAnswerText;
    engine::Ref<engine::Transform> _backgroundTransform;
    engine::Vec3 _cameraOffset;
    engine::Vec3 _backgroundInitPos;
    int _falseAnswers = 0;

    int CorrectAnswers() const { return _correctAnswers; }
    void setCorrectAnswers(int n);

    void awake() override;

    // The level rule of an answer: +1 on every third right answer, -1 on every wrong one.
    static int32_t NextLevel(int32_t level, bool correct, int correctAnswersNow);

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnLoad() override;
    void RoundUpdate() override;
    void OnFinish() override;
    void ReportFinish() override;

private:
    void OnAnswerGiven(bool correct);
    int _correctAnswers = 0;
    engine::EventHandle _answerHandle = 0;
};

} // namespace Quorvel_RirozAvava
