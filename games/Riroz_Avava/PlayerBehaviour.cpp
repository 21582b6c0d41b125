/*
 * Moves the rider along the street, makes a request when two houses are in reach and judges the
 * answer. Trigger contacts keep the list of houses, and the second one creates the request. A long
 * enough drag throws a paper, while leaving the last house without a throw is an answer too. Both
 * paths end in Answer, which clears the request and raises AnswerGiven. After OnFinish, contacts
 * are ignored until Initialize runs again.
 */
#include "games/Riroz_Avava/PlayerBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Collider.h"
#include "games/Riroz_Avava/GameManager.h"

namespace Quorvel_RirozAvava {

using namespace engine;

namespace {
// Null for events without pointer data, which OnPress and OnDrag then ignore.
const PointerEventData* asPointer(const BaseEventData& e) {
    return e.isPointerData() ? dynamic_cast<const PointerEventData*>(&e) : nullptr;
}
} // namespace

void PlayerBehaviour::awake() {
    _animator = gameObject()->getComponentInChildren<Animator>(true);
    _initialPos = transform()->position();
}

int32_t PlayerBehaviour::playerLevel() const {
    GameManager* m = GameManager::Instance.get();
    return m ? m->PlayerLevel : 1;
}

float PlayerBehaviour::SpeedMultiplierFor(int32_t level) {
    // Level 1 gives 1.0, level 6 gives 1.5, and from level 16 on it stays at 2.5; levels below 1
    // also give 1.0. The subtraction is done in double, so an extreme level cannot overflow.
    return static_cast<float>(std::clamp(1.0 + 0.1 * (static_cast<double>(level) - 1.0), 1.0, 2.5));
}

void PlayerBehaviour::setMoving(bool moving) {
    _moving = moving;
    if (Animator* a = _animator.get()) a->setEnabled(moving);
    if (AudioSource* s = _bicycleAudio.get()) {
        if (moving) s->play();
        else s->stop();
    }
}

void PlayerBehaviour::update() {
    if (!_moving) return;
    // Read every frame, so a level change from an answer alters the speed while riding.
    _speedMultiplier = SpeedMultiplierFor(playerLevel());
    Transform* t = transform();
    t->setPosition(t->position() + t->forward() * (_moveSpeed * _speedMultiplier * Time::deltaTime));
}

void PlayerBehaviour::Initialize() {
    transform()->setPosition(_initialPos);
    setCurrentRequest(std::nullopt);
    _finished = false;
    _houses.clear();
}

void PlayerBehaviour::OnFinish() {
    _finished = true;
    setCurrentRequest(std::nullopt);
    _houses.clear();
}

void PlayerBehaviour::setCurrentRequest(std::optional<RequestData> request) {
    _currentRequest = std::move(request);
    if (RequestUI* ui = _requestUI.get()) {
        // The request display is active only while a request is open.
        ui->gameObject()->setActive(_currentRequest.has_value());
        ui->Set(_currentRequest);
    }
}

void PlayerBehaviour::pruneHouses() {
    // References to destroyed houses would otherwise still count towards the two that a request
    // and a throw need.
    std::erase_if(_houses, [](const Ref<HouseBehaviour>& h) { return !h; });
}

void PlayerBehaviour::onTriggerEnter(Collider* other) {
    // The collider may sit on a child object, so the house is looked up through the parents.
    if (GameObject* go = other ? other->gameObject() : nullptr) HouseEntered(go->getComponentInParent<HouseBehaviour>());
}

void PlayerBehaviour::onTriggerExit(Collider* other) {
    if (GameObject* go = other ? other->gameObject() : nullptr) HouseLeft(go->getComponentInParent<HouseBehaviour>());
}

void PlayerBehaviour::HouseEntered(HouseBehaviour* house) {
    if (_finished || !house) return;
    pruneHouses();
    // Repeated contacts with one house must not list it twice, or it would pass for a pair.
    if (std::find(_houses.begin(), _houses.end(), house) == _houses.end()) _houses.emplace_back(house);
    // An open request is never replaced by a new pair.
    if (_houses.size() == 2 && !_currentRequest) {
        setCurrentRequest(MakeRequest(playerLevel(), *_houses[0], *_houses[1]));
        _evaluated = false;
    }
}

void PlayerBehaviour::HouseLeft(HouseBehaviour* house) {
    if (_finished || !house) return;
    auto it = std::find(_houses.begin(), _houses.end(), house);
    if (it == _houses.end()) return;
    _houses.erase(it);
    pruneHouses();
    // Passing without a throw is judged only once the last house is left, and only if no throw has
    // answered already. It is right for Neither and wrong for every other request.
    if (!_houses.empty() || !_currentRequest || _evaluated) return;
    const bool correct = _currentRequest->Alignment == HouseAlignment::Neither;
    Answer(correct, false, HouseAlignment::Neither);
}

RequestData PlayerBehaviour::MakeRequest(int32_t level, const HouseBehaviour& first, const HouseBehaviour& second) {
    RequestData request;
    // Level 2 asks for a side only. The other levels take the colour from one of the two houses,
    // so a colour request names one that is in reach.
    if (level == 2) {
        request.Alignment = Random::range(0, 2) == 0 ? HouseAlignment::Left : HouseAlignment::Right;
    } else {
        const HouseBehaviour& pick = Random::range(0, 2) == 0 ? first : second;
        request.ColorData = pick.ColorData();
        if (level < 3) {
            request.Alignment = HouseAlignment::None;
        } else {
            const int kinds = level <= 4 ? 3 : 4;  // None, Left, Right (, Neither)
            // The upper bound is exclusive and the cast relies on the enum's numbering: 3 kinds
            // give None, Left or Right, and from level 5 the fourth adds Neither.
            request.Alignment = static_cast<HouseAlignment>(Random::range(0, kinds));
        }
    }
    // Only colour requests from level 3 on can be reversed, so HouseLeft need not consider
    // Reversed for Neither.
    request.Reversed = level >= 3 && request.Alignment == HouseAlignment::None && Random::range(0.0f, 1.0f) < kReverseChance;
    return request;
}

bool PlayerBehaviour::IsRightThrow(const RequestData& request, HouseAlignment houseSide, std::optional<HouseColor> houseColor) {
    bool match = false;
    switch (request.Alignment) {
    case HouseAlignment::Neither: match = false; break;
    case HouseAlignment::Left:
    case HouseAlignment::Right: match = request.Alignment == houseSide; break;
    // A colour missing on either side counts as no match.
    case HouseAlignment::None: match = request.ColorData && houseColor && request.ColorData->Name == *houseColor; break;
    }
    // For a plain Red request only a Red house is right; reversed, a Blue house is right and the
    // Red one wrong.
    return request.Reversed ? !match : match;
}

void PlayerBehaviour::OnPress(const BaseEventData& eventData) {
    const PointerEventData* p = asPointer(eventData);
    if (!p) return;
    _initialInputPos = Vec3{p->position.x, p->position.y, 0};
    _pressed = true;
}

void PlayerBehaviour::OnDrag(const BaseEventData& eventData) {
    const PointerEventData* p = asPointer(eventData);
    if (!p || !_pressed) return;
    const float dx = p->position.x - _initialInputPos.x;
    if (std::fabs(dx) > _throwTreshold) {
        // Cleared before the throw, so one press gives at most one throw however far the drag goes
        // on.
        _pressed = false;
        Throw(dx);
    }
}

void PlayerBehaviour::Throw(float dx) {
    pruneHouses();
    if (!_currentRequest || _houses.size() != 2) return;
    const HouseAlignment side = dx < 0 ? HouseAlignment::Left : HouseAlignment::Right;
    HouseBehaviour* target = nullptr;
    for (const auto& ref : _houses) {
        HouseBehaviour* h = ref.get();
        // A house that already has its paper is passed over.
        if (h && !h->GotPaper() && h->houseAlignment() == side) {
            target = h;
            break;
        }
    }
    // With no house to take the paper nothing is judged, and the request stays open for another
    // drag.
    if (!target) return;
    const PrefabData* prefabs = GameManager::PrefabData();
    GameObject* templ = prefabs ? prefabs->PaperPrefab() : nullptr;
    // Without a paper template only the flight is left out; the throw is still judged below.
    if (templ) {
        Transform* from = _throwTransform.get();
        GameObject* paper = GameObject::instantiate(*templ, from ? from->gameObject() : gameObject());
        paper->transform()->setLocalPosition({0, 0, 0});
        paper->transform()->setLocalRotation(Quat{});
        target->ThrowPaper(paper);
    }
    const std::optional<HouseColor> color =
        target->ColorData() ? std::optional<HouseColor>(target->ColorData()->Name) : std::nullopt;
    // The request is judged while the arguments are evaluated, before Answer clears it.
    Answer(IsRightThrow(*_currentRequest, side, color), true, side);
    GameManager::PlayAudioFx(AudioFxType::Throw, 0);
}

void PlayerBehaviour::Answer(bool correct, bool thrown, HouseAlignment at) {
    _correctMove = correct;
    // Keeps HouseLeft from judging the same pair again when the houses go out of reach.
    _evaluated = true;
    // Cleared before the event, so listeners find no open request.
    setCurrentRequest(std::nullopt);
    AnswerGiven.raise(correct);
    // Sound and mark share one delay, so they come together; a pass without a throw gets both at
    // once.
    const float delay = thrown ? kFeedbackDelay : 0;
    // A wrong throw plays Fail, a wrong pass plays Miss, and either kind of right answer plays
    // Success.
    const AudioFxType sound = correct ? AudioFxType::Success : (thrown ? AudioFxType::Fail : AudioFxType::Miss);
    GameManager::PlayAudioFx(sound, delay);
    if (FeedbackUI* f = _feedbackUI.get()) f->GiveFeedback(at, correct, delay);
}

} // namespace Quorvel_RirozAvava
