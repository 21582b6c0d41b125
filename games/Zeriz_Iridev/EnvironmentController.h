#pragma once
// The street behind the cart while a round runs: two walkers and two cars cross it, each
// after a random delay and at a random speed, with its sound once per crossing as it passes
// half its offset short of the middle; showers of rain of 10 to 15 s alternate with dry
// spells of 10 to 15 s. Nothing moves unless Active is set.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Quorvel_ZerizIridev {

class EnvironmentController : public engine::Component {
public:
    std::vector<engine::SpritePtr> _carSprites;
    float _characterOffset = 680;
    float _carOffset = 750;
    float _delayMin = 1;
    float _delayMax = 4;
    engine::Ref<engine::Image> _car;
    engine::Ref<engine::Image> _car2;
    engine::Ref<engine::GameObject> _woman1;
    engine::Ref<engine::GameObject> _woman2;
    engine::Ref<engine::Animator> _neon;
    engine::Ref<engine::GameObject> _rain;
    float _heelsVolume = 0.6f;
    float _carVolume = 0.6f;

    bool Active = false;

    // One crossing figure: which way it walks or drives, how far out it starts.
    struct Mover {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::Image> picture;  // cars only
        float direction = 1;                 // +1 to the right, -1 to the left
        float offset = 0;
        bool car = false;
        float speed = 0;
        float delay = 0;
        bool soundPlayed = false;
    };

    void Initialize();
    void OnEnd();

    void update() override;

    const std::vector<Mover>& Movers() const { return _movers; }
    float RainDuration() const { return _rainDuration; }
    float RainPause() const { return _rainPause; }

private:
    void Step(Mover& m, float dt);
    void Renew(Mover& m);
    void RainStep(float dt);
    float DrawDelay() const;
    void PickPicture(Mover& m) const;

    std::vector<Mover> _movers;
    float _rainDuration = 0;
    float _rainPause = 0;
};

} // namespace Quorvel_ZerizIridev
