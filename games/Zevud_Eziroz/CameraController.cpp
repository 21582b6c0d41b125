/*
 * Moves the camera towards one shared target point, which both the follow and the drag set through
 * SetTarget, so both obey the area's box. The frame update first lets a followed transform shift
 * the target, then eases the camera towards it. The pointer handlers measure a drag from where it
 * was pressed. Initialize relies on the depth that awake has stored.
 */
#include "games/Zevud_Eziroz/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Quorvel_VazozirorEvuv {

using namespace engine;

Vec3 CameraController::CameraPosition() const {
    Camera* cam = camera();
    return cam ? cam->transform()->position() : Vec3{};
}

void CameraController::awake() {
    if (Camera* cam = camera()) _cameraZ = cam->transform()->position().z;
    _targetPos = CameraPosition();
}

void CameraController::Initialize() {
    // Clears what the last round left behind; without this the view would go on tracking the old
    // transform.
    _followTransform.reset();
    if (Camera* cam = camera()) cam->transform()->setLocalPosition({0, 0, _cameraZ});
    _targetPos = CameraPosition();
    Interactable = true;
}

void CameraController::SetTarget(Vec2 position) {
    Vec3 p{position.x, position.y, 0};
    if (BoxCollider2D* area = _cameraArea.get()) p = area->bounds().closestPoint(p);
    _targetPos = {p.x, p.y, CameraPosition().z};
}

void CameraController::MoveToBound(Vec2 position) {
    SetTarget(position);
    if (Camera* cam = camera()) cam->transform()->setPosition(_targetPos);
}

void CameraController::update() {
    Camera* cam = camera();
    if (!cam) return;
    const Vec3 here = cam->transform()->position();
    if (Transform* followed = _followTransform.get()) {
        const Vec3 f = followed->position();
        const Vec2 d{f.x - here.x, f.y - here.y};
        // Inside the zone the target stays as it was. Outside, it moves just far enough: with the
        // camera at x 0, a boat at x 3 and an offset of 1, the target is x 2.
        if (std::fabs(d.x) > _followOffset.x || std::fabs(d.y) > _followOffset.y)
            SetTarget({f.x - std::clamp(d.x, -_followOffset.x, _followOffset.x),
                       f.y - std::clamp(d.y, -_followOffset.y, _followOffset.y)});
    }
    // The clamp keeps a long frame from overshooting: 2 x 0.6 s = 1.2 becomes 1, which lands on
    // the target.
    const float t = clamp01(_panSpeed * Time::deltaTime);
    cam->transform()->setPosition(Vec3::lerp(here, {_targetPos.x, _targetPos.y, _cameraZ}, t));
    if (Interactable && Input::getMouseButtonUp(0)) _pressed = false;
}

void CameraController::OnClick(BaseEventData& eventData) {
    if (!eventData.isPointerData() || !Interactable) return;
    _pressed = true;
    const Vec3 c = CameraPosition();
    _initCameraPos = {c.x, c.y};
    _initMousePos = static_cast<PointerEventData&>(eventData).position;
}

void CameraController::OnMove(BaseEventData& eventData) {
    if (!eventData.isPointerData() || !Interactable || !_pressed) return;
    const Vec2 delta = (_initMousePos - static_cast<PointerEventData&>(eventData).position) * _sensitivity;
    // At a sensitivity of 0.1 a drag of more than 10 pointer units drops the follow, which would
    // otherwise set the target again in update.
    if (delta.length() > 1) _followTransform.reset();
    SetTarget(_initCameraPos + delta);
}

void CameraController::OnRelease(BaseEventData& eventData) {
    if (!eventData.isPointerData() || !Interactable) return;
    _pressed = false;
}

void CameraController::OnFinish() {
    _followTransform.reset();
    Interactable = false;
}

} // namespace Quorvel_VazozirorEvuv
