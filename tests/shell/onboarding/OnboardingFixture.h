#pragma once
// The shell on a fresh install (no onboarding flag) for the onboarding's tests, with helpers
// to read the flags, walk the questions and reach the calibration.
#include <string>
#include <vector>

#include "core/QManagers.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/onboarding/PersonalizationQuestionController.h"
#include "shell/onboarding/PersonalizationQuestionItem.h"
#include "shell/onboarding/QOnboardingManager.h"
#include "tests/support/ShellHarness.h"

namespace qtest {

class OnboardingFixture : public ShellHarness {
protected:
    OnboardingFixture() { presetOnboardingFlags.clear(); }

    static QOnboardingManager* ob() { return QManagers::QOBM.get(); }
    static bool flag(const char* key) { return engine::Prefs::hasKey(key); }
    static void setFlags(const std::vector<const char*>& keys) {
        for (const char* k : {QOnboardingManager::kOnboardedFlag, QOnboardingManager::kPersonalizationFlag,
                              QOnboardingManager::kCalibrationFlag, QOnboardingManager::kWholeOnboardingFlag})
            engine::Prefs::deleteKey(k);
        for (const char* k : keys) engine::Prefs::setInt(k, 1);
    }
    static bool shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeInHierarchy(); }
    static PersonalizationQuestionController* question(size_t i) {
        return ob() && i < ob()->createdQuestionsForPersonalization.size() ? ob()->createdQuestionsForPersonalization[i].get() : nullptr;
    }
    // The index of the question panel shown (-1: none).
    static int shownPanel() {
        if (!ob()) return -1;
        for (size_t i = 0; i < ob()->QuestionPanels.size(); ++i)
            if (shown(ob()->QuestionPanels[i])) return static_cast<int>(i);
        return -1;
    }
    // Taps answer j of the panel shown (its row, as a user would).
    bool tapAnswer(int j) { return tapObject("Answer" + std::to_string(j)); }
    bool tapNext() { return tapObject("NextButton"); }

    // From the welcome view into the questions.
    bool getStarted() {
        if (!stepUntil([&] { return gateOpen() && ob() && shown(ob()->onboardingViewParent); })) return false;
        if (!tapObject("GetStartedButton")) return false;
        // The welcome view takes taps until it has faded out.
        return stepUntil([&] { return shownPanel() == 0 && !shown(ob()->onboardingViewParent); });
    }
    // Answers every question shown: the purpose, the skills (in this order), the exam when
    // it is asked, the age group; then waits for the calibration.
    bool answerAll(int purpose, const std::vector<int>& skills, int exam, int age) {
        if (shownPanel() != 0 || !tapAnswer(purpose) || !tapNext()) return false;
        for (int s : skills)
            if (!tapAnswer(s)) return false;
        if (!tapNext()) return false;
        if (shownPanel() == 2 && (!tapAnswer(exam) || !tapNext())) return false;
        if (shownPanel() != 3 || !tapAnswer(age) || !tapNext()) return false;
        return stepUntil([&] { return shown(ob()->CalibrationParent); }, 300);
    }
};

} // namespace qtest
