// The settings view's training settings panel: the age group's dropdown (whose options the
// onboarding reads), the daily goal's dropdown, the interests (the skills question's
// answers), the save button and its confirmation.
#include "shell/onboarding/PersonalizationControls.h"
#include "shell/onboarding/PersonalizationDropdownController.h"
#include "shell/onboarding/PersonalizationQuestionController.h"
#include "shell/onboarding/QOnboardingManager.h"
#include "shell/progress/QStreakManager.h"
#include "shell/settings/QSettingsArt.h"
#include "shell/settings/QSettingsBuildKit.h"
#include "shell/ui/QShellSceneBuilder.h"

using namespace engine;
using namespace QSettingsBuildKit;

namespace {

// The questions among the personalization records.
constexpr size_t kSkillsQuestion = 1;
constexpr size_t kAgeQuestion = 3;

std::vector<std::string> answersOf(size_t question) {
    const auto records = QOnboardingManager::personalizationRecords();
    return records.size() > question ? records[question].Answers : std::vector<std::string>{};
}

Text* caption(GameObject* p, const std::string& name, const std::string& text, float left, float top) {
    Text* t = label(p, name, text, 36, P::ink, TextAnchor::MiddleLeft, {470, 60});
    atTopLeft(t->rectTransform(), left, top, {470, 60});
    t->setBold(true);
    return t;
}

} // namespace

void QShellSceneBuilder::buildTrainingSettingsPanel(QUIManager& m, GameObject* settingsView) {
    if (!settingsView) return;
    GameObject* p = subPage(settingsView, "TrainingSettingsPanel", "Training settings", "Your age group, daily goal and interests",
                            &m.trainingSettingsGoBackButton);
    const float right = L::sideMargin + SL::trainingDropdownSize.x + 40;

    caption(p, "AgeGroupCaption", "Age group", L::sideMargin, SL::trainingCaptionTop);
    PersonalizationDropdownController* age =
        PersonalizationControls::dropdownQuestion(p, "AgeDropdown", answersOf(kAgeQuestion), "Select", SL::trainingDropdownSize);
    atTopLeft(RectTransform::of(age->gameObject()), L::sideMargin, SL::trainingDropdownTop, SL::trainingDropdownSize);
    m.ageDropdown = age;

    // Every option reads as a whole number (the daily goal is stored as one).
    caption(p, "DailyGoalCaption", "Games a day", right, SL::trainingCaptionTop);
    std::vector<std::string> goals;
    for (int i = 1; i <= 10; ++i) goals.push_back(std::to_string(i));
    PersonalizationDropdownController* goal =
        PersonalizationControls::dropdownQuestion(p, "DailyGoalDropdown", goals, "Select", SL::trainingDropdownSize);
    atTopLeft(RectTransform::of(goal->gameObject()), right, SL::trainingDropdownTop, SL::trainingDropdownSize);
    // Until a stored goal fills it (a new user's node may come after the first snapshot), it
    // shows the goal a user without one plays to.
    if (Dropdown* d = goal->dd.get()) d->selectOption(std::to_string(QStreakManager::kDefaultTarget));
    m.numberOfGamesTargetDropdown = goal;

    caption(p, "InterestsCaption", "Interests", L::sideMargin, SL::interestsCaptionTop);
    m.interestsController = PersonalizationControls::answerList(p, "Interests", answersOf(kSkillsQuestion), false, nullptr,
                                                               SL::interestsTop, SL::interestSize, SL::interestSpacing);

    m.trainingSaveButton = bottomButton(p, "TrainingSaveButton", "Save");
    m.trainingSettingsConfirmationImage = confirmationImage(p, "TrainingSettingsConfirmation", QSettingsArt::confirmation());
    m.trainingSettingsPanel = p;
}
