#pragma once
// The game's interface: the "Level", "Score" and "Trial" texts on the UI panel, and the
// success and fail panels with the good-job, crash and water images; an end image pops in
// from scale 0.1 to 1 in kImagePopSeconds.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/common/levelbehaviour/UIControllerBase.h"

namespace Quorvel_awaytohome {

class UIController : public games::levelbehaviour::UIControllerBase {
public:
    static constexpr float kImagePopSeconds = 0.3f;
    static constexpr float kImageStartScale = 0.1f;

    engine::Ref<engine::GameObject> _successPanel;
    engine::Ref<engine::GameObject> _failPanel;
    engine::Ref<engine::GameObject> _uiPanel;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _scoreText;
    engine::Ref<engine::Text> _trialText;
    engine::Ref<engine::Image> _goodJobSprite;
    engine::Ref<engine::Image> _crashSprite;
    engine::Ref<engine::Image> _waterSprite;

    // Panels and images hidden, the UI panel shown.
    void ResetUI();
    void ShowEnd(bool success, bool isWater);
    void SetLevel(int level);
    void SetScore(int score);
    void SetTrial(int trial, int maxTries);

private:
    static void setText(const engine::Ref<engine::Text>& text, const std::string& value);
    engine::Tween _popTween;
};

} // namespace Quorvel_awaytohome
