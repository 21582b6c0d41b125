/*
 * Turns pointer events on a card into an answer and books it in the controller's lists. Dragging
 * moves only x and records the place in _currentPosition; the release reads that record and either
 * springs the card back or hands over to answer. The controller's id lists are the shared state:
 * each answer takes the card's id out of them, and an empty idsOnScreen closes the round.
 */
#include "games/Ru_Dozu_Ro_Dadov/Q3_ShapeCard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "games/Ru_Dozu_Ro_Dadov/Q3_GameManager.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
using Q3::eQ3FxSoundStates;

namespace {

// Removes the first match only; the result tells answer whether the id was in the list.
bool removeId(std::vector<int32_t>& v, int32_t id) {
    auto it = std::find(v.begin(), v.end(), id);
    if (it == v.end()) return false;
    v.erase(it);
    return true;
}

} // namespace

void Q3_ShapeCard::awake() {
    cacheObject();
    if (!_cardSpRenderer) _cardSpRenderer = getComponent<SpriteRenderer>();
}

void Q3_ShapeCard::SetShapeCard(int32_t id, SpritePtr sprite, Vec2 spSize) {
    _id = id;
    if (SpriteRenderer* picture = _shapeSpRenderer.get()) picture->sprite = std::move(sprite);
    Q3_GameManager* gm = _gameManager.get();
    // Needs _gameManager set before the call; without it the picture keeps its template scale.
    if (GameObject* pictureObject = _sprite.get(); pictureObject && gm && gm->_shapeCount > 5)
        pictureObject->transform()->setLocalScale({0.4f, 0.4f, 0});
    games::scene::setDrawnSize(_cardSpRenderer.get(), spSize);
}

// The handlers use the controller and its camera unchecked after this test, so both must stay part
// of it.
bool Q3_ShapeCard::takesInput() const {
    Q3_GameManager* gm = _gameManager.get();
    return gm && gm->_levelTimerStatue && gm->camera;
}

int Q3_ShapeCard::sideOf(float x) {
    if (x <= kLeftThreshold) return -1;
    if (x >= kRightThreshold) return 1;
    return 0;
}

void Q3_ShapeCard::onPointerClick(PointerEventData& e) {
    if (!takesInput()) return;
    Camera* cam = _gameManager->camera.get();
    const Vec3 position = transform()->position();
    _screenPoint = cam->worldToScreenPoint(position);
    // onDrag adds this gap to the pointer's place, so the card keeps its distance from the pointer
    // and does not jump to it.
    _offset = position - cam->screenToWorldPoint({e.position.x, e.position.y, _screenPoint.z});
}

void Q3_ShapeCard::onDrag(PointerEventData& e) {
    if (!takesInput()) return;
    if (ParticleSystem* fx = _effect.get(); fx && !fx->isPlaying()) fx->play();
    Camera* cam = _gameManager->camera.get();
    const Vec3 pointer = cam->screenToWorldPoint({e.position.x, e.position.y, _screenPoint.z});
    const Vec3 position = transform()->position();
    _currentPosition = {pointer.x + _offset.x, position.y, position.z};
    transform()->setPosition(_currentPosition);
}

void Q3_ShapeCard::onPointerUp(PointerEventData&) {
    // The sparkle of a drag that the round's end cut short stops too.
    if (ParticleSystem* fx = _effect.get()) fx->stop();
    if (!takesInput()) return;
    Q3_GameManager* gm = _gameManager.get();
    const int side = sideOf(_currentPosition.x);
    if (side == 0) {
        // An unfinished move would fight the return over the position, so it is ended first.
        Tweens::kill(transform());
        tweenMove(transform(), _basePosition, kReturnSeconds).setEase(Ease::InOutBack);
    } else {
        answer(side > 0);
    }
    // After an answer this card is already marked for destruction, so only gm is used from here
    // on.
    if (gm->idsOnScreen.empty()) {
        gm->CheckResult();
        gm->StartLevel();
    }
}

void Q3_ShapeCard::answer(bool swipedRight) {
    Q3_GameManager* gm = _gameManager.get();
    gm->PlayFxBySoundState(swipedRight ? eQ3FxSoundStates::SWIPECARD : eQ3FxSoundStates::SWIPECARD2);
    std::vector<int32_t>& claimed = swipedRight ? gm->appearedIds : gm->nonAppearedIds;
    std::vector<int32_t>& other = swipedRight ? gm->nonAppearedIds : gm->appearedIds;
    // Swiping right claims the id is in appearedIds. If id 3 is in nonAppearedIds instead, the
    // first removal fails, the second takes it out there, and the answer counts as wrong.
    const bool correct = removeId(claimed, _id);
    if (!correct) removeId(other, _id);
    gm->IncDecScore(correct);
    gm->addResultObject(correct ? 0 : 1, _basePosition);
    removeId(gm->idsOnScreen, _id);
    auto& cards = gm->instantiatedShapeCards;
    // The card leaves the list before it is destroyed; Q3_UIManager reads an empty list as no
    // cards on show.
    cards.erase(std::remove_if(cards.begin(), cards.end(), [this](const Ref<Q3_ShapeCard>& c) { return c.get() == this; }),
                cards.end());
    gm->addPopEffect(_basePosition);
    GameObject::destroy(gameObject());
}
