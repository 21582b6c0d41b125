#pragma once
// The attribution events of the app, by what happened. Each is sent with its own event
// token, the setting "attributionToken_" followed by the event's name in data/settings.json
// ("attributionToken_game_started"), and tracked at once. Callers send them through
// Track (the analytics seams' TrackAttributionEvent ends here).
#include <array>
#include <string>
#include <string_view>

class QAttributionEvents {
public:
    static constexpr std::string_view GameStarted = "game_started";
    static constexpr std::string_view GameCompleted = "game_completed";
    static constexpr std::string_view GameCancelled = "game_cancelled";
    static constexpr std::string_view TabHome = "tab_home";
    static constexpr std::string_view TabGames = "tab_games";
    static constexpr std::string_view TabWorkouts = "tab_workouts";
    static constexpr std::string_view TabLab = "tab_lab";
    static constexpr std::string_view TabSettings = "tab_settings";
    static constexpr std::string_view OnboardingStartJourney = "onboarding_start_journey";
    static constexpr std::string_view PersonalizationStarted = "personalization_started";
    static constexpr std::string_view PersonalizationCompleted = "personalization_completed";
    static constexpr std::string_view FitTestStarted = "fit_test_started";
    static constexpr std::string_view FitTestContinue = "fit_test_continue";
    static constexpr std::string_view WorkoutInfoView = "workout_info_view";
    static constexpr std::string_view WorkoutStarted = "workout_started";
    static constexpr std::string_view WorkoutCompleted = "workout_completed";
    static constexpr std::string_view WorkoutCancelled = "workout_cancelled";
    static constexpr std::string_view ContinueAnonymously = "continue_anonymously";
    static constexpr std::string_view RegistrationSuccess = "registration_success";
    static constexpr std::string_view RegistrationFailure = "registration_failure";
    static constexpr std::string_view LoginSuccess = "login_success";
    static constexpr std::string_view LoginFailure = "login_failure";

    static constexpr std::array<std::string_view, 22> All{
        GameStarted,          GameCompleted,          GameCancelled,       TabHome,
        TabGames,             TabWorkouts,            TabLab,              TabSettings,
        OnboardingStartJourney, PersonalizationStarted, PersonalizationCompleted, FitTestStarted,
        FitTestContinue,      WorkoutInfoView,        WorkoutStarted,      WorkoutCompleted,
        WorkoutCancelled,     ContinueAnonymously,    RegistrationSuccess, RegistrationFailure,
        LoginSuccess,         LoginFailure};

    static constexpr std::string_view kTokenSettingPrefix = "attributionToken_";

    // Tracks the event with its token; false (logged) for an unknown event or one without
    // a token setting.
    static bool Track(std::string_view eventName);
    // The token setting of an event ("" when it has none).
    static std::string tokenOf(std::string_view eventName);
};
