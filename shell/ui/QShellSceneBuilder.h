#pragma once
// Builds the shell's part of the main scene: the main canvas with the five tab views and the
// tab bar, the Home view's recommended games, suggested workout and Lab button, the games
// view with its card template, the Workouts tab with its workout card template, the workout
// landing and info views, the workout's leave question and completed panel, the game info
// and how-to-play views, the survey, the offline panel and the weekly streak report's
// container; the in-game top bar on an overlay canvas of its own; QUIManager (on an object
// of its own, with no scroll view below it) and QWorkoutManager, with every field set and the
// handlers the views bind to their operations.
// Layout values come from QShellLayout, colours from QShellPalette.
//
// It runs before the game framework's builder, which puts its count-down and game-over view
// on the manager it returns.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"

class QUIManager;
class QWorkoutManager;
class WorkoutSelectorController;

class QShellSceneBuilder {
public:
    static QUIManager* build(engine::Scene& scene);

    // The games that the offline panel offers: they need no network.
    static constexpr const char* kOfflineGames[3] = {"Math", "Zudod_Ezazozu", "Riroz_Avava"};
    // The survey's answers, in answer-index order.
    static constexpr const char* kSurveyAnswers[6] = {"Too difficult",
                                                      "Too easy",
                                                      "I didn't understand",
                                                      "I didn't like it / boring",
                                                      "Technical problem",
                                                      "Other"};

    // The builders of the views, each under its parent.
    static void buildTabBar(QUIManager& m, engine::GameObject* parent);
    static void buildTabViews(QUIManager& m, engine::GameObject* parent);
    static void buildGamesView(QUIManager& m, engine::GameObject* view, engine::GameObject* templates);
    // content: the Home view's list.
    static void buildHomeView(QUIManager& m, engine::GameObject* content);
    static void buildWorkoutsView(QUIManager& m, engine::GameObject* view, engine::GameObject* templates);
    static void buildWorkoutLandingView(QUIManager& m, engine::GameObject* parent, engine::GameObject* templates);
    static void buildWorkoutInfoView(QUIManager& m, QWorkoutManager& w, engine::GameObject* parent, engine::GameObject* templates);
    static void buildWorkoutPanels(QUIManager& m, QWorkoutManager& w, engine::GameObject* parent);
    // A workout card under parent; iconPrefab is the template of its games' icons.
    static WorkoutSelectorController* buildWorkoutCard(engine::GameObject* parent, const std::string& name,
                                                       engine::GameObject* iconPrefab);
    static void buildGameInfoView(QUIManager& m, engine::GameObject* parent, engine::GameObject* templates);
    static void buildHowToPlayView(QUIManager& m, engine::GameObject* parent, engine::GameObject* templates);
    static void buildTopBar(QUIManager& m);
    static void buildSurvey(QUIManager& m, engine::GameObject* parent);
    static void buildOfflinePanel(QUIManager& m, engine::GameObject* parent);
    static void buildStreakReportContainer(QUIManager& m, engine::GameObject* parent);
    // The settings view's training settings panel (closed): its frame and the age dropdown.
    static void buildTrainingSettingsPanel(QUIManager& m, engine::GameObject* settingsView);
};
