#pragma once
// Q14's interface: the equation's two answer slots ("_" when empty), its operation sign and
// result, the submit button, the answer mark, and the two timers (the play time on the
// shell's top bar, the round time beside the panel).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Q14_GameManager;

class Q14_UIManager : public engine::Component {
public:
    static constexpr const char* kEmptySlot = "_";

    engine::Ref<engine::Button> submitBtn;
    engine::Ref<engine::Text> txtLevelTime;
    engine::Ref<engine::GameObject> operationPanel;
    engine::Ref<engine::Image> resultImg;
    std::vector<engine::SpritePtr> resultSprites;  // 0 wrong, 1 correct
    engine::Ref<engine::Text> txtNumber;
    engine::Ref<engine::Text> txtNumber2;
    engine::Ref<engine::Text> txtResult;
    engine::Ref<engine::Text> txtOpSign;
    engine::Color numberColor = engine::Color::white();
    engine::Color resultColor = engine::Color::rgba8(255, 214, 64);
    engine::Ref<Q14_GameManager> _gameManager;

    void awake() override;
    void update() override;

    void SetOperationSign(char operation);
    void ShowResult(bool isCorrect);
    void PrintTimerText(float generalTime, float levelTime);

    // The first slot that shows "_", or nullptr when both are filled.
    engine::Text* firstEmptySlot() const;
    // Both slots "_" again.
    void clearSlots();
    // The slot swells in the result colour and comes back; then both slots take numberColor.
    void animateSlot(engine::Text* slot);
    // The submit button's press pulse.
    void pulseSubmit();
    // The result label's pulse for a correct answer.
    void pulseResult();
    // A label's swell: it grows to `scale` while its colour blends to `to`, then comes back to
    // its size while blending to `back`, `seconds` each way (a sequence targeting the label).
    static engine::Tween swell(engine::Text* label, float scale, engine::Color to, engine::Color back, float seconds);

private:
    engine::Tween resultAnimation_;
    std::string shownGeneralTime_, shownLevelTime_;
};
