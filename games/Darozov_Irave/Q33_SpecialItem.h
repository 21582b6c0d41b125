#pragma once
// A falling item of game Q33: a freeze (up to two meteors stand still for 2 s) or a shield
// (7 s). It is gone once the ship touches it, or faded out below the screen.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "games/Darozov_Irave/Q33_Constants.h"

namespace Q33_Scripts {

class Q33_GameManager;

class Q33_SpecialItem : public engine::Component {
public:
    QV_CLONABLE(Q33_SpecialItem)

    Q33::eItemSpeciality _speciality = Q33::eItemSpeciality::FREEZING;
    float _speed = -0.8f;
    engine::Ref<Q33_GameManager> _gameManager;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::Rigidbody> _rigidBody;
    bool taken = false;

    void start() override;
    void onTriggerEnter(engine::Collider* other) override;
    void onTriggerExit(engine::Collider* other) override;
    // The ship took it.
    void touchedShip();

private:
    engine::Tween fade_;
    bool leaving_ = false;
};

} // namespace Q33_Scripts
