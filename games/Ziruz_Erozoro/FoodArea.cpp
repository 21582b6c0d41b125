/*
 * Turns container and pointer events into changes on the foods. Initialize empties the foods and
 * hooks up the events but leaves Active false, so selections and presses are ignored until it is
 * set; OnFinish unhooks them and ends a running drag. A selection only checks the food and takes
 * stock, and the piece is placed later, when the container reports it added. A press fills the
 * drag state that move and release read, and update carries that state over to the trash can.
 */
#include "games/Ziruz_Erozoro/FoodArea.h"

#include <string>

#include "core/input/InputController.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "games/Ziruz_Erozoro/GameManager.h"
#include "games/Ziruz_Erozoro/KitchenLayers.h"

namespace Quorvel_ZiruzErozoro {

using namespace engine;
using Quorvel_InputController::InputController;

void FoodArea::awake() {
    // The masks are looked up once here, as every pointer cast needs one of them.
    _backgroundMask = KitchenLayers::mask(KitchenLayers::background());
    _foodMask = KitchenLayers::mask(KitchenLayers::food());
    _controlMask = KitchenLayers::mask(KitchenLayers::control());
    for (const auto& f : _foods)
        if (Food* food = f.get()) food->gameObject()->setActive(false);
}

void FoodArea::Subscribe() {
    // Dropping the old handles first lets Initialize run again without a handler being called
    // twice for one event.
    Unsubscribe();
    _selectedHandle = Container::IngredientSelected.add(this, [this](Container* c) { OnIngredientSelected(c); });
    _addedHandle = Container::IngredientAdded.add(this, [this](Container* c) { OnIngredientAdded(c); });
    // Without an input controller the container events are still hooked up, but no pointer handler
    // is.
    if (InputController* input = InputController::Instance.get()) {
        _pressedHandle = input->Pressed.add(this, [this](const PointerEventData& e) { OnPointerDown(e); });
        _movedHandle = input->Moved.add(this, [this](const PointerEventData& e) { OnPointerMove(e); });
        _releasedHandle = input->Released.add(this, [this](const PointerEventData& e) { OnPointerUp(e); });
    }
}

void FoodArea::Unsubscribe() {
    if (_selectedHandle) Container::IngredientSelected.remove(_selectedHandle);
    if (_addedHandle) Container::IngredientAdded.remove(_addedHandle);
    if (InputController* input = InputController::Instance.get()) {
        if (_pressedHandle) input->Pressed.remove(_pressedHandle);
        if (_movedHandle) input->Moved.remove(_movedHandle);
        if (_releasedHandle) input->Released.remove(_releasedHandle);
    }
    // Zero means not subscribed, so a second call, such as onDestroy after OnFinish, removes
    // nothing.
    _selectedHandle = _addedHandle = _pressedHandle = _movedHandle = _releasedHandle = 0;
}

void FoodArea::Initialize() {
    for (const auto& f : _foods) {
        if (Food* food = f.get()) {
            food->ResetFood();
            food->gameObject()->setActive(false);
        }
    }
    Subscribe();
    _clicked = false;
    _foodTransform.reset();
    _initPos = {};
    _dragOffset = {};
    _tcOpen = false;
    Active = false;
}

void FoodArea::EndDrag() {
    // A food still held when the kitchen stops goes back to its place (the release that
    // would put it back no longer arrives).
    if (_clicked)
        if (Transform* t = _foodTransform.get()) t->setPosition(_initPos);
    _clicked = false;
    _tcOpen = false;
}

void FoodArea::OnFinish() {
    Unsubscribe();
    EndDrag();
    Active = false;
}

void FoodArea::onDestroy() { Unsubscribe(); }

void FoodArea::update() {
    bool anyShown = false;
    for (const auto& f : _foods)
        if (Food* food = f.get(); food && food->gameObject()->activeSelf()) anyShown = true;
    // The button is switched only when its state differs from what the foods show, not on every
    // frame.
    if (GameObject* serve = _serveButton.get(); serve && serve->activeSelf() != anyShown) serve->setActive(anyShown);
    // Written on every update, so the can closes after a release or EndDrag without either of them
    // touching it.
    if (TrashCan* can = _trashCan.get()) can->Open = _clicked && _tcOpen;
}

// The order of _foods decides when two foods accept the same type. HasType ignores what is already
// placed, so a full food is still returned and the caller has to ask separately whether it can
// take the piece.
Food* FoodArea::FoodFor(IngredientType type) const {
    for (const auto& f : _foods)
        if (Food* food = f.get(); food && food->HasType(type)) return food;
    Log::error(Log::format("No food that has ingredient {0} in it was found", {std::string(enumName(type))}));
    return nullptr;
}

void FoodArea::OnIngredientSelected(Container* container) {
    if (!Active || !container) return;
    const IngredientType type = container->IngredientType();
    Food* food = FoodFor(type);
    // This check stands before the effect and DecreaseStock, so a refused tap costs no stock and
    // makes no sound.
    if (!food || !food->IngredientCanBeAdded(type)) return;
    food->PlayFx();
    container->DecreaseStock();
    container->AddIngredient();
}

void FoodArea::OnIngredientAdded(Container* container) {
    if (!container) return;
    const IngredientType type = container->IngredientType();
    Food* food = FoodFor(type);
    if (!food) return;
    food->gameObject()->setActive(true);
    // AddIngredient checks the type again, since the food may have changed between the tap and the
    // arrival. The select sound plays only when the piece was accepted.
    if (food->AddIngredient(type)) GameManager::PlayAudioFx(AudioFxType::SelectIngredient);
}

RaycastHit2D FoodArea::Cast(const PointerEventData& eventData, uint32_t mask) const {
    GameManager* manager = GameManager::Instance.get();
    Camera* camera = manager ? manager->MainCamera() : nullptr;
    // No live manager or camera gives an empty hit, which the callers read as nothing under the
    // pointer.
    if (!camera) return {};
    return Physics2D::getRayIntersection(camera->screenPointToRay({eventData.position.x, eventData.position.y, 0}), kRayLength,
                                         mask);
}

bool FoodArea::IsTrashCan(const RaycastHit2D& hit) const {
    const TrashCan* can = _trashCan.get();
    // Comparing game objects keeps other colliders on the control layer from counting as the can.
    return hit && can && hit.gameObject() == can->gameObject();
}

void FoodArea::OnPointerDown(const PointerEventData& eventData) {
    if (!Active) return;
    RaycastHit2D hit = Cast(eventData, _foodMask);
    if (!hit) return;
    _clicked = true;
    _foodTransform = hit.transform();
    _initPos = _foodTransform->position();
    // The offset keeps the food from jumping to the pointer. A food at x 2 pressed at x 2.3 stores
    // 0.3, and moving the pointer to 5.3 then puts the food at 5.
    _dragOffset = {hit.point.x - _initPos.x, hit.point.y - _initPos.y, 0};
}

void FoodArea::OnPointerMove(const PointerEventData& eventData) {
    if (!_clicked) return;
    // The background hit supplies the world point under the pointer. Off the background the food
    // stays where it was, and its own z is kept throughout.
    if (RaycastHit2D hit = Cast(eventData, _backgroundMask))
        if (Transform* t = _foodTransform.get()) t->setPosition({hit.point.x - _dragOffset.x, hit.point.y - _dragOffset.y, t->position().z});
    _tcOpen = IsTrashCan(Cast(eventData, _controlMask));
}

void FoodArea::OnPointerUp(const PointerEventData& eventData) {
    if (!_clicked) return;
    _clicked = false;
    _tcOpen = false;
    Transform* t = _foodTransform.get();
    // The can is tested again at the release position, so the result does not depend on a move
    // event having come just before.
    if (IsTrashCan(Cast(eventData, _controlMask)) && t) {
        if (Food* food = t->gameObject()->getComponent<Food>()) food->ResetFood();
        t->gameObject()->setActive(false);
        GameManager::PlayAudioFx(AudioFxType::TrashThrow);
    }
    // A trashed food is moved back while hidden, so it stands in its place when the next
    // ingredient shows it.
    if (t) t->setPosition(_initPos);
}

} // namespace Quorvel_ZiruzErozoro
