// The embedded remote configuration: defaults, fetches that wait for activation, the server
// file, latency and failures, activated values across a restart, and the timers it runs on.
#include <filesystem>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "services/remoteconfig/EmbeddedRemoteConfig.h"
#include "services/remoteconfig/TaskTimer.h"
#include "tests/support/EngineFixture.h"

using services::EmbeddedRemoteConfig;
using services::RemoteConfigValue;
using Source = services::RemoteConfigValueSource;
namespace fs = std::filesystem;

namespace {

// Each test gets a new service on a new engine runtime. The server is played by a file in the
// writable folder: serve replaces it, a fetch reads it, and an activation makes the fetched values
// visible to getValue. Tasks complete only as frames are stepped, so the tests wait through finish
// or advance.
class RemoteConfigServiceTest : public qtest::EngineFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because the service works with the runtime and its writable
        // folder.
        EngineFixture::SetUp();
        rc = std::make_shared<EmbeddedRemoteConfig>();
    }
    // A failed ASSERT in a helper leaves only the helper, so the calling test would carry on with
    // the old server file.
    void serve(const std::string& json) { ASSERT_TRUE(engine::Assets::writeWritable(EmbeddedRemoteConfig::kServerFile, json)); }
    template <class T>
    bool finish(const engine::Task<T>& t, int maxFrames = 600) {
        // Gives up after maxFrames and returns false. A true result means only that the task
        // completed; it may still have faulted.
        return rt->stepUntil([&] { return t.isCompleted(); }, maxFrames);
    }
    void expectValue(const std::string& key, const std::string& text, Source source) {
        RemoteConfigValue v = rc->getValue(key);
        EXPECT_EQ(v.stringValue, text) << key;
        EXPECT_EQ(v.source, source) << key;
    }

    std::shared_ptr<EmbeddedRemoteConfig> rc;
};

TEST_F(RemoteConfigServiceTest, FetchedValuesWaitForActivationAndComeBackAfterARestart) {
    rc->setDefaultsAsync({{"games", "default"}, {"flag", "yes"}});
    expectValue("games", "default", Source::Default);
    expectValue("unknown", "", Source::Static);

    // The members cover each form: a string is taken as it stands, inner spaces included, an array
    // or a number becomes compact JSON text, and null counts as no value.
    serve(R"({"games": "[[1, 2], [3]]", "list": [[4, 5]], "count": 5, "flag": "off", "gone": null})");
    // The argument is the greatest age at which earlier fetched values may be reused, so 0 forces
    // a read of the server file.
    auto fetch = rc->fetchAsync(0);
    engine::MainThread::pump();
    EXPECT_FALSE(fetch.isCompleted());  // never inside the call
    ASSERT_TRUE(finish(fetch));
    EXPECT_TRUE(fetch.isSucceeded());
    EXPECT_EQ(rc->serverReads(), 1);
    expectValue("games", "default", Source::Default);  // fetched, not yet active

    auto activate = rc->activateAsync();
    ASSERT_TRUE(finish(activate));
    EXPECT_TRUE(activate.result());
    expectValue("games", "[[1, 2], [3]]", Source::Remote);
    expectValue("list", "[[4,5]]", Source::Remote);  // other JSON as its text
    expectValue("count", "5", Source::Remote);
    expectValue("flag", "off", Source::Remote);
    expectValue("gone", "", Source::Static);

    auto again = rc->activateAsync();
    ASSERT_TRUE(finish(again));
    EXPECT_FALSE(again.result());  // nothing new to activate

    // The activated values outlive the service; the defaults are the app's to give again.
    auto perms = fs::status(rt->writableRoot() / EmbeddedRemoteConfig::kActiveFile).permissions();
    // Masks out the owner's bits; any bit left would let the group or others at the stored values.
    EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    // The new service gets no defaults and no activation, so a Remote source can come only from
    // the stored file.
    rc = std::make_shared<EmbeddedRemoteConfig>();
    expectValue("games", "[[1, 2], [3]]", Source::Remote);
    expectValue("flag", "off", Source::Remote);
}

TEST_F(RemoteConfigServiceTest, LatencyFailuresAndABrokenServerFileLeaveTheActiveValuesAlone) {
    serve(R"({"games": "first"})");
    rc->setFetchLatency(0.5);
    auto slow = rc->fetchAsync(0);
    // 0.4 is short of the 0.5 latency; the next advance brings the total to 0.6 and the fetch
    // completes.
    advance(0.4);
    EXPECT_FALSE(slow.isCompleted());
    advance(0.2);
    ASSERT_TRUE(slow.isSucceeded());
    ASSERT_TRUE(finish(rc->activateAsync()));
    expectValue("games", "first", Source::Remote);

    rc->setFetchLatency(0);
    serve(R"({"games": "second"})");
    rc->failNextFetches(1);
    auto failed = rc->fetchAsync(0);
    ASSERT_TRUE(finish(failed));
    ASSERT_TRUE(failed.isFaulted());
    EXPECT_EQ(failed.error()->code, EmbeddedRemoteConfig::kFetchFailed);
    auto nothing = rc->activateAsync();
    ASSERT_TRUE(finish(nothing));
    // The failed fetch left nothing to activate, which gives a result of false rather than a
    // fault. The text "second" was never taken over.
    EXPECT_FALSE(nothing.result());

    serve("{ this is not json");
    auto broken = rc->fetchAsync(0);
    ASSERT_TRUE(finish(broken));
    ASSERT_TRUE(broken.isFaulted());
    // Unreadable server data has its own code, apart from kFetchFailed, so callers can tell the
    // two failures apart.
    EXPECT_EQ(broken.error()->code, EmbeddedRemoteConfig::kServerDataInvalid);
    EXPECT_TRUE(logged("Remote config: remote_config.json is not a JSON object; the fetch fails"));

    rc->failNextActivations(1);
    auto refused = rc->activateAsync();
    ASSERT_TRUE(finish(refused));
    EXPECT_TRUE(refused.isFaulted());
    expectValue("games", "first", Source::Remote);

    // No server file: a server without values; activating that clears the fetched values.
    fs::remove(rt->writableRoot() / EmbeddedRemoteConfig::kServerFile);
    ASSERT_TRUE(finish(rc->fetchAsync(0)));
    ASSERT_TRUE(finish(rc->activateAsync()));
    // Activation replaces the whole set instead of merging, so "first" is gone. This test gave no
    // defaults, so the lookup falls through to the empty static value.
    expectValue("games", "", Source::Static);
}

TEST_F(RemoteConfigServiceTest, AFreshEnoughFetchDoesNotAskTheServer) {
    serve(R"({"games": "x"})");
    ASSERT_TRUE(finish(rc->fetchAsync(0)));
    EXPECT_EQ(rc->serverReads(), 1);
    // The previous fetch is far younger than 3600, so this one succeeds without a server read and
    // the counter stays at 1.
    auto cached = rc->fetchAsync(3600);
    ASSERT_TRUE(finish(cached));
    EXPECT_TRUE(cached.isSucceeded());
    EXPECT_EQ(rc->serverReads(), 1);
    ASSERT_TRUE(finish(rc->fetchAsync(0)));
    EXPECT_EQ(rc->serverReads(), 2);
}

TEST_F(RemoteConfigServiceTest, BooleanValues) {
    struct Case {
        const char* text;
        bool value;
        bool isBoolean;
    };
    // Letter case is ignored, but the text is not trimmed: "yes " with its trailing space is not a
    // boolean. isBoolean is what separates a real "off" from unusable text, as booleanValue is
    // false for both.
    const Case cases[] = {{"1", true, true},     {"true", true, true},  {"TRUE", true, true}, {"t", true, true},
                          {"Yes", true, true},   {"y", true, true},     {"on", true, true},   {"0", false, true},
                          {"false", false, true}, {"F", false, true},   {"no", false, true},  {"n", false, true},
                          {"off", false, true},  {"", false, false},    {"2", false, false},  {"yes ", false, false},
                          {"enabled", false, false}};
    for (const auto& c : cases) {
        RemoteConfigValue v{c.text, Source::Remote};
        EXPECT_EQ(v.booleanValue(), c.value) << '"' << c.text << '"';
        EXPECT_EQ(v.isBoolean(), c.isBoolean) << '"' << c.text << '"';
    }
}

TEST_F(RemoteConfigServiceTest, TimersRunOnUnscaledTimeAndRaceATask) {
    engine::Time::timeScale = 0;  // a paused game does not stop the clock of a request
    // Even a delay of zero waits for the next frame; pumping the main thread alone does not
    // complete it.
    auto zero = services::TaskTimer::delay(0);
    engine::MainThread::pump();
    EXPECT_FALSE(zero.isCompleted());
    step();
    EXPECT_TRUE(zero.isCompleted());

    engine::Promise<void> early;
    engine::Promise<void> never;
    auto won = services::TaskTimer::waitAtMost(early.task(), 1.0);
    auto lost = services::TaskTimer::waitAtMost(never.task(), 1.0);
    advance(0.3);
    // Resolved after about 0.3 of the 1.0 limit, so the task wins and the result is true. The
    // other wait has no such luck: it is still open at about 0.9 and ends with false once the
    // total passes 1.0.
    early.resolve();
    step();
    ASSERT_TRUE(won.isCompleted());
    EXPECT_TRUE(won.result());
    advance(0.6);
    EXPECT_FALSE(lost.isCompleted());
    advance(0.2);
    ASSERT_TRUE(lost.isCompleted());
    EXPECT_FALSE(lost.result());
    // timeScale is shared by the whole engine, so it is put back once the timing checks are done.
    engine::Time::timeScale = 1;
    EXPECT_EQ(services::TaskTimer::pending(), 0);

    // An engine reset drops timers unfinished.
    auto dropped = services::TaskTimer::delay(5);
    // The runtime is gone after this, so nothing below may step or advance it. The task handle
    // itself stays usable and simply never completes.
    rt.reset();
    EXPECT_FALSE(dropped.isCompleted());
    EXPECT_EQ(services::TaskTimer::pending(), 0);
}

} // namespace
