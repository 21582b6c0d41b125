// The settings view's training settings panel: its frame (title, back placement left to the
// settings view) and the age group's dropdown, whose options the onboarding reads.
#include "shell/onboarding/PersonalizationControls.h"
#include "shell/onboarding/PersonalizationDropdownController.h"
#include "shell/onboarding/QOnboardingLayout.h"
#include "shell/onboarding/QOnboardingManager.h"
#include "shell/ui/QShellBuildKit.h"
#include "shell/ui/QShellSceneBuilder.h"

using namespace engine;
using namespace QShellBuildKit;
using OL = QOnboardingLayout;

namespace {

// The age question among the personalization records.
constexpr size_t kAgeQuestion = 3;

} // namespace

void QShellSceneBuilder::buildTrainingSettingsPanel(QUIManager& m, GameObject* settingsView) {
    if (!settingsView) return;
    RectTransform* panel = page(settingsView, "TrainingSettingsPanel", P::page);
    GameObject* p = panel->gameObject();
    header(p, "Training settings", "Your age group, daily goal and interests");

    Text* ageCaption = label(p, "AgeGroupCaption", "Age group", 40, P::ink, TextAnchor::MiddleLeft, {960, 70});
    atTopLeft(ageCaption->rectTransform(), L::sideMargin, OL::trainingRowTop, {960, 70});
    ageCaption->setBold(true);
    const auto records = QOnboardingManager::personalizationRecords();
    const std::vector<std::string> ages = records.size() > kAgeQuestion ? records[kAgeQuestion].Answers : std::vector<std::string>{};
    PersonalizationDropdownController* age =
        PersonalizationControls::dropdownQuestion(p, "AgeDropdown", ages, "Select your age group", OL::dropdownSize);
    atTopLeft(RectTransform::of(age->gameObject()), L::sideMargin, OL::trainingRowTop + 80, OL::dropdownSize);
    m.ageDropdown = age;

    p->setActive(false);
    m.trainingSettingsPanel = p;
}
