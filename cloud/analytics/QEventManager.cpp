/*
 * Turns enumeration values into analytics events by way of the QTexts tables. A typical Fire
 * operation looks up the value's name and passes it to sendValue, which refuses an empty one and
 * hands on to send, which checks the remaining names and calls the Firebase wrapper. All of this
 * hangs on isFirebaseInitialized, set once by firebaseInitOnReady, the handler that start adds to
 * the cloud gate. Game_start and the attribution events take other routes and do not look at that
 * flag.
 */
#include "cloud/analytics/QEventManager.h"

#include "cloud/analytics/QAttributionEvents.h"
#include "cloud/firebase/QFirebaseManager.h"
#include "cloud/services/QPushMessages.h"
#include "core/QManagers.h"
#include "core/kit/KitDateTime.h"
#include "core/seams/Seam.h"
#include "core/texts/QTexts.h"
#include "engine/core/Log.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/MessagingService.h"

using engine::Log;

namespace {

constexpr std::string_view kAllTopic = "/topics/All";

// Lookup by enumeration value. The operations below take an empty result to mean that the value
// has no name.
template <size_t N, class E>
std::string_view nameIn(const std::array<std::string_view, N>& table, E value) {
    return QTexts::at(table, value);
}

int64_t number(auto value) { return static_cast<int64_t>(value); }

}  // namespace

// ---- life ----

void QEventManager::awake() {
    // The object makes itself reachable in awake, ahead of its own start: through inst, the
    // registry field and the three seams, which all lead to this one instance.
    inst = this;
    QManagers::QEVM = this;
    Seam<IQEventManager>::set(this, this);
    Seam<IAuthAnalytics>::set(this, this);
    Seam<ISocialButtonEvents>::set(this, this);
}

void QEventManager::start() {
    QFirebaseManager::OnFirebaseInitialized.add(this, [this] { firebaseInitOnReady(); });
    const std::string today = Kit::KitDateTime::format(Kit::KitDateTime::now(), "d");
    // Goes through KitAnalytics and not through send, so this event does not wait for the cloud
    // gate.
    KitAnalytics.CustomEvent("Game_start", Kit::KitAnalytics::Dictionary{{"Game is started at time", today}});
}

void QEventManager::firebaseInitOnReady() {
    // A second opening of the gate must do nothing, or the handlers, the topic subscription and
    // the inbox timer would be added again and each message would be taken in twice.
    if (isFirebaseInitialized) return;
    isFirebaseInitialized = true;
    services::AnalyticsService::current()->setAnalyticsCollectionEnabled(true);
    auto messaging = services::MessagingService::current();
    // Both handlers are attached before the topic is subscribed and the inbox polled, so that no
    // message fetched by the polling below finds nobody listening.
    messaging->TokenReceived.add(this, [this](const std::string& token) { OnTokenReceived(token); });
    messaging->MessageReceived.add(this, [this](const services::PushMessage& m) { OnMessageReceived(m); });
    // The set-up does not wait for the subscription. A failure is only logged, and polling and the
    // app-open event go ahead regardless.
    messaging->subscribeAsync(std::string(kAllTopic)).then([](const engine::Task<void>& t) {
        if (t.isFaulted()) Log::error("Push topic subscription failed: " + t.error()->message);
    });
    // The device's inbox is looked at once a second.
    invokeRepeating(1.0f, 1.0f, [] { services::MessagingService::current()->pollInbox(); });
    KitFirebaseAnalytics.LogAppOpen();
}

// ---- sending ----

void QEventManager::send(std::string_view operation, int64_t value, std::string_view eventName,
                         std::string_view parameterName, std::string_view parameterValue) {
    // Events fired before the gate are dropped, not queued for later.
    if (!isFirebaseInitialized) return;
    // An empty parameterValue is let through on purpose of this check covering names only, so
    // callers for whom an empty value means a missing name have to test it first, as sendValue
    // does. The number in value serves the warning alone and is not part of the event.
    if (eventName.empty() || parameterName.empty()) {
        Log::warning(std::string(operation) + ": no name for " + std::to_string(value) + ", nothing sent");
        return;
    }
    // The views are copied into strings here, within the call, so callers may pass views of their
    // own local strings such as gameName.
    KitFirebaseAnalytics.FirEventLog(std::string(eventName), std::string(parameterName), std::string(parameterValue));
}

void QEventManager::sendValue(std::string_view operation, int64_t value, std::string_view eventName,
                              std::string_view parameterName, std::string_view valueName) {
    // Tested here as well as in send, so that a value without a name gives no warning while the
    // gate is still closed.
    if (!isFirebaseInitialized) return;
    if (valueName.empty()) {
        Log::warning(std::string(operation) + ": no name for " + std::to_string(value) + ", nothing sent");
        return;
    }
    send(operation, value, eventName, parameterName, valueName);
}

// The pattern of most operations below: a fixed entry of FIRE_EVENT_NAMES is the event, a literal
// is the parameter, and the value's table name is the parameter's value. The entries are picked by
// position (0 here, up to 27 further down, with 15 to 17, 21 and 23 not used), so inserting or
// removing a name inside that table would shift the events after it.
void QEventManager::FireHomeViewEvent(eFireHomeViewEvent v) {
    sendValue("FireHomeViewEvent", number(v), QTexts::FIRE_EVENT_NAMES[0], "HomeView",
              nameIn(QTexts::FIRE_EVENT_HOMEVIEW_NAMES, v));
}

void QEventManager::FireGameViewEvent(eFireGameViewEvent v) {
    sendValue("FireGameViewEvent", number(v), QTexts::FIRE_EVENT_NAMES[1], "GameView",
              nameIn(QTexts::FIRE_EVENT_GAMEVIEW_NAMES, v));
}

void QEventManager::FireWorkoutViewEvent(eFireWorkoutViewEvent v) {
    sendValue("FireWorkoutViewEvent", number(v), QTexts::FIRE_EVENT_NAMES[2], "WorkoutView",
              nameIn(QTexts::FIRE_EVENT_WORKOUTVIEW_NAMES, v));
}

void QEventManager::FireLabViewEvent(eFireLabViewEvent v) {
    sendValue("FireLabViewEvent", number(v), QTexts::FIRE_EVENT_NAMES[3], "LabView",
              nameIn(QTexts::FIRE_EVENT_LABVIEW_NAMES, v));
}

void QEventManager::FireSettingsViewEvent(eFireSettingsBaseEventType v) {
    sendValue("FireSettingsViewEvent", number(v), QTexts::FIRE_EVENT_NAMES[4], "SettingsView",
              nameIn(QTexts::FIRE_EVENT_SETTINGSVIEW_NAMES, v));
}

void QEventManager::FireWorkoutEvent(eFireWorkoutBaseEventType v, int workoutID) {
    if (!isFirebaseInitialized) return;
    std::string_view workout = QTexts::at(QTexts::FIRE_EVENT_WORKOUT_NAMES, workoutID);
    std::string_view event = nameIn(QTexts::FIRE_EVENT_WORKOUT_BASE_EVENTS, v);
    // Both names are tested before the first send, so a missing one stops both events and not just
    // one of them. The warning gives both numbers, since either may be the cause.
    if (workout.empty() || event.empty()) {
        Log::warning("FireWorkoutEvent: no name for workout " + std::to_string(workoutID) + " or event " +
                     std::to_string(number(v)) + ", nothing sent");
        return;
    }
    // The workout's name changes its role between the two calls: first it is the parameter of the
    // shared event, then the event itself with the fixed parameter WorkoutStats.
    send("FireWorkoutEvent", number(v), QTexts::FIRE_EVENT_NAMES[5], workout, event);
    send("FireWorkoutEvent", number(v), workout, "WorkoutStats", event);
}

void QEventManager::FireActivityStatsViewEvent(eFireActivityStatsBaseEventType v) {
    sendValue("FireActivityStatsViewEvent", number(v), QTexts::FIRE_EVENT_NAMES[6], "ActivityStatsPanel",
              nameIn(QTexts::FIRE_EVENT_ACTIVITY_STATS_NAMES, v));
}

// Does its own lookup because the index is the value plus one: -1 reads entry 0 and 0 reads entry
// 1. The warning and send still get the unshifted number.
void QEventManager::FirePerformanceStatsViewEvent(eFirePerformanceStatsBaseEventType v) {
    if (!isFirebaseInitialized) return;
    // The table starts with the info button (-1).
    std::string_view valueName = QTexts::at(QTexts::FIRE_EVENT_PERFORMANCE_STATS_NAMES, number(v) + 1);
    if (valueName.empty()) {
        Log::warning("FirePerformanceStatsViewEvent: no name for " + std::to_string(number(v)) + ", nothing sent");
        return;
    }
    send("FirePerformanceStatsViewEvent", number(v), QTexts::FIRE_EVENT_NAMES[7], "PerformanceStatsPanel", valueName);
}

void QEventManager::FireGameStatsViewEvent(eFireGameStatsEventType v) {
    sendValue("FireGameStatsViewEvent", number(v), QTexts::FIRE_EVENT_NAMES[8], "GameStatPanel",
              nameIn(QTexts::FIRE_EVENT_GAME_STATS_NAMES, v));
}

void QEventManager::FireTrainingSettingsPanelEvent(eFireTrainingSettingsEventType v) {
    sendValue("FireTrainingSettingsPanelEvent", number(v), QTexts::FIRE_EVENT_NAMES[9], "TrainingSettingsPanel",
              nameIn(QTexts::FIRE_EVENT_TRAINING_SETTINGS_NAMES, v));
}

void QEventManager::FireRemindersPanelEvent(eFireRemindersEventType v) {
    sendValue("FireRemindersPanelEvent", number(v), QTexts::FIRE_EVENT_NAMES[10], "RemindersPanel",
              nameIn(QTexts::FIRE_EVENT_REMINDERS_NAMES, v));
}

void QEventManager::FireAccountSettingsPanelEvent(eFireAccountSettingsEventType v) {
    sendValue("FireAccountSettingsPanelEvent", number(v), QTexts::FIRE_EVENT_NAMES[11], "AccountSettingsPanel",
              nameIn(QTexts::FIRE_EVENT_ACCOUNT_SETTINGS_NAMES, v));
}

void QEventManager::FireOnboardingPanelEvent(eFireOnboardingPanelEventType v) {
    sendValue("FireOnboardingPanelEvent", number(v), QTexts::FIRE_EVENT_NAMES[12], "OnboardingPanel",
              nameIn(QTexts::FIRE_EVENT_ONBOARDING_PANEL_NAMES, v));
}

void QEventManager::FirePersonalizationPanelEvent(eFirePersonalizationPanelEventType v) {
    sendValue("FirePersonalizationPanelEvent", number(v), QTexts::FIRE_EVENT_NAMES[13], "PersonalizationAnswers",
              nameIn(QTexts::FIRE_EVENT_PERSONALIZATION_PANEL_NAMES, v));
}

void QEventManager::FireFitTestPanelEvent(eFireFitTestPanelEventType v) {
    sendValue("FireFitTestPanelEvent", number(v), QTexts::FIRE_EVENT_NAMES[14], "FitTestPanel",
              nameIn(QTexts::FIRE_EVENT_FIT_TEST_PANEL_NAMES, v));
}

void QEventManager::FireAuthPanelEvent(eFireAuthPanelEventType v) {
    sendValue("FireAuthPanelEvent", number(v), QTexts::FIRE_EVENT_NAMES[18], "AuthPanel",
              nameIn(QTexts::FIRE_EVENT_AUTH_PANEL_NAMES, v));
}

void QEventManager::FireSocialButtonEvent(eFirebaseEventSocialButtonType v) {
    // Tested ahead of send, which would drop the event without a word.
    if (!isFirebaseInitialized) {
        Log::info("Firebase is not ready yet");
        return;
    }
    std::string_view button = nameIn(QTexts::FIRE_SOCIAL_BUTTONS, v);
    if (button.empty()) {
        Log::warning("FireSocialButtonEvent: no name for " + std::to_string(number(v)) + ", nothing sent");
        return;
    }
    // Here the button's name is the parameter and the value is the fixed text "count", so buttons
    // are told apart by parameter name.
    send("FireSocialButtonEvent", number(v), QTexts::FIRE_EVENT_NAMES[19], button, "count");
}

void QEventManager::FireTabButtonEvent(eFirebaseEventTabButtonType v) {
    sendValue("FireTabButtonEvent", number(v), QTexts::FIRE_EVENT_NAMES[20], "TabButtons",
              nameIn(QTexts::FIRE_TAB_BUTON_NAMES, v));
}

// There is no enumeration value behind this event, so 0 stands in for the number in the log. The
// result is sent as it is, even when empty.
void QEventManager::TEMPFirePersonalizationTESTEvent(std::string result) {
    send("TEMPFirePersonalizationTESTEvent", 0, QTexts::FIRE_EVENT_NAMES[22], "TEST_RESULTS", result);
}

// The enumeration picks the parameter name and the game name becomes the value, the other way
// round from the panel events. A value without a name gives an empty parameter, which send logs
// and drops, while an empty gameName is still sent.
void QEventManager::FireHowToPlayViewEvent(eFireHowToPlayEventType v, std::string gameName) {
    if (!isFirebaseInitialized) return;
    std::string_view parameter = nameIn(QTexts::FIRE_EVENT_HOWTO_PLAY_NAMES, v);
    send("FireHowToPlayViewEvent", number(v), QTexts::FIRE_EVENT_NAMES[24], parameter, gameName);
}

// Same layout as FireHowToPlayViewEvent, with the kind of event as the parameter and the game as
// its value.
void QEventManager::FireGameOverEvent(eFireGameOverEventType v, std::string gameName) {
    if (!isFirebaseInitialized) return;
    std::string_view parameter = nameIn(QTexts::FIRE_EVENT_GAMEOVER_NAMES, v);
    send("FireGameOverEvent", number(v), QTexts::FIRE_EVENT_NAMES[25], parameter, gameName);
}

// The game names the event and the table entry 26 is the parameter, not the event. An empty
// gameName gets past sendValue and is stopped in send, whose warning then shows the number of the
// reason although the reason has a name.
void QEventManager::FireCancellationSurveyEvent(eFireCancellationSurveyEvent reason, std::string gameName) {
    sendValue("FireCancellationSurveyEvent", number(reason), gameName, QTexts::FIRE_EVENT_NAMES[26],
              nameIn(QTexts::FIRE_EVENT_CANCELLATION_SURVEY_NAMES, reason));
}

void QEventManager::FireMainLoadingEvent(eFireMainLoadingEventType v) {
    sendValue("FireMainLoadingEvent", number(v), QTexts::FIRE_EVENT_NAMES[27], "main_loading_status",
              nameIn(QTexts::FIRE_EVENT_MAIN_LOADING, v));
}

// As the game is the event name, an empty gameName sends nothing. The warning shows the number of
// the event type, not the game.
void QEventManager::FireGameEvent(eFireGameBaseEventType v, std::string gameName) {
    sendValue("FireGameEvent", number(v), gameName, "GameStats", nameIn(QTexts::FIRE_EVENT_GAME_BASE_EVENTS, v));
}

// Bypasses send, which refuses an empty parameter name, because this event has no parameter. That
// is why the gate and the name are tested here.
void QEventManager::FireAggregatedEvent(eFireAggregatedEventType v) {
    if (!isFirebaseInitialized) return;
    std::string_view event = nameIn(QTexts::FIRE_EVENT_AGGREGATED, v);
    if (event.empty()) {
        Log::warning("FireAggregatedEvent: no name for " + std::to_string(number(v)) + ", nothing sent");
        return;
    }
    KitFirebaseAnalytics.FirEventLog(std::string(event));
}

void QEventManager::FireGameDuration(std::string, float) {}

// Works before the gate too, as it depends on the token settings and not on Firebase. The result
// is dropped because the seam returns nothing, and Track has already logged a refusal.
void QEventManager::TrackAttributionEvent(std::string_view eventName) { QAttributionEvents::Track(eventName); }

// ---- push messages ----

void QEventManager::OnTokenReceived(const std::string&) {}

void QEventManager::OnMessageReceived(const services::PushMessage& message) { QPushMessages::intake(message); }
