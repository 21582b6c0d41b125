#pragma once
// The play's interface: the buttons and the in-play labels, the pollution slider, the time
// fill, the garbage count, and the start and end panels.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Quorvel_GarbageHunt {

class UIController : public engine::Component {
public:
    QV_CLONABLE(UIController)
    engine::Ref<engine::GameObject> _inputPanel, _guiPanel, _startingPanel, _endGamePanel;
    engine::Ref<engine::Text> _levelText, _garbageText;
    engine::Ref<engine::Slider> _pollutionSlider;
    engine::Ref<engine::Image> _timeFillImage;

    void awake() override;
    void onDestroy() override;
    void Initialize();
    void ResetBlurAmount();
    void DisableStartPanel();
    void ActivateEndgamePanel();
    void SetGarbageText(int count);
    void SetTimerText(float timer);
    void SetBlurAmount(float blurAmount);
    void SetLevelText(int count);

private:
    engine::Tween _pollutionTween, _clampedTween;
};

} // namespace Quorvel_GarbageHunt
