/*
 * Connects one answer's toggle to its question. Clicks, select and deselect all just set the
 * toggle, and the toggle's change alone leads to OnToggleSelected, which recolours the button and
 * tells the question. Because the question reads the state back from the toggle, there is no
 * second copy of it to keep in step.
 */
#include "shell/onboarding/PersonalizationQuestionItem.h"

#include "shell/onboarding/PersonalizationQuestionController.h"

using namespace engine;

void PersonalizationQuestionItem::awake() {
    cacheObject();
    bindToggle();
}

void PersonalizationQuestionItem::bindToggle() {
    if (bound_) return;
    Toggle* toggle = checkButton.get();
    if (!toggle) return;
    // Guards against a second listener, which would report each change twice: a builder binds
    // early and awake calls this again.
    bound_ = true;
    Ref<PersonalizationQuestionItem> self(this);
    toggle->onValueChanged.add(this, [self](bool on) { self.with([on](PersonalizationQuestionItem& i) { i.OnToggleSelected(on); }); });
}

std::string PersonalizationQuestionItem::answerLabel() const {
    const Text* t = tmAnswerText.get();
    return t ? t->text() : std::string();
}

bool PersonalizationQuestionItem::isSelected() const {
    const Toggle* t = checkButton.get();
    return t && t->isOn();
}

void PersonalizationQuestionItem::select() {
    if (Toggle* t = checkButton.get()) t->setIsOn(true);
}

void PersonalizationQuestionItem::deselect() {
    if (Toggle* t = checkButton.get()) t->setIsOn(false);
}

void PersonalizationQuestionItem::OnToggleSelected(bool isSelected) {
    // The button image and its colours matter to multiple-choice items only; other types go
    // straight to the report.
    if (questionType == QuestionType::MULTIPLE_CHOICE)
        if (Image* img = buttonImage.get()) img->setColor(buttonColors[isSelected ? 1 : 0]);
    if (PersonalizationQuestionController* q = questionController.get()) q->onOptionSelected(this);
}

void PersonalizationQuestionItem::onQuestionItemButtonClicked() {
    // Clicking a chosen answer turns it off, in a single-choice question too, which can leave the
    // question without an answer.
    if (Toggle* t = checkButton.get()) t->setIsOn(!t->isOn());
}

void PersonalizationQuestionItem::remapAfterClone(const std::function<Object*(Object*)>& remap) {
    remapRef(questionController, remap);
    remapRef(checkButton, remap);
    remapRef(tmAnswerText, remap);
    remapRef(buttonImage, remap);
    // The flag may have been copied as true, which would keep the clone from binding to its own
    // toggle.
    bound_ = false;
}
