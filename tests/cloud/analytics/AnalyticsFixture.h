/*
 * Sets up the analytics side of the app on recording sinks, so that a test can look at what was
 * sent. SetUp first takes the embedded service of each kind and then adds the managers to one game
 * object. A test calls openGate() when it needs the cloud to be ready, since events and gate state
 * are only meaningful after some frames have run. sent() then reads the recorded events through a
 * cursor that moves on with each call. TearDown drops the sinks before the database layer goes.
 */
#pragma once
// The database layer with a signed-in user (DbLayerFixture), and beside it the cloud gate and
// the analytics side: QEventManager, QCrashlyticsManager and QFacebookManager, each waking
// and starting as in the main scene. The embedded sinks record what is sent.
#include <string>
#include <vector>

#include "cloud/analytics/QCrashlyticsManager.h"
#include "cloud/analytics/QEventManager.h"
#include "cloud/analytics/QFacebookManager.h"
#include "cloud/firebase/QFirebaseManager.h"
#include "services/Backends.h"
#include "services/analytics/BackendSlot.h"
#include "services/analytics/EmbeddedAnalytics.h"
#include "services/analytics/EmbeddedAttribution.h"
#include "services/analytics/EmbeddedCrashReporter.h"
#include "services/analytics/EmbeddedEngineAnalytics.h"
#include "services/analytics/EmbeddedFacebook.h"
#include "services/analytics/EmbeddedMessaging.h"
#include "tests/cloud/database/DbLayerFixture.h"

namespace qtest {

class AnalyticsFixture : public DbLayerFixture {
protected:
    // One sent analytics event as "name|parameter|value" ("name" alone without a parameter).
    using Sent = std::string;

    void SetUp() override {
        DbLayerFixture::SetUp();
        // A zero offset makes local time equal UTC, so a result that depends on the hour is the
        // same on every machine. TearDown takes the override away again.
        engine::DeviceClock::setTimeZoneOffsetMinutes(0);
        analytics = services::BackendSlot<services::AnalyticsService, services::EmbeddedAnalytics>::embedded();
        engineAnalytics =
            services::BackendSlot<services::EngineAnalyticsService, services::EmbeddedEngineAnalytics>::embedded();
        attribution = services::BackendSlot<services::AttributionService, services::EmbeddedAttribution>::embedded();
        messaging = services::BackendSlot<services::MessagingService, services::EmbeddedMessaging>::embedded();
        crashes = services::BackendSlot<services::CrashReporter, services::EmbeddedCrashReporter>::embedded();
        facebook = services::BackendSlot<services::FacebookService, services::EmbeddedFacebook>::embedded();
        auto* go = engine::GameObject::create("CloudManagers");
        gate = go->addComponent<QFirebaseManager>();
        events = go->addComponent<QEventManager>();
        crashlytics = go->addComponent<QCrashlyticsManager>();
        go->addComponent<QFacebookManager>();
        step();  // wake and start; the gate opens in a later frame
    }
    void TearDown() override {
        // Must come before the resets below, because it goes through the crashes pointer.
        crashes->setReportUncaughtExceptionsAsFatal(false);
        analytics.reset();
        engineAnalytics.reset();
        attribution.reset();
        messaging.reset();
        crashes.reset();
        facebook.reset();
        DbLayerFixture::TearDown();
        // Last of the services, after the base TearDown, so the next test cannot pick up a backend
        // from this one.
        services::Backends::clear();
        engine::DeviceClock::setTimeZoneOffsetMinutes(std::nullopt);
    }
    void openGate() {
        // Gives up after ten frames. The check below looks at the event manager's own flag and not
        // at the gate's, so it also proves that the news reached QEventManager.
        for (int i = 0; i < 10 && !gate->isInitialized(); ++i) step();
        ASSERT_TRUE(events->isFirebaseInitialized);
    }
    // Events sent since the last call.
    std::vector<Sent> sent() {
        std::vector<Sent> out;
        // Starts where the last call ended: after a first call that saw 3 events, seen_ is 3 and
        // the next call returns those from index 3 on.
        for (size_t i = seen_; i < analytics->events().size(); ++i) {
            const auto& e = analytics->events()[i];
            // The value is read only when there is a parameter name; std::get throws if that value
            // is not a string.
            if (e.parameterName.empty()) out.push_back(e.name);
            else out.push_back(e.name + "|" + e.parameterName + "|" + std::get<std::string>(e.value));
        }
        seen_ = analytics->events().size();
        return out;
    }

    std::shared_ptr<services::EmbeddedAnalytics> analytics;
    std::shared_ptr<services::EmbeddedEngineAnalytics> engineAnalytics;
    std::shared_ptr<services::EmbeddedAttribution> attribution;
    std::shared_ptr<services::EmbeddedMessaging> messaging;
    std::shared_ptr<services::EmbeddedCrashReporter> crashes;
    std::shared_ptr<services::EmbeddedFacebook> facebook;
    QFirebaseManager* gate = nullptr;
    QEventManager* events = nullptr;
    QCrashlyticsManager* crashlytics = nullptr;

private:
    size_t seen_ = 0;
};

}  // namespace qtest
