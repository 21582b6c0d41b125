/*
 * Keeps the round's two answer counts together with their texts and switches the inner panel that
 * holds the statement and the buttons. A missing text or panel is skipped, while the counts still
 * change.
 */
#include "games/Zeriz_Iridev/QuestionPanel.h"

namespace Quorvel_ZerizIridev {

using namespace engine;

void QuestionPanel::setTrueScore(int32_t v) {
    _trueScore = v;
    if (Text* t = _trueScoreText.get()) t->setText(std::to_string(v));
}

void QuestionPanel::setFalseScore(int32_t v) {
    _falseScore = v;
    if (Text* t = _falseScoreText.get()) t->setText(std::to_string(v));
}

void QuestionPanel::Initialize() {
    ToggleQuestionPanel(true);
    setTrueScore(0);
    setFalseScore(0);
}

void QuestionPanel::SetQuestionText(const std::string& question) {
    if (Text* t = _questionText.get()) t->setText(question);
}

void QuestionPanel::ToggleQuestionPanel(bool active) {
    if (GameObject* p = _questionPanel.get()) p->setActive(active);
}

bool QuestionPanel::Asking() const {
    // An active inner panel under a switched-off parent does not count as asking.
    const GameObject* p = _questionPanel.get();
    return p && p->activeInHierarchy();
}

} // namespace Quorvel_ZerizIridev
