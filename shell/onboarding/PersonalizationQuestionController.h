#pragma once
// One personalization question: its answer items, the answers chosen (labels and indexes,
// each at most once, the indexes kept in ascending order) and its next button, which can be
// pressed only while an answer is chosen. A single-choice question keeps one answer: choosing
// another drops the first. The onboarding's questions and the training settings' controls
// are both made of it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

class PersonalizationQuestionItem;

class PersonalizationQuestionController : public engine::Component {
public:
    QV_CLONABLE(PersonalizationQuestionController)

    std::vector<engine::Ref<PersonalizationQuestionItem>> questionItems;
    std::vector<std::string> selectedOptions;
    std::vector<char> selectedOptionIndexes;
    bool IsSingleOption = false;
    bool isButtonInteractableAtStart = false;
    engine::Ref<engine::Button> questionNextButton;

    void start() override;

    // An item's toggle changed (its state is read from the item).
    void onOptionSelected(PersonalizationQuestionItem* item);
    // Selects the items at the given answer indexes ('0' is the first item). Characters that
    // are not digits naming an item are skipped with a log line.
    void setOptionsSelected(const std::vector<char>& indexes);
    // The next button can be pressed exactly while an answer is chosen.
    void controlNextButtonBehaviour();

    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;

private:
    bool isRecorded(const std::string& label) const;
    void forget(const std::string& label, char index);
};
