#pragma once
// The app's fixed English texts that are not in the text-table files: tab captions, the
// captions of the sub-categories, the game-over messages, the analytics name tables and the
// prefixes of the per-game preference flags. All are constants, readable through the
// registry field QManagers::QTexts or statically as QTexts::GAMETAGS and so on.
//
// The analytics tables are indexed by the numbers of their enumerations; where an
// enumeration skips numbers the table holds an empty text there, so every name keeps its
// number. Read them through QTexts::at, which gives an empty text for any index outside.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/models/AnalyticsEnums.h"
#include "core/models/eGameOverStatus.h"
#include "core/models/eGameSubCategory.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class QTexts : public engine::Component {
public:
    static inline engine::Ref<QTexts> inst;

    static constexpr std::string_view textHome = "Home";
    static constexpr std::string_view textGames = "Games";
    static constexpr std::string_view textSettings = "Settings";

    // Indexed by eGameSubCategory.
    static constexpr std::array<std::string_view, 22> GAMETAGS{
        "Visual Short-term Memory",  // 0
        "Naming",  // 1
        "Working Memory",  // 2
        "Short-term Memory",  // 3
        "Non-verbal Memory",  // 4
        "Phonological Short-term Memory",  // 5
        "Contextual Memory",  // 6
        "Focused Attention",  // 7
        "Divided Attention",  // 8
        "Inhibition",  // 9
        "Updating",  // 10
        "Processing Speed",  // 11
        "Planning",  // 12
        "Shifting",  // 13
        "Visual Perception",  // 14
        "Spatial Perception",  // 15
        "Visual Scanning",  // 16
        "Estimation",  // 17
        "Realization",  // 18
        "Selective Perception",  // 19
        "Response Time",  // 20
        "Hand-Eye Coordination",  // 21
    };

    // Indexed by eGameOverStatus.
    static constexpr std::array<std::string_view, 2> GAMEOVERMESSAGES{"Game Over", "Time's Up!"};

    // Indexed by eFirebaseBaseEventType (empty texts at numbers without a name).
    static constexpr std::array<std::string_view, 28> FIRE_EVENT_NAMES{
        "home_view_events",  // 0
        "game_view_events",  // 1
        "workout_view_events",  // 2
        "lab_view_events",  // 3
        "settings_view_events",  // 4
        "workouts",  // 5
        "activity_stats_panel",  // 6
        "performance_stats_panel",  // 7
        "game_stats_panel",  // 8
        "trainings_settings_panel",  // 9
        "reminders_panel",  // 10
        "account_settings_panel",  // 11
        "onboarding_panel",  // 12
        "personalization_panel",  // 13
        "fit_test_panel",  // 14
        "",  // 15
        "",  // 16
        "",  // 17
        "auth_panel",  // 18
        "button_click",  // 19
        "tab_buttons",  // 20
        "game",  // 21
        "personalization_test",  // 22
        "",  // 23
        "howto_play_panel",  // 24
        "game_over_panel",  // 25
        "survey_results",  // 26
        "main_loading",  // 27
    };

    // Indexed by eFirebaseEventSocialButtonType.
    static constexpr std::array<std::string_view, 9> FIRE_SOCIAL_BUTTONS{
        "settings_privacy",  // 0
        "settings_help",  // 1
        "social_tiktok",  // 2
        "social_twitter",  // 3
        "social_instagram",  // 4
        "social_facebook",  // 5
        "social_youtube",  // 6
        "social_linkedin",  // 7
        "terms_of_use",  // 8
    };

    // Indexed by eFirebaseEventTabButtonType.
    static constexpr std::array<std::string_view, 5> FIRE_TAB_BUTON_NAMES{
        "tab_buton_home_clicked",  // 0
        "tab_buton_games_clicked",  // 1
        "tab_buton_workouts_clicked",  // 2
        "tab_buton_lab_clicked",  // 3
        "tab_buton_settings_clicked",  // 4
    };

    // Indexed by WorkoutModel::workoutID.
    static constexpr std::array<std::string_view, 13> FIRE_EVENT_WORKOUT_NAMES{
        "Memory_booster",  // 0
        "Deep_focus",  // 1
        "Train_your_perceptual_skills",  // 2
        "Be_a_better_problem_solver",  // 3
        "Train_hand_eye_coordination",  // 4
        "Morning_brain_warm_up",  // 5
        "Total_brain_workout",  // 6
        "Quick_stretching",  // 7
        "A_piece_of_cake",  // 8
        "Intense_Workout",  // 9
        "Enhance_your_driving_skills",  // 10
        "Coffee_break",  // 11
        "Zoom_games",  // 12
    };

    // Indexed by eFireGameOverEventType.
    static constexpr std::array<std::string_view, 4> FIRE_EVENT_GAMEOVER_NAMES{
        "gameover_completed",  // 0
        "gameover_restart",  // 1
        "gameover_return_home",  // 2
        "gameover_continue_workout",  // 3
    };

    // Indexed by eFireHomeViewEvent (empty texts at numbers without a name).
    static constexpr std::array<std::string_view, 6> FIRE_EVENT_HOMEVIEW_NAMES{
        "",  // 0
        "",  // 1
        "home_check_out_lab_clicked",  // 2
        "home_notification_bell_clicked",  // 3
        "home_edit_goal_clicked",  // 4
        "home_panel_open_clicked",  // 5
    };

    // Indexed by eFireGameViewEvent (empty texts at numbers without a name).
    static constexpr std::array<std::string_view, 8> FIRE_EVENT_GAMEVIEW_NAMES{
        "gameview_most_popular_game_clicked",  // 0
        "",  // 1
        "gameview_category_filter_all",  // 2
        "gameview_category_filter_problem_solving",  // 3
        "gameview_category_filter_memory",  // 4
        "gameview_category_filter_coordination",  // 5
        "gameview_category_filter_attention",  // 6
        "gameview_category_filter_perception",  // 7
    };

    // Indexed by eFireGameBaseEventType (empty texts at numbers without a name).
    static constexpr std::array<std::string_view, 7> FIRE_EVENT_GAME_BASE_EVENTS{
        "game_info_view",  // 0
        "game_howto_play",  // 1
        "game_started",  // 2
        "game_completed",  // 3
        "game_canceled",  // 4
        "",  // 5
        "game_enjoy_this_game",  // 6
    };

    // Indexed by eFireHowToPlayEventType.
    static constexpr std::array<std::string_view, 2> FIRE_EVENT_HOWTO_PLAY_NAMES{
        "howtoplay_game_start",  // 0
        "howtoplay_go_back",  // 1
    };

    // Indexed by eFireWorkoutViewEvent (empty texts at numbers without a name).
    static constexpr std::array<std::string_view, 4> FIRE_EVENT_WORKOUTVIEW_NAMES{
        "workout_todays_special_workout_clicked",  // 0
        "",  // 1
        "workout_category_filter_advanced",  // 2
        "workout_category_filter_casual",  // 3
    };

    // Indexed by eFireLabViewEvent.
    static constexpr std::array<std::string_view, 5> FIRE_EVENT_LABVIEW_NAMES{
        "lab_game_stats_clicked",  // 0
        "lab_activity_stats_clicked",  // 1
        "lab_performance_stats_clicked",  // 2
        "lab_reports_clicked",  // 3
        "lab_badges_clicked",  // 4
    };

    // Indexed by eFireWorkoutBaseEventType.
    static constexpr std::array<std::string_view, 5> FIRE_EVENT_WORKOUT_BASE_EVENTS{
        "workout_landing_view",  // 0
        "workout_info_view",  // 1
        "workout_started",  // 2
        "workout_completed",  // 3
        "workout_canceled",  // 4
    };

    // Indexed by eFireSettingsBaseEventType.
    static constexpr std::array<std::string_view, 8> FIRE_EVENT_SETTINGSVIEW_NAMES{
        "settings_account_settings_clicked",  // 0
        "settings_training_settings_clicked",  // 1
        "settings_reminders_clicked",  // 2
        "settings_science_of_quorvel_clicked",  // 3
        "settings_invite_friends_clicked",  // 4
        "settings_rate_us_clicked",  // 5
        "settings_about_us_clicked",  // 6
        "settings_exit_clicked",  // 7
    };

    // Indexed by eFireActivityStatsBaseEventType.
    static constexpr std::array<std::string_view, 5> FIRE_EVENT_ACTIVITY_STATS_NAMES{
        "activity_stats_edit_goal_interest_clicked",  // 0
        "activity_stats_all_time_clicked",  // 1
        "activity_stats_four_weeks_clicked",  // 2
        "activity_stats_share_clicked",  // 3
        "activity_stats_set_reminder_clicked",  // 4
    };

    // Indexed by eFirePerformanceStatsBaseEventType value + 1.
    static constexpr std::array<std::string_view, 7> FIRE_EVENT_PERFORMANCE_STATS_NAMES{
        "performance_stats_info_clicked",  // 0
        "performance_stats_category_filter_all",  // 1
        "performance_stats_category_filter_problem_solving",  // 2
        "performance_stats_category_filter_memory",  // 3
        "performance_stats_category_filter_coordination",  // 4
        "performance_stats_category_filter_attention",  // 5
        "performance_stats_category_filter_perception",  // 6
    };

    // Indexed by eFireGameStatsEventType.
    static constexpr std::array<std::string_view, 1> FIRE_EVENT_GAME_STATS_NAMES{
        "game_stats_card_opened",  // 0
    };

    // Indexed by eFireTrainingSettingsEventType.
    static constexpr std::array<std::string_view, 1> FIRE_EVENT_TRAINING_SETTINGS_NAMES{
        "training_settings_save_clicked",  // 0
    };

    // Indexed by eFireRemindersEventType.
    static constexpr std::array<std::string_view, 1> FIRE_EVENT_REMINDERS_NAMES{
        "reminders_save_clicked",  // 0
    };

    // Indexed by eFireAccountSettingsEventType.
    static constexpr std::array<std::string_view, 4> FIRE_EVENT_ACCOUNT_SETTINGS_NAMES{
        "account_settings_save_username",  // 0
        "account_settings_save_password",  // 1
        "account_settings_save_mail",  // 2
        "account_settings_sound",  // 3
    };

    // Indexed by eFireOnboardingPanelEventType.
    static constexpr std::array<std::string_view, 3> FIRE_EVENT_ONBOARDING_PANEL_NAMES{
        "onboarding_start_journey_clicked",  // 0
        "onboarding_already_member_clicked",  // 1
        "onboarding_panel_viewed",  // 2
    };

    // Indexed by eFirePersonalizationPanelEventType.
    static constexpr std::array<std::string_view, 7> FIRE_EVENT_PERSONALIZATION_PANEL_NAMES{
        "personalization_q1_answered",  // 0
        "personalization_q2_answered",  // 1
        "personalization_q3_answered",  // 2
        "personalization_q4_answered",  // 3
        "personalization_started",  // 4
        "personalization_completed",  // 5
        "personalization_lets_start",  // 6
    };

    // Indexed by eFireFitTestPanelEventType.
    static constexpr std::array<std::string_view, 5> FIRE_EVENT_FIT_TEST_PANEL_NAMES{
        "fit_test_start_clicked",  // 0
        "fit_test_speed_clicked",  // 1
        "fit_test_memory_clicked",  // 2
        "fit_test_attention_clicked",  // 3
        "fit_test_lets_continue_clicked",  // 4
    };

    // Indexed by eFireAuthPanelEventType.
    static constexpr std::array<std::string_view, 6> FIRE_EVENT_AUTH_PANEL_NAMES{
        "auth_panel_register_success",  // 0
        "auth_panel_register_fail",  // 1
        "auth_panel_login_success",  // 2
        "auth_panel_login_fail",  // 3
        "auth_panel_forgot_password_clicked",  // 4
        "auth_panel_continue_anonymous_clicked",  // 5
    };

    // Indexed by eFireCancellationSurveyEvent.
    static constexpr std::array<std::string_view, 6> FIRE_EVENT_CANCELLATION_SURVEY_NAMES{
        "game_too_difficult",  // 0
        "game_too_easy",  // 1
        "did_not_understand",  // 2
        "did_not_like_or_boring",  // 3
        "technical_problem",  // 4
        "other",  // 5
    };

    // Indexed by eFireMainLoadingEventType.
    static constexpr std::array<std::string_view, 2> FIRE_EVENT_MAIN_LOADING{
        "main_loading_started",  // 0
        "main_loading_completed",  // 1
    };

    // Indexed by eFireAggregatedEventType (empty texts at numbers without a name).
    static constexpr std::array<std::string_view, 12> FIRE_EVENT_AGGREGATED{
        "aggregated_game_started",  // 0
        "aggregated_game_completed",  // 1
        "aggregated_game_canceled",  // 2
        "aggregated_game_infoview",  // 3
        "aggregated_workout_started",  // 4
        "aggregated_workout_completed",  // 5
        "aggregated_workout_canceled",  // 6
        "aggregated_workout_infoview",  // 7
        "aggregated_workout_landingview",  // 8
        "",  // 9
        "",  // 10
        "aggregated_gamestat_card_open",  // 11
    };

    static constexpr std::string_view tutorialKey = "game_tutorial";
    static constexpr std::string_view howtoplayKey = "htp";

    // Stores itself in inst and in QManagers::QTexts.
    void awake() override;

    // The entry of GAMEOVERMESSAGES at the status ("Game Over", "Time's Up!"); empty for
    // a number outside the table.
    static std::string getGameOverMessageByStatus(eGameOverStatus gameOverStatus);

    // The caption of a sub-category; empty for a number outside the table.
    static std::string_view gameTag(eGameSubCategory c) { return at(GAMETAGS, static_cast<int64_t>(c)); }

    // Writes text into a text label (any label with setText).
    template <class Label>
    static void setTextOfTextMesh(Label* label, std::string_view text) {
        if (label) label->setText(std::string(text));
    }

    // The entry at index, or an empty text outside the table.
    template <size_t N>
    static constexpr std::string_view at(const std::array<std::string_view, N>& table, int64_t index) {
        return index >= 0 && static_cast<uint64_t>(index) < N ? table[static_cast<size_t>(index)] : std::string_view{};
    }
    template <size_t N, class E>
        requires std::is_enum_v<E>
    static constexpr std::string_view at(const std::array<std::string_view, N>& table, E value) {
        return at(table, static_cast<int64_t>(value));
    }
};
