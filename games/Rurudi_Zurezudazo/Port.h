#pragma once
// A berth of the harbour: the boat it holds, the open request and the state of its cycle,
// its crane arm (which swings out over the boat while it is served), its request bubble, the
// waiting bubble of a served boat and a floating score label.
//
// The berth's interface (bubbles and label) hangs under _uiRoot, an object outside the
// stretched harbour, which the berth places over itself when it starts, so that the bubbles
// keep their shape whatever the screen's width. A tap on either bubble raises the shared
// BubbleSelected with this berth.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "games/Rurudi_Zurezudazo/PortState.h"
#include "games/Rurudi_Zurezudazo/Request.h"
#include "games/Rurudi_Zurezudazo/RequestBubble.h"

namespace Quorvel_RurudiZurezudazo {

class Boat;

class Port : public engine::Component {
public:
    static constexpr float kCraneTurnSeconds = 0.5f;
    static constexpr float kInitialWorkTimer = 2;
    static constexpr float kScoreMoveSeconds = 0.2f;
    static constexpr float kScoreFadeAlpha = 0.3f;

    // Scene settings.
    engine::Ref<engine::Transform> _craneTransform;  // optional
    engine::Ref<RequestBubble> _requestBubble;
    engine::Ref<engine::GameObject> _waitingBubble;
    engine::Ref<engine::Text> _scoreText;
    engine::Ref<engine::Transform> _scoreLabel;  // the label's object, moved and shown
    engine::Ref<engine::Transform> _uiRoot;
    float _scoreTextMoveAmount = 1;
    float _scoreTextMoveDuration = 0.2f;
    engine::Color _scorePosColor = engine::Color::rgba8(60, 200, 90);
    engine::Color _scoreNegColor = engine::Color::rgba8(230, 70, 60);

    engine::Ref<Boat> CurrentBoat;
    float MaxRequestTimer = 10;
    PortState State = PortState::Idle;
    float WorkTimer = kInitialWorkTimer;
    float WorkTimerMax = kInitialWorkTimer;
    float LeaveTimer = 0;

    // Shared by every berth: a berth's bubble was tapped.
    static inline engine::Event<Port*> BubbleSelected;

    bool Occupied() const { return CurrentBoat.get() != nullptr; }
    Request* CurrentRequest() const { return _currentRequest.get(); }
    // Setting a request shows the bubble, clearing it hides the bubble.
    void setCurrentRequest(std::shared_ptr<Request> request);

    void Initialize();
    void ToggleCrane(bool active);
    void ToggleBubbleSelection(bool active);
    void SetRequestSprite(engine::SpritePtr sprite);
    // "+N" (0 and more) or "-N", from the label's resting place, up and fading, then hidden.
    void ShowScore(int score);
    void ToggleWaitingBubble(bool active);

    // The label's text for a score.
    static std::string ScoreText(int score);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void raiseSelected();

    std::shared_ptr<Request> _currentRequest;
    engine::Vec3 _scoreInitPos{};
    engine::Tween _craneTween;
    engine::Sequence _scoreTween;
    engine::EventHandle _bubbleHandle = 0;
};

} // namespace Quorvel_RurudiZurezudazo
