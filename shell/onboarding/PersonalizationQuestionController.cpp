/*
 * Keeps the record of a question's chosen answers in step with the toggles of its items. Each
 * toggle change arrives in onOptionSelected, which adds or removes the answer, clears the others
 * of a single-choice question and updates the next button. Stored answers are restored by the same
 * path, by selecting items instead of writing the lists.
 */
#include "shell/onboarding/PersonalizationQuestionController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "shell/onboarding/PersonalizationQuestionItem.h"

using namespace engine;

void PersonalizationQuestionController::start() {
    if (Button* next = questionNextButton.get()) next->setInteractable(isButtonInteractableAtStart);
}

bool PersonalizationQuestionController::isRecorded(const std::string& label) const {
    return std::find(selectedOptions.begin(), selectedOptions.end(), label) != selectedOptions.end();
}

// Label and index leave together, so that the two lists describe the same answers. The label is
// the key of the record, so the answers of one question need distinct labels.
void PersonalizationQuestionController::forget(const std::string& label, char index) {
    std::erase(selectedOptions, label);
    std::erase(selectedOptionIndexes, index);
}

void PersonalizationQuestionController::onOptionSelected(PersonalizationQuestionItem* item) {
    if (!item) return;
    const std::string label = item->answerLabel();
    const char index = item->AnswerIndex;
    if (item->isSelected()) {
        if (IsSingleOption) {
            // The others are forgotten before their toggles go off. Going from '1' to '3', '1' is
            // removed first, so the report from its toggle finds nothing recorded and changes
            // neither list; '3' is added afterwards.
            for (const auto& ref : questionItems) {
                PersonalizationQuestionItem* other = ref.get();
                if (!other || other == item) continue;
                if (isRecorded(other->answerLabel())) forget(other->answerLabel(), other->AnswerIndex);
            }
            // Copy: a deselected item reports back into this list's owner.
            const auto items = questionItems;
            for (const auto& ref : items)
                if (PersonalizationQuestionItem* other = ref.get(); other && other != item) other->deselect();
        }
        if (!isRecorded(label)) {
            selectedOptions.push_back(label);
            selectedOptionIndexes.push_back(index);
        }
    } else if (isRecorded(label)) {
        forget(label, index);
    }
    // Has to come after the record is updated: the nested reports of deselected items can switch
    // the button off while the list is empty for a moment.
    controlNextButtonBehaviour();
    // Only the indexes are sorted, the labels stay in the order chosen. Choosing '2' and then '0'
    // gives the indexes '0', '2' but the label of '2' first, so the two lists must not be paired
    // by position.
    std::sort(selectedOptionIndexes.begin(), selectedOptionIndexes.end());
}

void PersonalizationQuestionController::setOptionsSelected(const std::vector<char>& indexes) {
    for (char c : indexes) {
        const int i = c - '0';
        if (c < '0' || c > '9' || i >= static_cast<int>(questionItems.size()) || !questionItems[static_cast<size_t>(i)]) {
            Log::warning(std::string("Personalization: no answer item for the stored index '") + Log::escaped(std::string(1, c)) +
                         "', skipped");
            continue;
        }
        // Selecting goes through the toggle, so the item's colour, the record and the next button
        // all follow.
        questionItems[static_cast<size_t>(i)]->select();
    }
}

void PersonalizationQuestionController::controlNextButtonBehaviour() {
    if (Button* next = questionNextButton.get()) next->setInteractable(!selectedOptions.empty());
}

void PersonalizationQuestionController::remapAfterClone(const std::function<Object*(Object*)>& remap) {
    for (auto& i : questionItems) remapRef(i, remap);
    remapRef(questionNextButton, remap);
}
