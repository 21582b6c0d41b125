#pragma once
// The game camera over the harbour map, which is larger than the screen. It follows the boat
// under command with a dead zone (_followOffset: half its width and height; the boat is kept
// at the zone's edge), pans by dragging the map (a drag of more than 1 world unit stops the
// follow), heads for its target by the factor _panSpeed x frame time, and never lets its
// centre leave _cameraArea's box. A followed boat that is destroyed is followed no more.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"

namespace Quorvel_VazozirorEvuv {

class CameraController : public engine::Component {
public:
    engine::Ref<engine::Camera> _camera;
    float _sensitivity = 0.1f;
    float _panSpeed = 2;
    engine::Vec2 _followOffset{1, 1};
    engine::Ref<engine::BoxCollider2D> _cameraArea;

    // Whether pointer drags move the camera.
    bool Interactable = false;

    engine::Vec3 CameraPosition() const;
    engine::Vec3 targetPosition() const { return _targetPos; }
    engine::Transform* followed() const { return _followTransform.get(); }

    void Initialize();
    // The target, clamped into the area; MoveToBound also puts the camera there at once.
    void SetTarget(engine::Vec2 position);
    void MoveToBound(engine::Vec2 position);
    void Follow(engine::Transform* target) { _followTransform = target; }
    void OnFinish();

    // Bound to pointer down, drag and up on the map; other event data is ignored.
    void OnClick(engine::BaseEventData& eventData);
    void OnMove(engine::BaseEventData& eventData);
    void OnRelease(engine::BaseEventData& eventData);

    void awake() override;
    void update() override;

private:
    engine::Camera* camera() const { return _camera.get(); }

    engine::Ref<engine::Transform> _followTransform;
    engine::Vec3 _targetPos;
    engine::Vec2 _initMousePos;
    engine::Vec2 _initCameraPos;
    float _cameraZ = -10;
    bool _pressed = false;
};

} // namespace Quorvel_VazozirorEvuv
