// The fixed texts: captions, game-over messages, flag prefixes and every analytics name
// table row by row (each row addressed through its enumeration value).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/QManagers.h"
#include "core/models/AnalyticsEnums.h"
#include "core/texts/QTexts.h"
#include "tests/support/EngineFixture.h"

namespace {

// The tables differ in length and std::array carries its length in its type, so N is deduced and
// one function serves them all.
template <size_t N>
int nonEmpty(const std::array<std::string_view, N>& table) {
    int n = 0;
    // An empty text marks a number without a name. The result says how many names a table holds
    // but not where they are; the row checks further down cover the places.
    for (auto s : table) n += s.empty() ? 0 : 1;
    return n;
}

// The performance statistics table is shifted by one against its enumeration: the name for value v
// is at place v + 1. The other enumerations index their tables directly. Looking up one of these
// values without the shift would give the name of its neighbour or an empty text.
int plusOne(eFirePerformanceStatsBaseEventType v) { return static_cast<int>(v) + 1; }

// Stands in for a real text component. setTextOfTextMesh takes the label type as a template
// parameter, so a type with a fitting setText is enough and this test needs no engine running.
struct FakeLabel {
    std::string text;
    // Takes its own copy of the text, so the label does not depend on how long the caller's text
    // lives.
    void setText(std::string t) { text = std::move(t); }
};

}  // namespace

// Needs no QTexts component: the captions and lookups used here are static and work before an
// instance has been created.
TEST(QTexts, CaptionsMessagesAndFlagPrefixes) {
    EXPECT_EQ(QTexts::textHome, "Home");
    EXPECT_EQ(QTexts::textGames, "Games");
    EXPECT_EQ(QTexts::textSettings, "Settings");
    EXPECT_EQ(QTexts::getGameOverMessageByStatus(eGameOverStatus::GAMEOVER), "Game Over");
    EXPECT_EQ(QTexts::getGameOverMessageByStatus(eGameOverStatus::TIMESUP), "Time's Up!");
    // An unknown status must give an empty text and not read past the end of the messages. A cast
    // like this stands for a number that matches no named status.
    EXPECT_EQ(QTexts::getGameOverMessageByStatus(static_cast<eGameOverStatus>(7)), "");
    // The text shown is written by hand and cannot be built from the enumeration name: this one
    // has a hyphen and spaces, and the next one has a lower-case "term".
    EXPECT_EQ(QTexts::gameTag(eGameSubCategory::HANDEYECOORDINATION), "Hand-Eye Coordination");
    EXPECT_EQ(QTexts::gameTag(eGameSubCategory::VISUALSHORTTERMMEMORY), "Visual Short-term Memory");
    // The spelling of the enumeration name and of the text on screen are independent. The name is
    // also what catalogue files are matched against, so the two must be changed separately.
    EXPECT_EQ(QTexts::gameTag(eGameSubCategory::DIVIEDATTENTION), "Divided Attention");
    // The enumeration has 22 values, 0 to 21, so 22 is the first number past the end. A value
    // added to it would make this check fail and call for a text of its own.
    EXPECT_EQ(QTexts::gameTag(static_cast<eGameSubCategory>(22)), "");
    // The lower bound needs its own check, because a test for "too large" alone on a signed number
    // would let -1 through.
    EXPECT_EQ(QTexts::gameTag(static_cast<eGameSubCategory>(-1)), "");
    // The flag for a game is the prefix, an underscore and the game id, here "game_tutorial" + "_"
    // + "Math". The prefix is turned into a std::string first so that + joins texts. A changed
    // prefix would give every game a different flag, and flags stored under the old one would no
    // longer be found.
    EXPECT_EQ(std::string(QTexts::tutorialKey) + "_" + "Math", "game_tutorial_Math");
    EXPECT_EQ(QTexts::howtoplayKey, "htp");

    FakeLabel label;
    // The label is passed by address and changed in place; the function gives nothing back that is
    // checked here.
    QTexts::setTextOfTextMesh(&label, QTexts::textGames);
    EXPECT_EQ(label.text, "Games");
    // The type is spelled out because it cannot be deduced from nullptr. There is nothing to
    // compare afterwards: the check is that a null label is passed over and the test reaches its
    // end.
    QTexts::setTextOfTextMesh<FakeLabel>(nullptr, "ignored");
}

// Works in two directions. The rows show that each expected name is found at its place, and the
// counts show that a table holds no further names. Either half alone would miss something: a stray
// name in an unused place passes all rows, and two swapped names leave every count right.
TEST(QTexts, AnalyticsNameTablesHoldExactlyTheirRows) {
    // Both sides are views, so nothing is copied, and comparing them compares the characters and
    // not the addresses.
    struct Row { std::string_view actual; std::string_view expected; };
    // Rows go through the enumeration value where there is one, so renumbering an enumeration
    // without moving its table makes them fail; the workout names have none here and use plain
    // numbers from 0 to 12. The expected texts are spelled out because they do not follow from the
    // enumeration names: SOCIAL_BUTTONS is "button_click", SURVEY_CANCELLATION is "survey_results"
    // and TRAINING_SETTINGS_PANEL is "trainings_settings_panel". Reports group events by these
    // exact texts, so an edit to one of them starts a new series.
    const Row rows[] = {
        {QTexts::at(QTexts::FIRE_EVENT_NAMES, eFirebaseBaseEventType::HOME_VIEW_EVENTS), "home_view_events"},
        {QTexts::at(QTexts::FIRE_EVENT_NAMES, eFirebaseBaseEventType::GAME_VIEW_EVENTS), "game_view_events"},
        {QTexts::at(QTexts::FIRE_EVENT_NAMES, eFirebaseBaseEventType::WORKOUT_VIEW_EVENTS), "workout_view_events"},
        {QTexts::at(QTexts::FIRE_EVENT_NAMES, eFirebaseBaseEventType::LAB_VIEW_EVENTS), "lab_view_events"},
        {QTexts::at(QTexts::FIRE_EVENT_NAMES, eFirebaseBaseEventType::SETTINGS_VIEW_EVENTS), "settings_view_events"},
        {QTexts::at(QTexts::FIRE_EVENT_NAMES, eFirebaseBaseEventType::WORKOUTS), "workouts"},
        {QTexts::at(QTexts::FIRE_EVENT_NAMES, eFirebaseBaseEventType::ACTIVITY_STATS_PANEL), "activity_stats_panel"},
        {QTexts::at(QTexts::FIRE_EVENT_NAMES, eFirebaseBaseEventType::PERFORMANCE_STATS_PANEL), "performance_stats_panel"},
        {QTexts::at(QTexts::FIRE_EVENT_NAMES, eFirebaseBaseEventType::GAME_STATS_PANEL), "game_stats_panel"},
        {QTexts::at(QTexts::FIRE_EVENT_NAMES, eFirebaseBaseEventType::TRAINING_SETTINGS_PANEL), "trainings_settings_panel"},
        {QTexts::at(QTexts::FIRE_EVENT_NAMES, eFirebaseBaseEventType::REMINDERS_PANEL), "reminders_panel"},
        {QTexts::at(QTexts::FIRE_EVENT_NAMES, eFirebaseBaseEventType::ACCOUNT_SETTINGS_PANEL), "account_settings_panel"},
        {QTexts::at(QTexts::FIRE_EVENT_NAMES, eFirebaseBaseEventType::ONBOARDING_PANEL), "onboarding_panel"},
        {QTexts::at(QTexts::FIRE_EVENT_NAMES, eFirebaseBaseEventType::PERSONALIZATION_PANEL), "personalization_panel"},
        {QTexts::at(QTexts::FIRE_EVENT_NAMES, eFirebaseBaseEventType::FIT_TEST_PANEL), "fit_test_panel"},
        {QTexts::at(QTexts::FIRE_EVENT_NAMES, eFirebaseBaseEventType::AUTH_PANEL), "auth_panel"},
        {QTexts::at(QTexts::FIRE_EVENT_NAMES, eFirebaseBaseEventType::SOCIAL_BUTTONS), "button_click"},
        {QTexts::at(QTexts::FIRE_EVENT_NAMES, eFirebaseBaseEventType::TAB_BUTTONS), "tab_buttons"},
        {QTexts::at(QTexts::FIRE_EVENT_NAMES, eFirebaseBaseEventType::GAME), "game"},
        {QTexts::at(QTexts::FIRE_EVENT_NAMES, eFirebaseBaseEventType::PERSONALIZATION_TEST), "personalization_test"},
        {QTexts::at(QTexts::FIRE_EVENT_NAMES, eFirebaseBaseEventType::HOWTOPLAY_PANEL), "howto_play_panel"},
        {QTexts::at(QTexts::FIRE_EVENT_NAMES, eFirebaseBaseEventType::GAMEOVER_PANEL), "game_over_panel"},
        {QTexts::at(QTexts::FIRE_EVENT_NAMES, eFirebaseBaseEventType::SURVEY_CANCELLATION), "survey_results"},
        {QTexts::at(QTexts::FIRE_EVENT_NAMES, eFirebaseBaseEventType::MAIN_LOADING), "main_loading"},
        {QTexts::at(QTexts::FIRE_SOCIAL_BUTTONS, eFirebaseEventSocialButtonType::SETTINGS_PRIVACY), "settings_privacy"},
        {QTexts::at(QTexts::FIRE_SOCIAL_BUTTONS, eFirebaseEventSocialButtonType::SETTINGS_HELP), "settings_help"},
        {QTexts::at(QTexts::FIRE_SOCIAL_BUTTONS, eFirebaseEventSocialButtonType::TICTOK), "social_tiktok"},
        {QTexts::at(QTexts::FIRE_SOCIAL_BUTTONS, eFirebaseEventSocialButtonType::TWITTER), "social_twitter"},
        {QTexts::at(QTexts::FIRE_SOCIAL_BUTTONS, eFirebaseEventSocialButtonType::INSTAGRAM), "social_instagram"},
        {QTexts::at(QTexts::FIRE_SOCIAL_BUTTONS, eFirebaseEventSocialButtonType::FACEBOOK), "social_facebook"},
        {QTexts::at(QTexts::FIRE_SOCIAL_BUTTONS, eFirebaseEventSocialButtonType::YOUTUBE), "social_youtube"},
        {QTexts::at(QTexts::FIRE_SOCIAL_BUTTONS, eFirebaseEventSocialButtonType::LINKEDIN), "social_linkedin"},
        {QTexts::at(QTexts::FIRE_SOCIAL_BUTTONS, eFirebaseEventSocialButtonType::TERMSOFUSE), "terms_of_use"},
        {QTexts::at(QTexts::FIRE_TAB_BUTON_NAMES, eFirebaseEventTabButtonType::HOME), "tab_buton_home_clicked"},
        {QTexts::at(QTexts::FIRE_TAB_BUTON_NAMES, eFirebaseEventTabButtonType::GAMES), "tab_buton_games_clicked"},
        {QTexts::at(QTexts::FIRE_TAB_BUTON_NAMES, eFirebaseEventTabButtonType::WORKOUTS), "tab_buton_workouts_clicked"},
        {QTexts::at(QTexts::FIRE_TAB_BUTON_NAMES, eFirebaseEventTabButtonType::LAB), "tab_buton_lab_clicked"},
        {QTexts::at(QTexts::FIRE_TAB_BUTON_NAMES, eFirebaseEventTabButtonType::SETTINGS), "tab_buton_settings_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_WORKOUT_NAMES, 0), "Memory_booster"},
        {QTexts::at(QTexts::FIRE_EVENT_WORKOUT_NAMES, 1), "Deep_focus"},
        {QTexts::at(QTexts::FIRE_EVENT_WORKOUT_NAMES, 2), "Train_your_perceptual_skills"},
        {QTexts::at(QTexts::FIRE_EVENT_WORKOUT_NAMES, 3), "Be_a_better_problem_solver"},
        {QTexts::at(QTexts::FIRE_EVENT_WORKOUT_NAMES, 4), "Train_hand_eye_coordination"},
        {QTexts::at(QTexts::FIRE_EVENT_WORKOUT_NAMES, 5), "Morning_brain_warm_up"},
        {QTexts::at(QTexts::FIRE_EVENT_WORKOUT_NAMES, 6), "Total_brain_workout"},
        {QTexts::at(QTexts::FIRE_EVENT_WORKOUT_NAMES, 7), "Quick_stretching"},
        {QTexts::at(QTexts::FIRE_EVENT_WORKOUT_NAMES, 8), "A_piece_of_cake"},
        {QTexts::at(QTexts::FIRE_EVENT_WORKOUT_NAMES, 9), "Intense_Workout"},
        {QTexts::at(QTexts::FIRE_EVENT_WORKOUT_NAMES, 10), "Enhance_your_driving_skills"},
        {QTexts::at(QTexts::FIRE_EVENT_WORKOUT_NAMES, 11), "Coffee_break"},
        {QTexts::at(QTexts::FIRE_EVENT_WORKOUT_NAMES, 12), "Zoom_games"},
        {QTexts::at(QTexts::FIRE_EVENT_GAMEOVER_NAMES, eFireGameOverEventType::GAME_OVER_COMPLETED), "gameover_completed"},
        {QTexts::at(QTexts::FIRE_EVENT_GAMEOVER_NAMES, eFireGameOverEventType::GAME_OVER_RESTART), "gameover_restart"},
        {QTexts::at(QTexts::FIRE_EVENT_GAMEOVER_NAMES, eFireGameOverEventType::GAME_OVER_RETURN_HOME), "gameover_return_home"},
        {QTexts::at(QTexts::FIRE_EVENT_GAMEOVER_NAMES, eFireGameOverEventType::GAME_OVER_CONTINUE_WORKOUT), "gameover_continue_workout"},
        {QTexts::at(QTexts::FIRE_EVENT_HOMEVIEW_NAMES, eFireHomeViewEvent::HOME_CHECKOUT_LAB), "home_check_out_lab_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_HOMEVIEW_NAMES, eFireHomeViewEvent::HOME_NOTIFICATION), "home_notification_bell_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_HOMEVIEW_NAMES, eFireHomeViewEvent::HOME_EDIT_GOAL), "home_edit_goal_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_HOMEVIEW_NAMES, eFireHomeViewEvent::HOME_PANEL_OPEN), "home_panel_open_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_GAMEVIEW_NAMES, eFireGameViewEvent::GAMEVIEW_MOST_POPULAR_GAME), "gameview_most_popular_game_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_GAMEVIEW_NAMES, eFireGameViewEvent::GAMEVIEW_CATEGORY_FILTER_ALL), "gameview_category_filter_all"},
        {QTexts::at(QTexts::FIRE_EVENT_GAMEVIEW_NAMES, eFireGameViewEvent::GAMEVIEW_CATEGORY_FILTER_PROBLEMSOLVING), "gameview_category_filter_problem_solving"},
        {QTexts::at(QTexts::FIRE_EVENT_GAMEVIEW_NAMES, eFireGameViewEvent::GAMEVIEW_CATEGORY_FILTER_MEMORY), "gameview_category_filter_memory"},
        {QTexts::at(QTexts::FIRE_EVENT_GAMEVIEW_NAMES, eFireGameViewEvent::GAMEVIEW_CATEGORY_FILTER_COORDINATION), "gameview_category_filter_coordination"},
        {QTexts::at(QTexts::FIRE_EVENT_GAMEVIEW_NAMES, eFireGameViewEvent::GAMEVIEW_CATEGORY_FILTER_ATTENTION), "gameview_category_filter_attention"},
        {QTexts::at(QTexts::FIRE_EVENT_GAMEVIEW_NAMES, eFireGameViewEvent::GAMEVIEW_CATEGORY_FILTER_PERCEPTION), "gameview_category_filter_perception"},
        {QTexts::at(QTexts::FIRE_EVENT_GAME_BASE_EVENTS, eFireGameBaseEventType::GAMEINFOVIEW), "game_info_view"},
        {QTexts::at(QTexts::FIRE_EVENT_GAME_BASE_EVENTS, eFireGameBaseEventType::HOWTOPLAY), "game_howto_play"},
        {QTexts::at(QTexts::FIRE_EVENT_GAME_BASE_EVENTS, eFireGameBaseEventType::GAME_STARTED), "game_started"},
        {QTexts::at(QTexts::FIRE_EVENT_GAME_BASE_EVENTS, eFireGameBaseEventType::GAME_COMPLETED), "game_completed"},
        {QTexts::at(QTexts::FIRE_EVENT_GAME_BASE_EVENTS, eFireGameBaseEventType::GAME_CANCELED), "game_canceled"},
        {QTexts::at(QTexts::FIRE_EVENT_GAME_BASE_EVENTS, eFireGameBaseEventType::ENJOY_THIS_GAME), "game_enjoy_this_game"},
        {QTexts::at(QTexts::FIRE_EVENT_HOWTO_PLAY_NAMES, eFireHowToPlayEventType::GAME_START), "howtoplay_game_start"},
        {QTexts::at(QTexts::FIRE_EVENT_HOWTO_PLAY_NAMES, eFireHowToPlayEventType::GO_BACK), "howtoplay_go_back"},
        {QTexts::at(QTexts::FIRE_EVENT_WORKOUTVIEW_NAMES, eFireWorkoutViewEvent::WORKOUT_TODAYS_SPECIAL_WORKOUT), "workout_todays_special_workout_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_WORKOUTVIEW_NAMES, eFireWorkoutViewEvent::WORKOUT_CATEGORY_FILTER_ADVANCED), "workout_category_filter_advanced"},
        {QTexts::at(QTexts::FIRE_EVENT_WORKOUTVIEW_NAMES, eFireWorkoutViewEvent::WORKOUT_CATEGORY_FILTER_CASUAL), "workout_category_filter_casual"},
        {QTexts::at(QTexts::FIRE_EVENT_LABVIEW_NAMES, eFireLabViewEvent::LAB_GAME_STATS), "lab_game_stats_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_LABVIEW_NAMES, eFireLabViewEvent::LAB_ACTIVITY_STATS), "lab_activity_stats_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_LABVIEW_NAMES, eFireLabViewEvent::LAB_PERFORMANCE_STATS), "lab_performance_stats_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_LABVIEW_NAMES, eFireLabViewEvent::LAB_REPORTS), "lab_reports_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_LABVIEW_NAMES, eFireLabViewEvent::LAB_BADGES), "lab_badges_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_WORKOUT_BASE_EVENTS, eFireWorkoutBaseEventType::WORKOUT_LANDING_VIEW), "workout_landing_view"},
        {QTexts::at(QTexts::FIRE_EVENT_WORKOUT_BASE_EVENTS, eFireWorkoutBaseEventType::WORKOUT_INFO_VIEW), "workout_info_view"},
        {QTexts::at(QTexts::FIRE_EVENT_WORKOUT_BASE_EVENTS, eFireWorkoutBaseEventType::WORKOUT_STARTED), "workout_started"},
        {QTexts::at(QTexts::FIRE_EVENT_WORKOUT_BASE_EVENTS, eFireWorkoutBaseEventType::WORKOUT_COMPLETED), "workout_completed"},
        {QTexts::at(QTexts::FIRE_EVENT_WORKOUT_BASE_EVENTS, eFireWorkoutBaseEventType::WORKOUT_CANCELED), "workout_canceled"},
        {QTexts::at(QTexts::FIRE_EVENT_SETTINGSVIEW_NAMES, eFireSettingsBaseEventType::SETTINGS_ACCOUNT_SETTINGS), "settings_account_settings_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_SETTINGSVIEW_NAMES, eFireSettingsBaseEventType::SETTINGS_TRAINING_SETTINGS), "settings_training_settings_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_SETTINGSVIEW_NAMES, eFireSettingsBaseEventType::SETTINGS_REMINDERS), "settings_reminders_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_SETTINGSVIEW_NAMES, eFireSettingsBaseEventType::SETTINGS_SCIENCEOFQUORVEL), "settings_science_of_quorvel_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_SETTINGSVIEW_NAMES, eFireSettingsBaseEventType::SETTINGS_INVITE_FRIENDS), "settings_invite_friends_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_SETTINGSVIEW_NAMES, eFireSettingsBaseEventType::SETTINGS_RATE_US), "settings_rate_us_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_SETTINGSVIEW_NAMES, eFireSettingsBaseEventType::SETTINGS_ABOUT_US), "settings_about_us_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_SETTINGSVIEW_NAMES, eFireSettingsBaseEventType::SETTINGS_EXIT), "settings_exit_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_ACTIVITY_STATS_NAMES, eFireActivityStatsBaseEventType::ACTIVITY_STATS_EDIT_GOAL_INTEREST), "activity_stats_edit_goal_interest_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_ACTIVITY_STATS_NAMES, eFireActivityStatsBaseEventType::ACTIVITY_STATS_ALL_TIME), "activity_stats_all_time_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_ACTIVITY_STATS_NAMES, eFireActivityStatsBaseEventType::ACTIVITY_STATS_FOUR_WEEKS), "activity_stats_four_weeks_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_ACTIVITY_STATS_NAMES, eFireActivityStatsBaseEventType::ACTIVITY_STATS_SHARE), "activity_stats_share_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_ACTIVITY_STATS_NAMES, eFireActivityStatsBaseEventType::ACTIVITY_STATS_SET_REMINDER), "activity_stats_set_reminder_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_PERFORMANCE_STATS_NAMES, plusOne(eFirePerformanceStatsBaseEventType::PERFORMANCE_STATS_INFO)), "performance_stats_info_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_PERFORMANCE_STATS_NAMES, plusOne(eFirePerformanceStatsBaseEventType::PERFORMANCE_STATS_FILTER_ALL)), "performance_stats_category_filter_all"},
        {QTexts::at(QTexts::FIRE_EVENT_PERFORMANCE_STATS_NAMES, plusOne(eFirePerformanceStatsBaseEventType::PERFORMANCE_STATS_FILTER_PROBLEMSOLVING)), "performance_stats_category_filter_problem_solving"},
        {QTexts::at(QTexts::FIRE_EVENT_PERFORMANCE_STATS_NAMES, plusOne(eFirePerformanceStatsBaseEventType::PERFORMANCE_STATS_FILTER_MEMORY)), "performance_stats_category_filter_memory"},
        {QTexts::at(QTexts::FIRE_EVENT_PERFORMANCE_STATS_NAMES, plusOne(eFirePerformanceStatsBaseEventType::PERFORMANCE_STATS_FILTER_COORDINATION)), "performance_stats_category_filter_coordination"},
        {QTexts::at(QTexts::FIRE_EVENT_PERFORMANCE_STATS_NAMES, plusOne(eFirePerformanceStatsBaseEventType::PERFORMANCE_STATS_FILTER_ATTENTION)), "performance_stats_category_filter_attention"},
        {QTexts::at(QTexts::FIRE_EVENT_PERFORMANCE_STATS_NAMES, plusOne(eFirePerformanceStatsBaseEventType::PERFORMANCE_STATS_FILTER_PERCEPTION)), "performance_stats_category_filter_perception"},
        {QTexts::at(QTexts::FIRE_EVENT_GAME_STATS_NAMES, eFireGameStatsEventType::GAME_STATS_CARD_OPEN), "game_stats_card_opened"},
        {QTexts::at(QTexts::FIRE_EVENT_TRAINING_SETTINGS_NAMES, eFireTrainingSettingsEventType::TRAINING_SETTINGS_SAVE_CLICK), "training_settings_save_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_REMINDERS_NAMES, eFireRemindersEventType::REMINDERS_SAVED), "reminders_save_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_ACCOUNT_SETTINGS_NAMES, eFireAccountSettingsEventType::ACCOUNT_SETTINGS_SAVE_USERNAME), "account_settings_save_username"},
        {QTexts::at(QTexts::FIRE_EVENT_ACCOUNT_SETTINGS_NAMES, eFireAccountSettingsEventType::ACCOUNT_SETTINGS_SAVE_PASSWORD), "account_settings_save_password"},
        {QTexts::at(QTexts::FIRE_EVENT_ACCOUNT_SETTINGS_NAMES, eFireAccountSettingsEventType::ACCOUNT_SETTINGS_SAVE_MAIL), "account_settings_save_mail"},
        {QTexts::at(QTexts::FIRE_EVENT_ACCOUNT_SETTINGS_NAMES, eFireAccountSettingsEventType::ACCOUNT_SETTINGS_SOUND), "account_settings_sound"},
        {QTexts::at(QTexts::FIRE_EVENT_ONBOARDING_PANEL_NAMES, eFireOnboardingPanelEventType::ONBOARDING_PANEL_START_JOURNEY), "onboarding_start_journey_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_ONBOARDING_PANEL_NAMES, eFireOnboardingPanelEventType::ONBOARDING_PANEL_ALREADY_MEMBER), "onboarding_already_member_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_ONBOARDING_PANEL_NAMES, eFireOnboardingPanelEventType::ONBOARDING_PANEL_VIEWED), "onboarding_panel_viewed"},
        {QTexts::at(QTexts::FIRE_EVENT_PERSONALIZATION_PANEL_NAMES, eFirePersonalizationPanelEventType::PERSONALIZATION_ANSWERED_Q1), "personalization_q1_answered"},
        {QTexts::at(QTexts::FIRE_EVENT_PERSONALIZATION_PANEL_NAMES, eFirePersonalizationPanelEventType::PERSONALIZATION_ANSWERED_Q2), "personalization_q2_answered"},
        {QTexts::at(QTexts::FIRE_EVENT_PERSONALIZATION_PANEL_NAMES, eFirePersonalizationPanelEventType::PERSONALIZATION_ANSWERED_Q3), "personalization_q3_answered"},
        {QTexts::at(QTexts::FIRE_EVENT_PERSONALIZATION_PANEL_NAMES, eFirePersonalizationPanelEventType::PERSONALIZATION_ANSWERED_Q4), "personalization_q4_answered"},
        {QTexts::at(QTexts::FIRE_EVENT_PERSONALIZATION_PANEL_NAMES, eFirePersonalizationPanelEventType::PERSONALIZATION_STARTED), "personalization_started"},
        {QTexts::at(QTexts::FIRE_EVENT_PERSONALIZATION_PANEL_NAMES, eFirePersonalizationPanelEventType::PERSONALIZATION_COMPLETED), "personalization_completed"},
        {QTexts::at(QTexts::FIRE_EVENT_PERSONALIZATION_PANEL_NAMES, eFirePersonalizationPanelEventType::PERSONALIZATION_LETS_START), "personalization_lets_start"},
        {QTexts::at(QTexts::FIRE_EVENT_FIT_TEST_PANEL_NAMES, eFireFitTestPanelEventType::FIT_TEST_START_TEST), "fit_test_start_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_FIT_TEST_PANEL_NAMES, eFireFitTestPanelEventType::FIT_TEST_SPEED_TEST), "fit_test_speed_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_FIT_TEST_PANEL_NAMES, eFireFitTestPanelEventType::FIT_TEST_MEMORY_TEST), "fit_test_memory_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_FIT_TEST_PANEL_NAMES, eFireFitTestPanelEventType::FIT_TEST_ATTENTION_TEST), "fit_test_attention_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_FIT_TEST_PANEL_NAMES, eFireFitTestPanelEventType::FIT_TEST_LETS_CONTINUE), "fit_test_lets_continue_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_AUTH_PANEL_NAMES, eFireAuthPanelEventType::AUTH_PANEL_REGISTER_SUCCESS), "auth_panel_register_success"},
        {QTexts::at(QTexts::FIRE_EVENT_AUTH_PANEL_NAMES, eFireAuthPanelEventType::AUTH_PANEL_REGISTER_FAIL), "auth_panel_register_fail"},
        {QTexts::at(QTexts::FIRE_EVENT_AUTH_PANEL_NAMES, eFireAuthPanelEventType::AUTH_PANEL_LOGIN_SUCCESS), "auth_panel_login_success"},
        {QTexts::at(QTexts::FIRE_EVENT_AUTH_PANEL_NAMES, eFireAuthPanelEventType::AUTH_PANEL_LOGIN_FAIL), "auth_panel_login_fail"},
        {QTexts::at(QTexts::FIRE_EVENT_AUTH_PANEL_NAMES, eFireAuthPanelEventType::AUTH_PANEL_FORGOT_PASSWORD), "auth_panel_forgot_password_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_AUTH_PANEL_NAMES, eFireAuthPanelEventType::AUTH_PANEL_CONTINUE_ANONYMOUSLY), "auth_panel_continue_anonymous_clicked"},
        {QTexts::at(QTexts::FIRE_EVENT_CANCELLATION_SURVEY_NAMES, eFireCancellationSurveyEvent::TOO_DIFFICULT), "game_too_difficult"},
        {QTexts::at(QTexts::FIRE_EVENT_CANCELLATION_SURVEY_NAMES, eFireCancellationSurveyEvent::TOO_EASY), "game_too_easy"},
        {QTexts::at(QTexts::FIRE_EVENT_CANCELLATION_SURVEY_NAMES, eFireCancellationSurveyEvent::DID_NOT_UNDERSTAND), "did_not_understand"},
        {QTexts::at(QTexts::FIRE_EVENT_CANCELLATION_SURVEY_NAMES, eFireCancellationSurveyEvent::DID_NOT_LIKE_OR_BORING), "did_not_like_or_boring"},
        {QTexts::at(QTexts::FIRE_EVENT_CANCELLATION_SURVEY_NAMES, eFireCancellationSurveyEvent::TECHNICAL_PROBLEM), "technical_problem"},
        {QTexts::at(QTexts::FIRE_EVENT_CANCELLATION_SURVEY_NAMES, eFireCancellationSurveyEvent::OTHER), "other"},
        {QTexts::at(QTexts::FIRE_EVENT_MAIN_LOADING, eFireMainLoadingEventType::MAIN_LOADING_STARTED), "main_loading_started"},
        {QTexts::at(QTexts::FIRE_EVENT_MAIN_LOADING, eFireMainLoadingEventType::MAIN_LOADING_COMPLETED), "main_loading_completed"},
        {QTexts::at(QTexts::FIRE_EVENT_AGGREGATED, eFireAggregatedEventType::AGGREGATED_GAME_STARTED), "aggregated_game_started"},
        {QTexts::at(QTexts::FIRE_EVENT_AGGREGATED, eFireAggregatedEventType::AGGREGATED_GAME_COMPLETED), "aggregated_game_completed"},
        {QTexts::at(QTexts::FIRE_EVENT_AGGREGATED, eFireAggregatedEventType::AGGREGATED_GAME_CANCELED), "aggregated_game_canceled"},
        {QTexts::at(QTexts::FIRE_EVENT_AGGREGATED, eFireAggregatedEventType::AGGREGATED_GAME_INFOVIEW), "aggregated_game_infoview"},
        {QTexts::at(QTexts::FIRE_EVENT_AGGREGATED, eFireAggregatedEventType::AGGREGATED_WORKOUT_STARTED), "aggregated_workout_started"},
        {QTexts::at(QTexts::FIRE_EVENT_AGGREGATED, eFireAggregatedEventType::AGGREGATED_WORKOUT_COMPLETED), "aggregated_workout_completed"},
        {QTexts::at(QTexts::FIRE_EVENT_AGGREGATED, eFireAggregatedEventType::AGGREGATED_WORKOUT_CANCELED), "aggregated_workout_canceled"},
        {QTexts::at(QTexts::FIRE_EVENT_AGGREGATED, eFireAggregatedEventType::AGGREGATED_WORKOUT_INFOVIEW), "aggregated_workout_infoview"},
        {QTexts::at(QTexts::FIRE_EVENT_AGGREGATED, eFireAggregatedEventType::AGGREGATED_WORKOUT_LANDINGVIEW), "aggregated_workout_landingview"},
        {QTexts::at(QTexts::FIRE_EVENT_AGGREGATED, eFireAggregatedEventType::AGGREGATED_GAMESTAT_CARD_OPEN), "aggregated_gamestat_card_open"},
    };
    // A mismatch does not stop the loop, so one run reports every wrong row. The message prints
    // the expected name, which is enough to find the row.
    for (const auto& r : rows) EXPECT_EQ(r.actual, r.expected);

    // No table holds a name beyond its rows; skipped numbers hold empty texts.
    struct Count { const char* table; int actual; int expected; };
    // Each expected number is the number of rows the table has in the list above, and together
    // they make its 153 rows. A new event therefore needs both a row and a higher count. For
    // example, a name put into an unused place of FIRE_EVENT_AGGREGATED without a row would pass
    // the loop above but raise its count from 10 to 11. The table's name is carried as text
    // because the count alone would not tell which table failed.
    const Count counts[] = {
        {"FIRE_EVENT_NAMES", nonEmpty(QTexts::FIRE_EVENT_NAMES), 24},
        {"FIRE_SOCIAL_BUTTONS", nonEmpty(QTexts::FIRE_SOCIAL_BUTTONS), 9},
        {"FIRE_TAB_BUTON_NAMES", nonEmpty(QTexts::FIRE_TAB_BUTON_NAMES), 5},
        {"FIRE_EVENT_WORKOUT_NAMES", nonEmpty(QTexts::FIRE_EVENT_WORKOUT_NAMES), 13},
        {"FIRE_EVENT_GAMEOVER_NAMES", nonEmpty(QTexts::FIRE_EVENT_GAMEOVER_NAMES), 4},
        {"FIRE_EVENT_HOMEVIEW_NAMES", nonEmpty(QTexts::FIRE_EVENT_HOMEVIEW_NAMES), 4},
        {"FIRE_EVENT_GAMEVIEW_NAMES", nonEmpty(QTexts::FIRE_EVENT_GAMEVIEW_NAMES), 7},
        {"FIRE_EVENT_GAME_BASE_EVENTS", nonEmpty(QTexts::FIRE_EVENT_GAME_BASE_EVENTS), 6},
        {"FIRE_EVENT_HOWTO_PLAY_NAMES", nonEmpty(QTexts::FIRE_EVENT_HOWTO_PLAY_NAMES), 2},
        {"FIRE_EVENT_WORKOUTVIEW_NAMES", nonEmpty(QTexts::FIRE_EVENT_WORKOUTVIEW_NAMES), 3},
        {"FIRE_EVENT_LABVIEW_NAMES", nonEmpty(QTexts::FIRE_EVENT_LABVIEW_NAMES), 5},
        {"FIRE_EVENT_WORKOUT_BASE_EVENTS", nonEmpty(QTexts::FIRE_EVENT_WORKOUT_BASE_EVENTS), 5},
        {"FIRE_EVENT_SETTINGSVIEW_NAMES", nonEmpty(QTexts::FIRE_EVENT_SETTINGSVIEW_NAMES), 8},
        {"FIRE_EVENT_ACTIVITY_STATS_NAMES", nonEmpty(QTexts::FIRE_EVENT_ACTIVITY_STATS_NAMES), 5},
        {"FIRE_EVENT_PERFORMANCE_STATS_NAMES", nonEmpty(QTexts::FIRE_EVENT_PERFORMANCE_STATS_NAMES), 7},
        {"FIRE_EVENT_GAME_STATS_NAMES", nonEmpty(QTexts::FIRE_EVENT_GAME_STATS_NAMES), 1},
        {"FIRE_EVENT_TRAINING_SETTINGS_NAMES", nonEmpty(QTexts::FIRE_EVENT_TRAINING_SETTINGS_NAMES), 1},
        {"FIRE_EVENT_REMINDERS_NAMES", nonEmpty(QTexts::FIRE_EVENT_REMINDERS_NAMES), 1},
        {"FIRE_EVENT_ACCOUNT_SETTINGS_NAMES", nonEmpty(QTexts::FIRE_EVENT_ACCOUNT_SETTINGS_NAMES), 4},
        {"FIRE_EVENT_ONBOARDING_PANEL_NAMES", nonEmpty(QTexts::FIRE_EVENT_ONBOARDING_PANEL_NAMES), 3},
        {"FIRE_EVENT_PERSONALIZATION_PANEL_NAMES", nonEmpty(QTexts::FIRE_EVENT_PERSONALIZATION_PANEL_NAMES), 7},
        {"FIRE_EVENT_FIT_TEST_PANEL_NAMES", nonEmpty(QTexts::FIRE_EVENT_FIT_TEST_PANEL_NAMES), 5},
        {"FIRE_EVENT_AUTH_PANEL_NAMES", nonEmpty(QTexts::FIRE_EVENT_AUTH_PANEL_NAMES), 6},
        {"FIRE_EVENT_CANCELLATION_SURVEY_NAMES", nonEmpty(QTexts::FIRE_EVENT_CANCELLATION_SURVEY_NAMES), 6},
        {"FIRE_EVENT_MAIN_LOADING", nonEmpty(QTexts::FIRE_EVENT_MAIN_LOADING), 2},
        {"FIRE_EVENT_AGGREGATED", nonEmpty(QTexts::FIRE_EVENT_AGGREGATED), 10},
    };
    // The table name is added to the message, since a bare "5 is not 4" could belong to several
    // tables.
    for (const auto& c : counts) EXPECT_EQ(c.actual, c.expected) << c.table;
    // The table has 28 places and 24 names, so four places are empty. The size is checked apart
    // from the count because adding or removing empty places would leave the count unchanged.
    EXPECT_EQ(QTexts::FIRE_EVENT_NAMES.size(), 28u);
    // One of the four empty places. It lies inside the table, so the lookup finds an entry there
    // and that entry is an empty text.
    EXPECT_EQ(QTexts::at(QTexts::FIRE_EVENT_NAMES, 23), "");
    // The table holds ten names but place 9 is empty, so the names do not fill places 0 to 9 in a
    // row and at least one lies at 10 or above. Closing the gap would shift the names after it
    // away from their enumeration values.
    EXPECT_EQ(QTexts::at(QTexts::FIRE_EVENT_AGGREGATED, 9), "");
    EXPECT_EQ(QTexts::at(QTexts::FIRE_EVENT_AGGREGATED, 12), "");
    // A negative number gives the same empty text as an unused place, so a caller cannot tell the
    // two apart and needs only one check for "no name".
    EXPECT_EQ(QTexts::at(QTexts::FIRE_EVENT_HOMEVIEW_NAMES, -1), "");
}

// The component test needs a running engine, which the tests above do without. It has its own
// suite name because gtest does not allow TEST and TEST_F to share one.
class QTextsComponentTest : public qtest::EngineFixture {};

TEST_F(QTextsComponentTest, RegistersItselfWhenItWakes) {
    // The pointer is only borrowed for the comparisons below; the component belongs to the game
    // object it was added to.
    auto* texts = engine::GameObject::create("QTexts")->addComponent<QTexts>();
    // Runs one frame before the checks, so that the component has woken and entered itself in both
    // places.
    step();
    // The same component can be reached through the manager collection and through its own static
    // pointer. Code may use either, so both have to lead to this one instance.
    EXPECT_EQ(QManagers::QTexts.get(), texts);
    EXPECT_EQ(QTexts::inst.get(), texts);
    // Reads the message through the registered pointer, as a user of the manager would. Place 1
    // holds the same text that the lookup by status gives for TIMESUP, so the list and the lookup
    // have to be kept in step.
    EXPECT_EQ(QManagers::QTexts->GAMEOVERMESSAGES[1], "Time's Up!");
}
