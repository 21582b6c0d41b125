#pragma once
// One answer of a personalization question: a toggle (checkButton) with the answer's label
// and index. Every change of the toggle, by the user, by a click on the item's own button or
// by select/deselect, is reported to the question exactly once. A multiple-choice item also
// shows its state in the colour of its button image.
#include <array>
#include <string>

#include "core/framework/BaseGameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class PersonalizationQuestionController;

class PersonalizationQuestionItem : public BaseGameObject {
public:
    QV_CLONABLE(PersonalizationQuestionItem)

    enum class QuestionType { MULTIPLE_CHOICE = 0, CARD = 1, DROPDOWN = 2 };

    engine::Ref<PersonalizationQuestionController> questionController;
    engine::Ref<engine::Toggle> checkButton;
    engine::Ref<engine::Text> tmAnswerText;
    char AnswerIndex = '0';
    QuestionType questionType = QuestionType::MULTIPLE_CHOICE;
    // 0: not selected, 1: selected.
    std::array<engine::Color, 2> buttonColors{engine::Color::white(), engine::Color::white()};
    engine::Ref<engine::Image> buttonImage;

    // Binds the toggle (once); runs when the item wakes. A builder calls it once the fields
    // are set, so that an item of a closed panel answers before it first wakes.
    void awake() override;
    void bindToggle();

    // The label shown ("" without one).
    std::string answerLabel() const;
    bool isSelected() const;

    // Toggle on (or off); the question hears of it when the toggle changed.
    void select();
    void deselect();
    // The toggle's change: the button colour, then the question.
    void OnToggleSelected(bool isSelected);
    // The item's own button: flips the toggle.
    void onQuestionItemButtonClicked();

    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;

private:
    bool bound_ = false;
};
