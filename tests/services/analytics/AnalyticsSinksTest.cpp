// The embedded analytics, engine-analytics, attribution, crash-report and social SDK
// services: what they record, in owner-only JSON-lines files of the writable folder.
#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "services/Backends.h"
#include "services/analytics/BackendSlot.h"
#include "services/analytics/EmbeddedAnalytics.h"
#include "services/analytics/EmbeddedAttribution.h"
#include "services/analytics/EmbeddedCrashReporter.h"
#include "services/analytics/EmbeddedEngineAnalytics.h"
#include "services/analytics/EmbeddedFacebook.h"
#include "tests/support/EngineFixture.h"

using namespace services;

namespace {

// Calls each embedded service through its BackendSlot and compares what it keeps in memory with
// the JSON lines it leaves on disk. The device clock is fixed for every test, so whole lines can
// be compared as text, time included. The crash test differs from the others: a child process
// writes the report while dying, and the parent reads it from the shared folder. TearDown()
// removes the installed services before the engine fixture goes away.
class AnalyticsSinksTest : public qtest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::DeviceClock::setFixedUtcMs(1735689600000);
    }
    void TearDown() override {
        Backends::clear();
        // The fixed time is set on the clock itself and not on the fixture object, so it is undone
        // here to keep it out of later tests.
        engine::DeviceClock::useRealClock();
        EngineFixture::TearDown();
    }
    static unsigned mode(const std::filesystem::path& p) {
        struct stat st {};
        // Keeps only the permission bits. A path that cannot be read gives 0, which fails the
        // comparison with 0600 or 0700.
        return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
    }
};

TEST_F(AnalyticsSinksTest, AnalyticsKeepsEventsOnlyWhileCollectingInAnOwnerOnlyFile) {
    auto analytics = BackendSlot<AnalyticsService, EmbeddedAnalytics>::embedded();
    ASSERT_TRUE(analytics);
    // embedded() also installs the service it returns, so code that asks for current() reaches the
    // same object.
    EXPECT_EQ(AnalyticsService::current(), analytics);
    analytics->logEvent("dropped");  // collection is off until the app switches it on
    EXPECT_TRUE(analytics->events().empty());

    analytics->setAnalyticsCollectionEnabled(true);
    analytics->logAppOpen();
    analytics->logEvent("home_view_events", "HomeView", std::string("home_edit_goal_clicked"));
    analytics->logEvent("level", "count", int64_t{3});
    analytics->logEvent("ratio", "value", 0.25);
    ASSERT_EQ(analytics->events().size(), 4u);
    EXPECT_EQ(analytics->events()[0].name, "app_open");
    EXPECT_EQ(analytics->events()[1].parameterName, "HomeView");

    auto lines = analytics->file().lines();
    ASSERT_EQ(lines.size(), 4u);
    // An event logged without a parameter still writes an empty params object.
    EXPECT_EQ(lines[0].dump(), R"({"time":1735689600000,"name":"app_open","params":{}})");
    EXPECT_EQ(lines[1].dump(),
              R"({"time":1735689600000,"name":"home_view_events","params":{"HomeView":"home_edit_goal_clicked"}})");
    // Numbers stay JSON numbers and are not turned into strings.
    EXPECT_EQ(lines[2]["params"]["count"], 3);
    EXPECT_EQ(lines[3]["params"]["value"], 0.25);
    ASSERT_TRUE(analytics->file().path());
    EXPECT_EQ(mode(*analytics->file().path()), 0600u);
    EXPECT_EQ(mode(analytics->file().path()->parent_path()), 0700u);

    // Names the service would refuse are recorded with a warning (game ids become names).
    analytics->logEvent("Zoda Zu Dodi", "GameStats", std::string("game_started"));
    EXPECT_TRUE(logged("Analytics event name the service would refuse: Zoda Zu Dodi"));
    // The warning does not stop the recording: the event with spaces in its name is the fifth one
    // kept. isValidName() only judges a name.
    EXPECT_EQ(analytics->events().size(), 5u);
    EXPECT_FALSE(EmbeddedAnalytics::isValidName("firebase_x"));
    EXPECT_FALSE(EmbeddedAnalytics::isValidName(std::string(41, 'a')));
    EXPECT_TRUE(EmbeddedAnalytics::isValidName("Rurudi_Zurezudazo"));
}

TEST_F(AnalyticsSinksTest, EngineAnalyticsAndAttributionRecordWhatTheyAreGiven) {
    auto engineAnalytics = BackendSlot<EngineAnalyticsService, EmbeddedEngineAnalytics>::embedded();
    engineAnalytics->customEvent("Game_start", EngineAnalyticsService::Parameters{
                                                   {"Game is started at time", std::string("01/01/2025")}});
    engineAnalytics->customEvent("Plain", std::nullopt);
    auto lines = engineAnalytics->file().lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].dump(),
              R"({"time":1735689600000,"name":"Game_start","params":{"Game is started at time":"01/01/2025"}})");
    // Without parameters this service leaves the params key out altogether, unlike the analytics
    // service, which writes an empty object.
    EXPECT_FALSE(lines[1].contains("params"));
    EXPECT_EQ(mode(*engineAnalytics->file().path()), 0600u);

    auto attribution = BackendSlot<AttributionService, EmbeddedAttribution>::embedded();
    attribution->trackEvent("qv0001");
    // Neither of the next two tokens is tracked: the first has eight characters, the second has
    // six but contains a punctuation mark. Each logs one message and reaches neither the event
    // list nor the file.
    attribution->trackEvent("toolong1");
    attribution->trackEvent("bad!23");
    ASSERT_EQ(attribution->events().size(), 1u);
    EXPECT_EQ(attribution->events()[0].token, "qv0001");
    EXPECT_EQ(engine::Log::count("Attribution event not tracked"), 2);
    ASSERT_EQ(attribution->file().lines().size(), 1u);
    EXPECT_EQ(attribution->file().lines()[0].dump(), R"({"time":1735689600000,"token":"qv0001"})");
}

TEST_F(AnalyticsSinksTest, SocialSdkInitialisesOnTheNextPumpAndCountsActivations) {
    auto sdk = BackendSlot<FacebookService, EmbeddedFacebook>::embedded();
    int done = 0;
    // init() only queues its work. The callback runs during pump(), so the activation it makes is
    // counted there, and sdk, captured by reference, has to live until then.
    sdk->init([&] {
        ++done;
        sdk->activateApp();
    });
    EXPECT_FALSE(sdk->isInitialized());
    EXPECT_EQ(done, 0);
    engine::MainThread::pump();
    EXPECT_TRUE(sdk->isInitialized());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(sdk->activations(), 1);
}

// An exception nothing handles: the runtime ends the app through std::terminate.
[[noreturn]] void endWithAnUncaughtException() {
    try {
        throw std::runtime_error("the frame loop broke");
    } catch (...) {
        // Calling terminate inside the catch block keeps the exception current, so a terminate
        // handler can still read its type and message.
        std::terminate();
    }
}

TEST_F(AnalyticsSinksTest, AnUncaughtExceptionLeavesAFatalReport) {
    // The fast style forks without starting the test program again, so the child carries on with
    // the reporter created above and writes to the same folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    auto reporter = BackendSlot<CrashReporter, EmbeddedCrashReporter>::embedded();
    // The block runs in the child only: the handler is installed there and the parent's own
    // handler stays untouched. The empty pattern accepts any error output.
    EXPECT_DEATH(
        {
            reporter->setReportUncaughtExceptionsAsFatal(true);
            endWithAnUncaughtException();
        },
        "");
    auto lines = reporter->file().lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].dump(), R"({"time":1735689600000,"fatal":true,"type":"std::runtime_error","message":"the frame loop broke"})");
    EXPECT_EQ(mode(*reporter->file().path()), 0600u);

    // The next start finds the report; switching off restores the earlier handler.
    const std::terminate_handler before = std::get_terminate();
    reporter->setReportUncaughtExceptionsAsFatal(true);
    EXPECT_TRUE(logged("Crash reports of earlier runs are waiting: 1"));
    EXPECT_NE(std::get_terminate(), before);
    reporter->setReportUncaughtExceptionsAsFatal(false);
    EXPECT_EQ(std::get_terminate(), before);
}

} // namespace
