#pragma once
// QEventManager (registry field QEVM): the app's one door to analytics. Every Fire...
// operation turns an analytics enumeration value into one event with at most one text
// parameter, its names taken from the name tables of QTexts; nothing is sent before the
// cloud gate (QFirebaseManager::OnFirebaseInitialized) has opened, and a value without a
// name in its table is logged and sends nothing. At start it sends the engine-analytics
// event "Game_start"; on the gate it switches analytics collection on, registers for push
// messages (which become in-app notifications, see QPushMessages), subscribes to the topic
// "/topics/All" and logs the app-open event.
//
// It is the registered implementation of the analytics seams of core (IQEventManager), of
// the account manager (IAuthAnalytics) and of the link buttons (ISocialButtonEvents).
// Attribution events go through QAttributionEvents.
#include <cstdint>
#include <string>
#include <string_view>

#include "cloud/analytics/KitAnalytics.h"
#include "cloud/analytics/KitFirebaseAnalytics.h"
#include "cloud/auth/IAuthAnalytics.h"
#include "cloud/services/ISocialButtonEvents.h"
#include "core/models/AnalyticsEnums.h"
#include "core/seams/IQEventManager.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "services/analytics/PushMessage.h"

class QEventManager : public engine::Component,
                      public IQEventManager,
                      public IAuthAnalytics,
                      public ISocialButtonEvents {
public:
    static inline engine::Ref<QEventManager> inst;

    ::KitFirebaseAnalytics::KitFirebaseAnalytics KitFirebaseAnalytics;
    ::Kit::KitAnalytics KitAnalytics;
    bool isFirebaseInitialized = false;

    void awake() override;
    void start() override;

    // ---- views and panels ----
    void FireHomeViewEvent(eFireHomeViewEvent eventType);
    void FireGameViewEvent(eFireGameViewEvent eventType);
    void FireWorkoutViewEvent(eFireWorkoutViewEvent eventType);
    void FireLabViewEvent(eFireLabViewEvent eventType);
    void FireSettingsViewEvent(eFireSettingsBaseEventType eventType) override;
    // Two events: "workouts" with the workout's name as parameter, then the workout's own.
    void FireWorkoutEvent(eFireWorkoutBaseEventType eventType, int workoutID);
    void FireActivityStatsViewEvent(eFireActivityStatsBaseEventType eventType);
    void FirePerformanceStatsViewEvent(eFirePerformanceStatsBaseEventType eventType);
    void FireGameStatsViewEvent(eFireGameStatsEventType eventType);
    void FireTrainingSettingsPanelEvent(eFireTrainingSettingsEventType eventType);
    void FireRemindersPanelEvent(eFireRemindersEventType eventType);
    void FireAccountSettingsPanelEvent(eFireAccountSettingsEventType eventType) override;
    void FireOnboardingPanelEvent(eFireOnboardingPanelEventType eventType);
    void FirePersonalizationPanelEvent(eFirePersonalizationPanelEventType eventType);
    void FireFitTestPanelEvent(eFireFitTestPanelEventType eventType);
    void FireAuthPanelEvent(eFireAuthPanelEventType eventType) override;
    // Before the gate it logs "Firebase is not ready yet".
    void FireSocialButtonEvent(eFirebaseEventSocialButtonType eventType) override;
    void FireTabButtonEvent(eFirebaseEventTabButtonType eventType);
    void TEMPFirePersonalizationTESTEvent(std::string result);
    void FireHowToPlayViewEvent(eFireHowToPlayEventType eventType, std::string gameName);
    void FireGameOverEvent(eFireGameOverEventType eventType, std::string gameName) override;
    void FireCancellationSurveyEvent(eFireCancellationSurveyEvent reason, std::string gameName);
    void FireMainLoadingEvent(eFireMainLoadingEventType eventType);
    // An event named by the game id.
    void FireGameEvent(eFireGameBaseEventType eventType, std::string gameName) override;
    void FireAggregatedEvent(eFireAggregatedEventType eventType) override;
    // The play-time reporter's call; sends nothing.
    void FireGameDuration(std::string gameName, float duration) override;

    void TrackAttributionEvent(std::string_view eventName) override;

    // ---- push messages ----
    // The registration token is neither kept nor logged.
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const services::PushMessage& message);

private:
    void firebaseInitOnReady();
    // One event with one text parameter; skipped before the gate or when a name is empty.
    void send(std::string_view operation, int64_t value, std::string_view eventName, std::string_view parameterName,
              std::string_view parameterValue);
    // The same for a value's name from its table; a value without a name is logged.
    void sendValue(std::string_view operation, int64_t value, std::string_view eventName,
                   std::string_view parameterName, std::string_view valueName);
};
