#pragma once
// Builds the onboarding's part of the main scene under the main canvas, above the shell's
// views: the welcome view, the personalization questions (one panel per question with its
// answers and next button, the curtain) and the calibration (intro, info panel, plan loading
// with the suggested workout and its video), every view closed; and QOnboardingManager with
// its fields set and the handlers the views bind to its operations.
#include "engine/core/GameObject.h"

class QOnboardingManager;
class QUIManager;

class QOnboardingBuilder {
public:
    // The clips of the suggested workout's video (their lengths are declared in
    // data/videos.json).
    static constexpr const char* kSuggestedClips[3] = {"Assets/Videos/Suggested/1", "Assets/Videos/Suggested/2",
                                                       "Assets/Videos/Suggested/3"};

    static QOnboardingManager* build(QUIManager& ui, engine::GameObject* root);

    static void buildWelcomeView(QOnboardingManager& m, engine::GameObject* root);
    static void buildQuestions(QOnboardingManager& m, engine::GameObject* root);
    static void buildCalibration(QOnboardingManager& m, engine::GameObject* root);
    static void buildPlanLoading(QOnboardingManager& m, engine::GameObject* calibration);
};
