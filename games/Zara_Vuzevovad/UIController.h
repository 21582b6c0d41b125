#pragma once
// The atom game's interface: the progress bar towards the next element with the current and
// next element badges on a panel that slides in from above the screen, the "Time: N" label
// and the end panel. SetBar moves the bar to current / hitsToTransmute at once or in a 0.25 s
// out-quad tween that raises BarTweenCompleted when it completes.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "games/common/levelbehaviour/UIControllerBase.h"

namespace Quorvel_ZaraVuzevovad {

class UIController : public games::levelbehaviour::UIControllerBase {
public:
    QV_CLONABLE(UIController)

    static constexpr float kBarSeconds = 0.25f;
    static constexpr float kPunch = 0.18f;
    static constexpr float kPunchSeconds = 0.2f;
    static constexpr float kSlideSeconds = 0.5f;

    engine::Ref<engine::Text> _timerText;
    engine::Ref<engine::Image> _currentElementImage;
    engine::Ref<engine::Image> _nextElementImage;
    engine::Ref<engine::RectTransform> _barPanel;
    engine::Ref<engine::Slider> _barSlider;
    engine::Ref<engine::Text> _endText;  // optional: the play's hits on the end panel
    float _barPanelInitPosY = 0;
    // Height of the screen in canvas units (the panel waits above it).
    float _screenHeight = 1920;

    engine::Event<> BarTweenCompleted;

    void SetBar(int currentHits, int hitsToTransmute, bool instant);
    void SetTimerText(float timer);
    void SetCurrentElement(int current, bool punch);
    void Initialize() override;
    void SlideBar();
    void ActivateEndgamePanel();
    void SetEndSummary(int correctHits, int failedHits);

    float barValue() const;

    void onDestroy() override;

private:
    engine::Tween _barTween;
    engine::Tween _barMoveTween;
    engine::Tween _elementTween;
};

} // namespace Quorvel_ZaraVuzevovad
