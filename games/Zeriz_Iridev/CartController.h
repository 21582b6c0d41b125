#pragma once
// The cart that rolls into the street and carries the cake under its cover.
//
// MoveIn rolls it from _xOffset to the middle in _moveDuration (its wheels turning by whole
// turns on the way) and raises MoveInCompleted. CoverSequence shows the cake: the cover lifts
// and tilts away in _coverDuration, the cake stays in view for the showing time, the cover
// comes down again in _coverDuration and hides the cake, and CoverCompleted is raised (with
// the defaults and a showing time of 2 s: uncovered by 0.5 s, covered again at 3 s). A cake
// with ScaleWithAnimation pops up from a squashed body as it is uncovered and squashes again
// as it is covered.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "games/Zeriz_Iridev/Cake.h"

namespace Quorvel_ZerizIridev {

class CartController : public engine::Component {
public:
    engine::Ref<engine::Transform> _wheelBig;
    engine::Ref<engine::Transform> _wheelSmall;
    engine::Ref<engine::Transform> _cakeParent;
    engine::Ref<engine::Transform> _cover;
    engine::Ref<engine::GameObject> _priceTag;
    engine::Ref<engine::Text> _priceText;
    float _xOffset = 1400;
    float _coverYOffset = 400;
    float _coverRotation = -50;
    float _moveDuration = 2;
    float _coverDuration = 0.5f;
    float _wheelBigRotation = 1440;
    float _wheelSmallRotation = 2880;

    engine::Event<> MoveInCompleted;
    engine::Event<> CoverCompleted;

    void Initialize();
    void MoveIn();
    void CoverSequence(float showDuration);
    void SetCake(Cake* cake);
    void OnEnd();

    Cake* GetCake() const { return _cake.get(); }
    const engine::Tween& MoveSequence() const { return _moveSequence; }
    const engine::Tween& CoverTween() const { return _coverSequence; }

    void onDestroy() override;

private:
    void ShowCake(bool on);
    void ShowPriceText(bool on);

    engine::Ref<Cake> _cake;
    engine::Tween _moveSequence;
    engine::Tween _coverSequence;
};

} // namespace Quorvel_ZerizIridev
