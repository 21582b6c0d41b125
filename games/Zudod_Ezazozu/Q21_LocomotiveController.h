#pragma once
// The locomotive of game Q21's train: its own looping engine sound (while the app's sound
// is on), the idle sway and the turning wheels, and the chimney's smoke whose size grows
// with each level step up.
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace Q21_Scripts {

class Q21_GameManager;

class Q21_LocomotiveController : public engine::Component {
public:
    QV_CLONABLE(Q21_LocomotiveController)

    static constexpr float kMinSmokeSize = 0.4f, kMaxSmokeSize = 1.3f;
    static constexpr float kMinWheelSpeed = 0.3f, kMaxWheelSpeed = 2.5f;
    static constexpr const char* kWheelClip = "WheelAnim";

    engine::Ref<engine::AudioSource> _locoAudio;
    engine::Ref<engine::Animation> _idleAnim;
    engine::Ref<engine::Animation> _wheelAnim;
    engine::Vec3 _startPoint{};
    engine::Ref<engine::ParticleSystem> _smoke;
    engine::Ref<Q21_GameManager> _gameManager;

    void start() override;

    float smokeStartSize() const;
    void setSmokeStartSize(float size);
    void setWheelSpeed(float speed);
    float wheelSpeed() const;

private:
    void OnGameStart();
};

} // namespace Q21_Scripts
