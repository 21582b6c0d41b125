// The personalization questions: one panel per question (its text, its answers and its next
// button) in the question view, and the curtain that closes them.
#include "shell/onboarding/PersonalizationControls.h"
#include "shell/onboarding/PersonalizationQuestionController.h"
#include "shell/onboarding/QOnboardingBuilder.h"
#include "shell/onboarding/QOnboardingLayout.h"
#include "shell/onboarding/QOnboardingManager.h"
#include "shell/ui/QShellBuildKit.h"

using namespace engine;
using namespace QShellBuildKit;
using OL = QOnboardingLayout;

namespace {

// The purpose question's answer that leads to the exam question.
constexpr size_t kPurposeExamAnswer = 3;

} // namespace

// Builds one closed panel for each record and adds its panel, next button and question controller
// to three lists of the manager. Each list gets exactly one entry per pass, so the same index
// means the same question in all of them; a skipped or extra entry would pair a button with the
// wrong answers.
void QOnboardingBuilder::buildQuestions(QOnboardingManager& m, GameObject* root) {
    RectTransform* parent = page(root, "PersonalizationParent", P::page);
    m.PersonalizationParent = parent->gameObject();
    RectTransform* view = UI::object(parent->gameObject(), "QuestionView");
    view->stretchToParent();
    m.QuestionView = view->gameObject();

    Ref<QOnboardingManager> self(&m);
    // The records are kept in a local for the whole loop, because each pass holds a reference into
    // them.
    const auto records = QOnboardingManager::personalizationRecords();
    for (size_t i = 0; i < records.size(); ++i) {
        const PersonalizationItemModel& record = records[i];
        RectTransform* panel = UI::object(view->gameObject(), "QuestionPanel" + std::to_string(i));
        panel->stretchToParent();
        GameObject* p = panel->gameObject();

        Text* kicker = label(p, "Kicker", "Personalize your training", 34, P::primary, TextAnchor::MiddleLeft, {960, 50});
        atTopLeft(kicker->rectTransform(), OL::sideMargin, OL::questionKickerTop, {960, 50});
        kicker->setBold(true);
        const bool hasMessage = !record.Message.empty();
        // A message takes its room from the title. With one, the title spans 150 to 310, the
        // message 330 to 430 and the answers start at 460; without one, the title may reach 450
        // and the answers start at 480.
        const Vec2 titleSize = hasMessage ? OL::questionShortTitleSize : OL::questionTitleSize;
        Text* title = fittedLabel(p, "Question", record.Question, OL::questionTitleText, 40, P::ink, TextAnchor::UpperLeft, titleSize);
        atTopLeft(title->rectTransform(), OL::sideMargin, OL::questionTitleTop, titleSize);
        title->setBold(true);
        title->setWrap(true);
        if (hasMessage) {
            Text* message = fittedLabel(p, "Message", record.Message, OL::questionMessageText, 26, P::muted, TextAnchor::UpperLeft,
                                        OL::questionMessageSize);
            atTopLeft(message->rectTransform(), OL::sideMargin, OL::questionMessageTop, OL::questionMessageSize);
            message->setWrap(true);
        }
        const float answersTop = hasMessage ? OL::answersTop : OL::answersTopWithoutMessage;

        // The button is made before the answers because the answer list takes it as an argument.
        Button* next = button(p, "NextButton", "Next", OL::wideButtonSize, P::primary, P::white, OL::buttonTextSize);
        atBottom(next->rectTransform(), OL::wideButtonBottom, OL::wideButtonSize);
        // All next buttons call the same operation and pass no index, so the manager itself has to
        // know which question is open.
        next->onClick.add(&m, [self] { self.with([](QOnboardingManager& o) { o.OnSavePersonalizationAnswerClick(); }); });
        m.PersonalizationNextButtons.emplace_back(next);

        // The answers as labelled: the exam answer's label is the one the exam question
        // follows.
        std::vector<std::string> answers = record.Answers;
        // The label is replaced in a copy, leaving the record as it was. Only the first question
        // is affected, and only if it has at least four answers, since the index is 3; a shorter
        // list keeps its labels.
        if (i == 0 && answers.size() > kPurposeExamAnswer) answers[kPurposeExamAnswer] = QOnboardingManager::kExamAnswerLabel;
        PersonalizationQuestionController* q =
            PersonalizationControls::answerList(p, "Answers", answers, record.IsSingleOption, next, answersTop);
        m.createdQuestionsForPersonalization.emplace_back(q);

        // Every panel is closed on its own, so opening the question view shows none until one is
        // chosen.
        p->setActive(false);
        m.QuestionPanels.emplace_back(p);
    }

    // The curtain is made after the question view and beside it, so it lies over all the panels
    // and doesn't depend on their state. It starts both transparent and inactive.
    Image* curtain = UI::image(parent->gameObject(), "FinalCurtain", P::introDark);
    curtain->rectTransform()->stretchToParent();
    curtain->setAlpha(0);
    curtain->gameObject()->setActive(false);
    m.finalCurtain = curtain;
    parent->gameObject()->setActive(false);
}
