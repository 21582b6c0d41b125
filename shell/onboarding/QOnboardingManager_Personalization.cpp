// QOnboardingManager: the personalization questions (purpose, skills, the exam for those
// preparing for one, the age group), one panel at a time, and the answers they leave.
#include <algorithm>

#include "cloud/analytics/QAttributionEvents.h"
#include "cloud/analytics/QEventManager.h"
#include "core/QManagers.h"
#include "engine/core/Log.h"
#include "engine/ui/UITweens.h"
#include "shell/onboarding/PersonalizationDropdownController.h"
#include "shell/onboarding/PersonalizationQuestionController.h"
#include "shell/onboarding/QOnboardingManager.h"
#include "shell/ui/QUIManager.h"

using namespace engine;

namespace {

// Must equal the number of records and the size of personalizationTestAnswersForFirebase, which is
// indexed up to this count.
constexpr int kQuestionCount = 4;
// Positions shared by the records, the question panels and the created question controllers.
// Reordering one of these lists means reordering the others and changing these numbers.
constexpr int kPurposeQuestion = 0, kSkillsQuestion = 1, kExamQuestion = 2, kAgeQuestion = 3;
constexpr float kCurtainFadeSeconds = 1, kCurtainHoldSeconds = 1;

void firePersonalizationEvent(eFirePersonalizationPanelEventType type) {
    if (QEventManager* events = QManagers::QEVM.get()) events->FirePersonalizationPanelEvent(type);
}

} // namespace

// The order of the records is the order of the questions. The last value is false for the skills
// question alone, the one whose text offers multiple selection.
std::vector<PersonalizationItemModel> QOnboardingManager::personalizationRecords() {
    return {
        {"What is your purpose of training?",
         "Check the options below that fits your purpose of training. ",
         {"Keep my mind fit", "Test my cognitive skills", "Improve my weaknesses and support my strengths", "Prepare for exams",
          "Just play good (brain) games and relax"},
         true},
        {"Which areas do you want to improve?",
         "Select the skills that you want to improve(multiple selection)",
         {"Memory \u2013 I\u2019d like to recall information better", "Focus \u2013 I\u2019d like to focus better",
          "Mental Math \u2013 I\u2019d like to do mathematical operations faster",
          "Problem Solving \u2013 I\u2019d like to improve problem-solving skills",
          "Perception \u2013 I\u2019d like to process information better",
          "Coordination \u2013 I\u2019d like to improve my hand-eye coordination"},
         false},
        {"Which exam are you preparing for?",
         "",
         {"College qualification exams", "High School qualification exams", "Language Proficiency exams",
          "Professional competency exams", "Other"},
         true},
        {"We kindly ask you to select your age group to be able to tailor your study program and analyze your performance better.",
         "",
         {"18-25", "25-34", "35-44", "45-54", "55-64", "65+"},
         true},
    };
}

void QOnboardingManager::startPersonalization() {
    // Questions already answered are not asked again; the event lets the next step start at once.
    if (CheckIfPersonalizationDone()) {
        onPersonalisationCompleted.raise();
        return;
    }
    firePersonalizationEvent(eFirePersonalizationPanelEventType::PERSONALIZATION_STARTED);
    QAttributionEvents::Track(QAttributionEvents::PersonalizationStarted);
    // Must come before the event: setNextQuestion compares the index with the number of models,
    // and with none loaded 0 would equal 0 and end the questions immediately.
    createModels();
    OnQuestionView.raise();
}

void QOnboardingManager::createModels() {
    PersonalizationItemModels = personalizationRecords();
    for (const auto& b : PersonalizationNextButtons) blink(b.get());
}

void QOnboardingManager::initPersonalizationView() {
    // Begins at the first question even if the view was opened before.
    currentQuestionIndex = 0;
    setViewActive(PersonalizationParent, true);
    setViewActive(QuestionView, true);
    setNextQuestion();
}

void QOnboardingManager::setNextQuestion() {
    // The index has already moved past the panel on screen, so after the fourth panel it is 4 and
    // equals the number of models. The answers are collected before the end event, while the
    // question controllers still hold them.
    if (currentQuestionIndex == static_cast<int32_t>(PersonalizationItemModels.size())) {
        addAnswersToFirebaseString();
        onEndOfPersonalizationView.raise();
        return;
    }
    selectNextQuestionAndLoad();
}

void QOnboardingManager::selectNextQuestionAndLoad() {
    // The index is 2 here only after the skills question has been shown, so the purpose answer is
    // already available.
    if (currentQuestionIndex == kExamQuestion) {
        // The exam question follows the exam purpose only (read from the answer's label).
        const PersonalizationQuestionController* purpose =
            createdQuestionsForPersonalization.size() > kPurposeQuestion ? createdQuestionsForPersonalization[kPurposeQuestion].get()
                                                                         : nullptr;
        // A missing purpose controller counts as not preparing for an exam.
        const bool exam = purpose && std::find(purpose->selectedOptions.begin(), purpose->selectedOptions.end(),
                                               kExamAnswerLabel) != purpose->selectedOptions.end();
        // Moves from 2 to 3, so the age question is loaded in place of the exam question. It
        // cannot step over the end, since 3 is still below the four models.
        if (!exam) ++currentQuestionIndex;
    }
    loadPersonalizationQuestion();
}

void QOnboardingManager::loadPersonalizationQuestion() {
    // Visits every panel, so the previous one is closed in the same pass that opens the current
    // one.
    for (size_t i = 0; i < QuestionPanels.size(); ++i)
        if (GameObject* p = QuestionPanels[i].get()) p->setActive(static_cast<int32_t>(i) == currentQuestionIndex);
    // From here on the index is one more than the panel on screen;
    // OnSavePersonalizationAnswerClick and the end test in setNextQuestion rely on this.
    ++currentQuestionIndex;
}

// Reports the answer and moves on. The answer itself stays in its question controller until
// addAnswersToFirebaseString reads them together at the end.
void QOnboardingManager::OnSavePersonalizationAnswerClick() {
    // The panel just answered is the currentQuestionIndex-th shown (1 to 4).
    if (currentQuestionIndex < 1 || currentQuestionIndex > kQuestionCount) {
        Log::warning("Personalization: no question is shown; the answer is not saved");
        return;
    }
    // Needs the four answered events to have consecutive values. Index 1 gives the Q1 event and
    // index 4 the one three places further; with the exam skipped, the age answer therefore still
    // reports as the fourth.
    firePersonalizationEvent(static_cast<eFirePersonalizationPanelEventType>(
        static_cast<int32_t>(eFirePersonalizationPanelEventType::PERSONALIZATION_ANSWERED_Q1) + currentQuestionIndex - 1));
    setNextQuestion();
}

std::string QOnboardingManager::personalizationAnswersText() const {
    std::string out;
    // Separators are placed between entries whether or not they are filled, so four empty entries
    // give three commas.
    for (size_t i = 0; i < personalizationTestAnswersForFirebase.size(); ++i) {
        if (i) out += ",";
        out += personalizationTestAnswersForFirebase[i];
    }
    return out;
}

void QOnboardingManager::addAnswersToFirebaseString() {
    // Returns null for a position without a controller, so each answer below can be missing on its
    // own.
    auto question = [this](int i) -> PersonalizationQuestionController* {
        return i < static_cast<int>(createdQuestionsForPersonalization.size()) ? createdQuestionsForPersonalization[static_cast<size_t>(i)].get()
                                                                                : nullptr;
    };
    // 1. The skills.
    if (const PersonalizationQuestionController* skills = question(kSkillsQuestion))
        onboardingSelectedInterests = skills->selectedOptionIndexes;
    // 2. The age group: the training settings' age option of the answer's index.
    const PersonalizationQuestionController* age = question(kAgeQuestion);
    QUIManager* ui = QManagers::QUIM.get();
    const PersonalizationDropdownController* ages = ui ? ui->ageDropdown.get() : nullptr;
    std::string ageText;
    // The answer index is a digit character, so subtracting '0' gives the number: '2' becomes 2.
    // The text comes from the dropdown's options and not from the question's own labels, so both
    // lists need the same order.
    if (age && !age->selectedOptionIndexes.empty() && ages) ageText = ages->optionText(age->selectedOptionIndexes.front() - '0');
    // An empty text keeps the earlier value, which is "-1" if no age group was ever set.
    if (!ageText.empty()) onboardingSelectedAge = ageText;
    else Log::warning("Personalization: the age answer names no age group; the age group stays " + onboardingSelectedAge);
    // 3. The analytics text: i={indexes} for each question.
    for (int i = 0; i < kQuestionCount; ++i) {
        std::string chosen;
        // The index characters are strung together, so '0', '2' and '4' become 024. An exam
        // question without a selection leaves the braces empty, which keeps the numbering of the
        // later entries.
        if (const PersonalizationQuestionController* q = question(i)) chosen.assign(q->selectedOptionIndexes.begin(), q->selectedOptionIndexes.end());
        personalizationTestAnswersForFirebase[static_cast<size_t>(i)] += std::to_string(i) + "={" + chosen + "}";
    }
    const std::string text = personalizationAnswersText();
    if (QEventManager* events = QManagers::QEVM.get()) events->TEMPFirePersonalizationTESTEvent(text);
    Log::info("Personalization answers: " + text);
}

void QOnboardingManager::deactivatePersonalization() {
    // With a curtain the closing takes 2 seconds, one to fade in and one to hold, and the parent
    // view stays active under it until then.
    if (Image* curtain = finalCurtain.get()) {
        setViewActive(QuestionView, false);
        curtain->gameObject()->setActive(true);
        // Stops tweens still running on the curtain before its alpha is reset, as they would
        // overwrite the zero.
        Tweens::kill(curtain);
        curtain->setAlpha(0);
        Ref<QOnboardingManager> self(this);
        Sequence s = Tweens::sequence(curtain);
        s.append(tweenFade(curtain, 1, kCurtainFadeSeconds));
        s.appendInterval(kCurtainHoldSeconds);
        // The flag is set only here, so an app closed while the curtain is showing asks the
        // questions again at the next start.
        s.onComplete([self] {
            self.with([](QOnboardingManager& m) {
                m.setViewActive(m.PersonalizationParent, false);
                m.onPersonalisationCompleted.raise();
                m.SetPersonalizationPrefAsCompleted();
            });
        });
    } else {
        // Without a curtain the questionnaire ends at once.
        setViewActive(PersonalizationParent, false);
        onPersonalisationCompleted.raise();
        SetPersonalizationPrefAsCompleted();
    }
    // Sent in both cases. With a curtain this happens while it is still fading in, ahead of the
    // completion event.
    firePersonalizationEvent(eFirePersonalizationPanelEventType::PERSONALIZATION_COMPLETED);
    QAttributionEvents::Track(QAttributionEvents::PersonalizationCompleted);
}
