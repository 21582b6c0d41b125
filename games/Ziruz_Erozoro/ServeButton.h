#pragma once
// The serve button: pressed, it shows its pressed picture and its label recoils by
// textRecoilAmount; released, both come back and Pressed is raised.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerEventData.h"

namespace Quorvel_ZiruzErozoro {

class ServeButton : public engine::Component {
public:
    engine::Event<> Pressed;
    engine::SpritePtr _pressedSprite;
    engine::Ref<engine::Transform> _textTransform;
    float textRecoilAmount = 0.1f;

    void awake() override;
    void OnTouchDown(const engine::PointerEventData& eventData);
    void OnTouchUp(const engine::PointerEventData& eventData);

private:
    engine::SpritePtr _defaultSprite;
    engine::Ref<engine::SpriteRenderer> _buttonSprite;
    engine::Vec3 _textInitPos{};
};

} // namespace Quorvel_ZiruzErozoro
