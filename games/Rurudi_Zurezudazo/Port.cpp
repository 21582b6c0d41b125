/*
 * Drives what one berth shows, while its timers and state are set from outside. Taps on the
 * request bubble or the waiting bubble both end in one shared event that carries this berth.
 * update() turns the open request's timers into bubble fills each frame. awake() has to run before
 * Initialize() or ShowScore(), because both put the score label back at the position it records.
 */
#include "games/Rurudi_Zurezudazo/Port.h"

#include <cstdlib>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/UITweens.h"
#include "games/Rurudi_Zurezudazo/Boat.h"

namespace Quorvel_RurudiZurezudazo {

using namespace engine;

namespace {
// An empty reference is ignored, and an object already in the wanted state is not switched again.
void setActive(const Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.get(); o && o->activeSelf() != on) o->setActive(on);
}
} // namespace

void Port::raiseSelected() { BubbleSelected.raise(this); }

void Port::awake() {
    setCurrentRequest(nullptr);
    if (Transform* label = _scoreLabel.get()) _scoreInitPos = label->localPosition();
    if (RequestBubble* bubble = _requestBubble.get()) {
        bubble->setProgressFillAmount(0);
        _bubbleHandle = bubble->BubbleSelected.add(this, [this] { raiseSelected(); });
    }
    if (GameObject* waiting = _waitingBubble.get())
        if (auto* button = waiting->getComponent<Button>()) button->onClick.add(this, [this] { raiseSelected(); });
}

void Port::start() {
    // Over the berth, at the berth's (stretched) place on the screen.
    if (Transform* ui = _uiRoot.get()) {
        const Vec3 p = transform()->position();
        // Only x and y follow the berth; the interface root keeps its own depth.
        ui->setPosition({p.x, p.y, ui->position().z});
    }
}

void Port::onDestroy() {
    _craneTween.kill();
    _scoreTween.kill();
    // A handle of 0 means no subscription is held, so there is nothing to remove.
    if (RequestBubble* bubble = _requestBubble.get(); bubble && _bubbleHandle) bubble->BubbleSelected.remove(_bubbleHandle);
    _bubbleHandle = 0;
}

void Port::setCurrentRequest(std::shared_ptr<Request> request) {
    _currentRequest = std::move(request);
    if (RequestBubble* bubble = _requestBubble.get()) setActive(Ref<GameObject>(bubble->gameObject()), _currentRequest != nullptr);
}

void Port::Initialize() {
    State = PortState::Idle;
    setCurrentRequest(nullptr);
    ToggleBubbleSelection(false);
    ToggleWaitingBubble(false);
    // Kill the turn first, or a running tween would go on rotating the arm after it is snapped
    // back.
    _craneTween.kill();
    if (Transform* arm = _craneTransform.get()) arm->setRotation(transform()->rotation());
    // Equal values make update() compute a progress of 1 - 2/2 = 0.
    WorkTimer = WorkTimerMax = kInitialWorkTimer;
    if (RequestBubble* bubble = _requestBubble.get()) bubble->setProgressFillAmount(0);
    _scoreTween.kill();
    if (Transform* label = _scoreLabel.get()) {
        label->setLocalPosition(_scoreInitPos);
        label->gameObject()->setActive(false);
    }
}

void Port::ToggleCrane(bool active) {
    Transform* arm = _craneTransform.get();
    if (!arm) return;
    _craneTween.kill();
    // The vector from the berth to the arm sets the swing, so it depends on where the arm stands.
    const Quat to = active ? Quat::lookRotation({0, 0, 1}, arm->position() - transform()->position()) : transform()->rotation();
    _craneTween = tweenRotateQuaternion(arm, to, kCraneTurnSeconds).setEase(Ease::Linear);
}

void Port::ToggleBubbleSelection(bool active) {
    if (Boat* boat = CurrentBoat.get()) boat->setSelected(active);
    if (RequestBubble* bubble = _requestBubble.get()) bubble->setSelected(active);
}

void Port::SetRequestSprite(SpritePtr sprite) {
    if (RequestBubble* bubble = _requestBubble.get()) bubble->setSprite(std::move(sprite));
}

std::string Port::ScoreText(int score) {
    // Widened first because the magnitude of the lowest int does not fit an int.
    const long long magnitude = std::llabs(static_cast<long long>(score));
    return (score >= 0 ? "+" : "-") + std::to_string(magnitude);
}

void Port::ShowScore(int score) {
    _scoreTween.kill();
    Transform* label = _scoreLabel.get();
    Text* text = _scoreText.get();
    if (!label || !text) return;
    text->setText(ScoreText(score));
    // A killed rise can leave the label partway up, so each score starts from rest.
    label->setLocalPosition(_scoreInitPos);
    // Setting the whole colour also replaces the alpha left by an earlier fade.
    text->setColor(score >= 0 ? _scorePosColor : _scoreNegColor);
    label->gameObject()->setActive(true);
    Ref<Transform> l(label);
    _scoreTween = Tweens::sequence(label);
    _scoreTween.insert(0, tweenLocalMoveY(label, _scoreInitPos.y + _scoreTextMoveAmount, kScoreMoveSeconds));
    _scoreTween.insert(0, tweenFade(text, kScoreFadeAlpha, _scoreTextMoveDuration));
    // Holds a reference instead of the raw pointer, since the label may be gone when this runs.
    _scoreTween.appendCallback([l] {
        if (Transform* t = l.get()) t->gameObject()->setActive(false);
    });
}

void Port::ToggleWaitingBubble(bool active) { setActive(_waitingBubble, active); }

void Port::update() {
    Request* request = _currentRequest.get();
    RequestBubble* bubble = _requestBubble.get();
    if (!request || !bubble) return;
    bubble->setTimerEnabled(State == PortState::WaitingRequest);
    bubble->setTimerFillAmount(MaxRequestTimer > 0 ? request->Timer / MaxRequestTimer : 0.0f);
    // With 0.5 of 2 seconds left the fill is 0.75; a maximum of 0 counts as finished.
    bubble->setProgressFillAmount(WorkTimerMax > 0 ? 1 - WorkTimer / WorkTimerMax : 1.0f);
}

} // namespace Quorvel_RurudiZurezudazo
