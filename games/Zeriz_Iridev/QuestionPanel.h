#pragma once
// The statement and the two answer buttons, with the round's count of right answers on the
// true button's side and of wrong answers on the false button's.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quorvel_ZerizIridev {

class QuestionPanel : public engine::Component {
public:
    engine::Ref<engine::GameObject> _questionPanel;  // the inner panel: statement and buttons
    engine::Ref<engine::Text> _questionText;
    engine::Ref<engine::Text> _trueScoreText;
    engine::Ref<engine::Text> _falseScoreText;
    engine::Ref<engine::Button> _trueButton;
    engine::Ref<engine::Button> _falseButton;

    int32_t TrueScore() const { return _trueScore; }
    void setTrueScore(int32_t v);
    int32_t FalseScore() const { return _falseScore; }
    void setFalseScore(int32_t v);

    void Initialize();
    void SetQuestionText(const std::string& question);
    void ToggleQuestionPanel(bool active);
    // Whether the buttons are on screen (the statement is asked).
    bool Asking() const;

private:
    int32_t _trueScore = 0;
    int32_t _falseScore = 0;
};

} // namespace Quorvel_ZerizIridev
