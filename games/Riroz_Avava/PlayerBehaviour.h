#pragma once
// The rider. While Moving it rides along its forward axis at _moveSpeed times a multiplier
// that grows with the level. Its reach collects the houses it touches; with two in reach
// and no open request it makes one by the level. A swipe wider than _throwTreshold pixels
// throws a paper at the first house on that side that has none (once per press); leaving
// the row without a throw answers too (right only for a Neither request). Each answer is
// raised with AnswerGiven.
#include <optional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "games/Riroz_Avava/FeedbackUI.h"
#include "games/Riroz_Avava/HouseBehaviour.h"
#include "games/Riroz_Avava/RequestData.h"
#include "games/Riroz_Avava/RequestUI.h"

namespace Quorvel_RirozAvava {

class PlayerBehaviour : public engine::Component {
public:
    static constexpr float kFeedbackDelay = 0.5f;
    static constexpr float kReverseChance = 0.4f;

    float _moveSpeed = 2.5f;
    float _throwTreshold = 50;
    engine::Ref<engine::Transform> _throwTransform;
    engine::Ref<RequestUI> _requestUI;
    engine::Ref<FeedbackUI> _feedbackUI;
    engine::Ref<engine::AudioSource> _bicycleAudio;

    engine::Event<bool> AnswerGiven;

    bool Moving() const { return _moving; }
    void setMoving(bool moving);
    const std::optional<RequestData>& CurrentRequest() const { return _currentRequest; }
    void setCurrentRequest(std::optional<RequestData> request);
    const std::vector<engine::Ref<HouseBehaviour>>& houses() const { return _houses; }
    float speedMultiplier() const { return _speedMultiplier; }

    // Handlers of the input area's press and drag; data that is not pointer data is ignored.
    void OnPress(const engine::BaseEventData& eventData);
    void OnDrag(const engine::BaseEventData& eventData);

    void Initialize();
    void OnFinish();

    // The reach meeting and leaving a house.
    void HouseEntered(HouseBehaviour* house);
    void HouseLeft(HouseBehaviour* house);
    void onTriggerEnter(engine::Collider* other) override;
    void onTriggerExit(engine::Collider* other) override;

    // The multiplier of the rider's speed at a level: 1 + 0.1 (level - 1), within 1..2.5.
    static float SpeedMultiplierFor(int32_t level);
    // Whether a throw at a house of that side and colour answers the request rightly.
    static bool IsRightThrow(const RequestData& request, HouseAlignment houseSide, std::optional<HouseColor> houseColor);
    // A new request at a level, drawn from the two houses in reach.
    static RequestData MakeRequest(int32_t level, const HouseBehaviour& first, const HouseBehaviour& second);

    void awake() override;
    void update() override;

private:
    void Throw(float dx);
    void Answer(bool correct, bool thrown, HouseAlignment at);
    void pruneHouses();
    int32_t playerLevel() const;

    bool _moving = false;
    std::optional<RequestData> _currentRequest;
    bool _evaluated = false;
    bool _correctMove = false;
    float _speedMultiplier = 1;
    bool _pressed = false;
    bool _finished = false;
    engine::Vec3 _initialPos;
    engine::Vec3 _initialInputPos;
    std::vector<engine::Ref<HouseBehaviour>> _houses;
    engine::Ref<engine::Animator> _animator;
};

} // namespace Quorvel_RirozAvava
