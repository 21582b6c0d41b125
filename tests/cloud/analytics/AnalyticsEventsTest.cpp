// QEventManager: the events of every Fire... operation after the cloud gate, nothing before
// it, values without a name, the start-up engine-analytics event, the engine-analytics
// wrapper, attribution tokens from the settings, crash reporting and the SDK start.
#include <functional>

#include "cloud/analytics/KitAnalytics.h"
#include "cloud/analytics/QAttributionEvents.h"
#include "core/QManagers.h"
#include "core/seams/Seam.h"
#include "services/Settings.h"
#include "tests/cloud/analytics/AnalyticsFixture.h"

using namespace qtest;

namespace {

// The fixture leaves the gate closed, so a test that needs it open calls openGate itself.
class AnalyticsEventsTest : public AnalyticsFixture {};

// One operation to fire and the events it must lead to, in order. A string joins event, parameter
// and value with "|"; an event without parameters is its name alone, as
// "aggregated_gamestat_card_open" is.
struct FireCase {
    const char* what;
    std::function<void(QEventManager&)> fire;
    // Empty when nothing may be sent even with the gate open, as for the game duration.
    std::vector<std::string> expected;
};

// Fires the whole table twice: with the gate closed nothing may go out, and with it open each case
// must give exactly its own events. The names are spelled as they are sent,
// "tab_buton_lab_clicked" included, so a changed spelling in the manager fails here.
TEST_F(AnalyticsEventsTest, EveryFireOperationSendsItsNamedEvent) {
    using E = QEventManager;
    // Workout 6 gives two events, one under the common name "workouts" and one under the workout's
    // own name. A game id is the event name for game and survey events, but the value for
    // how-to-play and game-over events.
    const std::vector<FireCase> cases{
        {"home", [](E& m) { m.FireHomeViewEvent(eFireHomeViewEvent::HOME_EDIT_GOAL); },
         {"home_view_events|HomeView|home_edit_goal_clicked"}},
        {"games", [](E& m) { m.FireGameViewEvent(eFireGameViewEvent::GAMEVIEW_CATEGORY_FILTER_MEMORY); },
         {"game_view_events|GameView|gameview_category_filter_memory"}},
        {"workouts view", [](E& m) { m.FireWorkoutViewEvent(eFireWorkoutViewEvent::WORKOUT_CATEGORY_FILTER_CASUAL); },
         {"workout_view_events|WorkoutView|workout_category_filter_casual"}},
        {"lab", [](E& m) { m.FireLabViewEvent(eFireLabViewEvent::LAB_BADGES); },
         {"lab_view_events|LabView|lab_badges_clicked"}},
        {"settings", [](E& m) { m.FireSettingsViewEvent(eFireSettingsBaseEventType::SETTINGS_EXIT); },
         {"settings_view_events|SettingsView|settings_exit_clicked"}},
        {"workout", [](E& m) { m.FireWorkoutEvent(eFireWorkoutBaseEventType::WORKOUT_COMPLETED, 6); },
         {"workouts|Total_brain_workout|workout_completed", "Total_brain_workout|WorkoutStats|workout_completed"}},
        {"activity", [](E& m) { m.FireActivityStatsViewEvent(eFireActivityStatsBaseEventType::ACTIVITY_STATS_SHARE); },
         {"activity_stats_panel|ActivityStatsPanel|activity_stats_share_clicked"}},
        {"performance info",
         [](E& m) { m.FirePerformanceStatsViewEvent(eFirePerformanceStatsBaseEventType::PERFORMANCE_STATS_INFO); },
         {"performance_stats_panel|PerformanceStatsPanel|performance_stats_info_clicked"}},
        {"performance all",
         [](E& m) { m.FirePerformanceStatsViewEvent(eFirePerformanceStatsBaseEventType::PERFORMANCE_STATS_FILTER_ALL); },
         {"performance_stats_panel|PerformanceStatsPanel|performance_stats_category_filter_all"}},
        {"performance memory",
         [](E& m) {
             m.FirePerformanceStatsViewEvent(eFirePerformanceStatsBaseEventType::PERFORMANCE_STATS_FILTER_MEMORY);
         },
         {"performance_stats_panel|PerformanceStatsPanel|performance_stats_category_filter_memory"}},
        {"game stats", [](E& m) { m.FireGameStatsViewEvent(eFireGameStatsEventType::GAME_STATS_CARD_OPEN); },
         {"game_stats_panel|GameStatPanel|game_stats_card_opened"}},
        {"training",
         [](E& m) { m.FireTrainingSettingsPanelEvent(eFireTrainingSettingsEventType::TRAINING_SETTINGS_SAVE_CLICK); },
         {"trainings_settings_panel|TrainingSettingsPanel|training_settings_save_clicked"}},
        {"reminders", [](E& m) { m.FireRemindersPanelEvent(eFireRemindersEventType::REMINDERS_SAVED); },
         {"reminders_panel|RemindersPanel|reminders_save_clicked"}},
        {"account",
         [](E& m) { m.FireAccountSettingsPanelEvent(eFireAccountSettingsEventType::ACCOUNT_SETTINGS_SOUND); },
         {"account_settings_panel|AccountSettingsPanel|account_settings_sound"}},
        {"onboarding",
         [](E& m) { m.FireOnboardingPanelEvent(eFireOnboardingPanelEventType::ONBOARDING_PANEL_VIEWED); },
         {"onboarding_panel|OnboardingPanel|onboarding_panel_viewed"}},
        {"personalization",
         [](E& m) { m.FirePersonalizationPanelEvent(eFirePersonalizationPanelEventType::PERSONALIZATION_ANSWERED_Q3); },
         {"personalization_panel|PersonalizationAnswers|personalization_q3_answered"}},
        {"fit test", [](E& m) { m.FireFitTestPanelEvent(eFireFitTestPanelEventType::FIT_TEST_LETS_CONTINUE); },
         {"fit_test_panel|FitTestPanel|fit_test_lets_continue_clicked"}},
        {"auth", [](E& m) { m.FireAuthPanelEvent(eFireAuthPanelEventType::AUTH_PANEL_CONTINUE_ANONYMOUSLY); },
         {"auth_panel|AuthPanel|auth_panel_continue_anonymous_clicked"}},
        {"social", [](E& m) { m.FireSocialButtonEvent(eFirebaseEventSocialButtonType::TICTOK); },
         {"button_click|social_tiktok|count"}},
        {"tab", [](E& m) { m.FireTabButtonEvent(eFirebaseEventTabButtonType::LAB); },
         {"tab_buttons|TabButtons|tab_buton_lab_clicked"}},
        {"personalization test", [](E& m) { m.TEMPFirePersonalizationTESTEvent("1,0,2,3"); },
         {"personalization_test|TEST_RESULTS|1,0,2,3"}},
        {"how to play", [](E& m) { m.FireHowToPlayViewEvent(eFireHowToPlayEventType::GO_BACK, "Math"); },
         {"howto_play_panel|howtoplay_go_back|Math"}},
        {"game over", [](E& m) { m.FireGameOverEvent(eFireGameOverEventType::GAME_OVER_RESTART, "Doz_Aza"); },
         {"game_over_panel|gameover_restart|Doz_Aza"}},
        {"survey", [](E& m) { m.FireCancellationSurveyEvent(eFireCancellationSurveyEvent::TOO_EASY, "Math"); },
         {"Math|survey_results|game_too_easy"}},
        {"main loading", [](E& m) { m.FireMainLoadingEvent(eFireMainLoadingEventType::MAIN_LOADING_COMPLETED); },
         {"main_loading|main_loading_status|main_loading_completed"}},
        {"game", [](E& m) { m.FireGameEvent(eFireGameBaseEventType::GAME_STARTED, "Math"); },
         {"Math|GameStats|game_started"}},
        {"game enjoyed", [](E& m) { m.FireGameEvent(eFireGameBaseEventType::ENJOY_THIS_GAME, "Math"); },
         {"Math|GameStats|game_enjoy_this_game"}},
        {"aggregated", [](E& m) { m.FireAggregatedEvent(eFireAggregatedEventType::AGGREGATED_GAMESTAT_CARD_OPEN); },
         {"aggregated_gamestat_card_open"}},
        {"duration", [](E& m) { m.FireGameDuration("Math", 5); }, {}},
    };

    // Before the gate nothing is sent; the social button says why.
    for (const auto& c : cases) c.fire(*events);
    EXPECT_TRUE(sent().empty());
    // A count of 1 over the whole table means that the other cases are dropped without this line.
    EXPECT_EQ(engine::Log::count("Firebase is not ready yet"), 1);

    openGate();
    // Only app_open appears, so the calls made before the gate were dropped and not queued for
    // later. Reading the list also empties it, so the first case below is compared with its own
    // events alone.
    EXPECT_EQ(sent(), (std::vector<std::string>{"app_open"}));
    EXPECT_TRUE(logged("Firebase Event push App Open"));
    EXPECT_TRUE(analytics->analyticsCollectionEnabled());
    for (const auto& c : cases) {
        c.fire(*events);
        EXPECT_EQ(sent(), c.expected) << c.what;
    }
}

// Each call has an enum value, workout or game id for which no event name exists. It must end in
// one log line and no event.
TEST_F(AnalyticsEventsTest, AValueWithoutANameIsLoggedAndSendsNothing) {
    openGate();
    // Throws away the app_open event that opening the gate sends; the next line does the same for
    // the log, so that the checks below see only the ten calls.
    sent();
    engine::Log::clearCapture();
    events->FireHomeViewEvent(static_cast<eFireHomeViewEvent>(1));  // a gap in the table
    events->FireHomeViewEvent(static_cast<eFireHomeViewEvent>(6));  // past its end
    events->FireGameEvent(static_cast<eFireGameBaseEventType>(5), "Math");
    // The workout is a plain integer, so both ends are tried: 13 above the named ones and -1
    // below.
    events->FireWorkoutEvent(eFireWorkoutBaseEventType::WORKOUT_STARTED, 13);  // an overridden workouts file
    events->FireWorkoutEvent(eFireWorkoutBaseEventType::WORKOUT_STARTED, -1);
    events->FirePerformanceStatsViewEvent(static_cast<eFirePerformanceStatsBaseEventType>(-2));
    events->FireAggregatedEvent(static_cast<eFireAggregatedEventType>(9));
    events->FireSocialButtonEvent(static_cast<eFirebaseEventSocialButtonType>(9));
    events->FireHowToPlayViewEvent(static_cast<eFireHowToPlayEventType>(2), "Math");
    events->FireGameEvent(eFireGameBaseEventType::GAME_STARTED, "");  // no game id: no event name
    EXPECT_TRUE(sent().empty());
    // One line for each of the ten calls above; a call added there raises this count.
    EXPECT_EQ(engine::Log::count("nothing sent"), 10);
    EXPECT_TRUE(logged("FireWorkoutEvent: no name for workout 13"));
}

// The gate stays closed throughout, since engine analytics do not wait for it. The checks cover
// the event sent at start, then how the wrapper turns values into event names, then its limit on
// parameters.
TEST_F(AnalyticsEventsTest, StartSendsTheEngineEventAndTheWrapperFormatsItsValues) {
    ASSERT_GE(engineAnalytics->events().size(), 1u);
    const auto& start = engineAnalytics->events()[0];
    EXPECT_EQ(start.name, "Game_start");
    ASSERT_TRUE(start.parameters.has_value());
    ASSERT_EQ(start.parameters->size(), 1u);
    EXPECT_EQ(start.parameters->at(0).first, "Game is started at time");
    // The device's local date, 2023-11-14 22:13 UTC.
    EXPECT_EQ(std::get<std::string>(start.parameters->at(0).second), "11/14/2023");

    Kit::KitAnalytics kit;
    // The wrapper appends the value to the name to make one event name. The integer 1234 becomes
    // "1,234.00" and the float 0.125 is rounded to "0.13", both with two decimals; the double 2/3
    // gets six decimals, and true becomes "True".
    kit.CustomEvent("Opened", "Lab");
    kit.CustomEvent("Points", int32_t{1234});
    kit.CustomEvent("Ratio", 0.125f);
    kit.CustomEvent("Precise", 2.0 / 3.0);
    kit.CustomEvent("Done", true);
    std::vector<std::string> names;
    // Starts at 1 to pass over Game_start, the event at index 0.
    for (size_t i = 1; i < engineAnalytics->events().size(); ++i) names.push_back(engineAnalytics->events()[i].name);
    EXPECT_EQ(names, (std::vector<std::string>{"OpenedLab", "Points1,234.00", "Ratio0.13", "Precise0.666667", "DoneTrue"}));

    // Eleven entries, p0 to p10, are one above the limit: the event is dropped whole, not cut to
    // ten. After pop_back the remaining ten go through.
    Kit::KitAnalytics::Dictionary eleven;
    for (int i = 0; i < 11; ++i) eleven.emplace_back("p" + std::to_string(i), int64_t{i});
    const size_t before = engineAnalytics->events().size();
    kit.CustomEvent("Big", eleven);
    EXPECT_EQ(engineAnalytics->events().size(), before);
    EXPECT_TRUE(logged("Check the dictionary size you are pushing, it could not be bigger than 10"));
    eleven.pop_back();
    kit.CustomEvent("Big", eleven);
    // nullopt gives an event with no parameter list at all, which the last check tells apart from
    // an empty one.
    kit.PushCustomEvents("Pushed", std::nullopt);
    ASSERT_EQ(engineAnalytics->events().size(), before + 2);
    EXPECT_EQ(engineAnalytics->events()[before].parameters->size(), 10u);
    EXPECT_FALSE(engineAnalytics->events()[before + 1].parameters.has_value());
}

// Attribution events go to a service of their own, each with a token from the settings. The test
// checks the token of each listed event, then sends two events through the seams and tries one
// unknown name directly.
TEST_F(AnalyticsEventsTest, AttributionEventsGoOutWithTheirTokenSettings) {
    // Every event has a token of the service's form in the settings.
    for (std::string_view name : QAttributionEvents::All) {
        const std::string token = QAttributionEvents::tokenOf(name);
        EXPECT_TRUE(services::AttributionService::isValidToken(token)) << name;
    }
    // Through the seams (no gate needed), by name.
    Seam<IQEventManager>::get().TrackAttributionEvent(IQEventManager::kAttributionGameStarted);
    Seam<IAuthAnalytics>::get().TrackAttributionEvent(IAuthAnalytics::kAttributionLoginFailure);
    // An unknown name returns false, and the count of 2 below shows that it sent nothing.
    EXPECT_FALSE(QAttributionEvents::Track("no_such_event"));
    ASSERT_EQ(attribution->events().size(), 2u);
    // The settings key is "attributionToken_" followed by the event name.
    EXPECT_EQ(attribution->events()[0].token, services::Settings::get("attributionToken_game_started", ""));
    EXPECT_EQ(attribution->events()[1].token, services::Settings::get("attributionToken_login_failure", ""));
    EXPECT_TRUE(logged("Unknown attribution event, nothing sent: no_such_event"));
}

// Follows the manager through its life: registered before the gate opens, services started once it
// has, seams released after it is destroyed.
TEST_F(AnalyticsEventsTest, ManagersRegisterThemselvesAndStartTheirServicesOnTheGate) {
    EXPECT_EQ(QManagers::QEVM.get(), events);
    EXPECT_EQ(QEventManager::inst.get(), events);
    // The casts give the address of the matching base within the manager; with several bases these
    // addresses can differ, so both sides must have the same base type.
    EXPECT_EQ(&Seam<IQEventManager>::get(), static_cast<IQEventManager*>(events));
    EXPECT_EQ(&Seam<IAuthAnalytics>::get(), static_cast<IAuthAnalytics*>(events));
    EXPECT_EQ(&Seam<ISocialButtonEvents>::get(), static_cast<ISocialButtonEvents*>(events));
    // Checked before the gate opens, so that the true value further down is known to come from the
    // opening.
    EXPECT_FALSE(crashes->reportsUncaughtExceptionsAsFatal());

    openGate();
    step();
    EXPECT_TRUE(crashes->reportsUncaughtExceptionsAsFatal());
    EXPECT_TRUE(messaging->isSubscribed("/topics/All"));
    EXPECT_TRUE(facebook->isInitialized());
    EXPECT_EQ(facebook->activations(), 1);
    EXPECT_NE(QManagers::QFacebookM.get(), nullptr);

    // Once the manager is gone its seams fall back to the stand-ins.
    engine::GameObject::destroy(events->gameObject());
    // Destruction takes effect at the end of the frame, so the step has to come before the check.
    step();
    EXPECT_FALSE(Seam<IQEventManager>::hasImplementation());
}

}  // namespace
