#pragma once
// The heads-up display: the time left, the points, and the power-up meter with its four
// buttons. Button i shows once the meter passes threshold i (0.175, 0.38, 0.56, 0.78), with
// a punch as it appears, and hides below it. Using a power-up spends its step of the meter
// (the width between its threshold and the one below); Time empties it. The meter's image
// follows the meter over (new value x 0.4) seconds.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/Rurudi_Zurezudazo/PowerUpIconData.h"
#include "games/Rurudi_Zurezudazo/PowerUpType.h"

namespace Quorvel_RurudiZurezudazo {

class HUDPanel : public engine::Component {
public:
    static constexpr std::array<float, 4> _tresholds{0.175f, 0.38f, 0.56f, 0.78f};
    static constexpr float kFillSecondsPerUnit = 0.4f;

    engine::Ref<engine::Text> _timerText;
    engine::Ref<engine::Text> _scoreText;
    engine::Ref<engine::Image> _powerUpFill;
    std::vector<engine::Ref<engine::GameObject>> _powerUpButtons;  // button i: power-up type i
    std::vector<PowerUpIconData> _powerUpIcons;

    void Initialize();
    void SetTimerText(float timer);
    void SetScoreText(int score);
    void AddPowerUpAmount(float amount);
    void TogglePowerUpIcon(PowerUpType type, bool active);
    void OnPowerUpApplied(PowerUpType type);

    float PowerUpAmount() const { return _powerUpAmount; }
    // The part of the meter a power-up spends (Time: all of it).
    static float Cost(PowerUpType type);
    // The time left as shown: rounded up to whole seconds.
    static std::string TimerText(float timer);

    void onDestroy() override;

private:
    float _powerUpAmount = 0;
    engine::Tween _powerUpTween;
    std::vector<engine::Tween> _punches;
    int64_t _shownSeconds = -1;
    int _shownScore = -1;
};

} // namespace Quorvel_RurudiZurezudazo
