// The recommended games of the day: the built-in default, a request's fetch racing its 1 s
// limit, absent and invalid values, the key name from the settings, and the fetch after a
// sign-in.
#include <filesystem>
#include <fstream>
#include <memory>

#include "cloud/services/QRemoteConfigManager.h"
#include "core/QManagers.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "services/Backends.h"
#include "services/Settings.h"
#include "services/remoteconfig/EmbeddedRemoteConfig.h"
#include "tests/support/EngineFixture.h"

using services::EmbeddedRemoteConfig;
using Lists = std::vector<GameViewRecommendedGames>;
namespace fs = std::filesystem;

namespace {

// Runs the manager against an embedded remote config service whose server is a file in the
// writable folder. A test writes that file with serveValue, sets latency or failures on the
// service, and lets request step frames until the manager's task ends. The lists that come back
// are compared either with the served ones or with this table, the parsed form of the manager's
// built-in default text. The service is registered before a manager is made, and custom settings
// must be in place by then too, because the manager files its default under the configured key
// when it starts.
const std::vector<std::vector<int32_t>> kDefaultDays{{21, 22, 23}, {22, 23, 24}, {24, 25, 26}, {25, 26, 27},
                                                     {11, 23, 13}, {21, 23, 25}, {22, 24, 26}};

// Keeps only the index lists, in order, so results compare directly with plain nested vectors.
std::vector<std::vector<int32_t>> days(const Lists& lists) {
    std::vector<std::vector<int32_t>> out;
    for (auto& l : lists) out.push_back(l.gamesIndexList);
    return out;
}

class QRemoteConfigManagerTest : public qtest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The test keeps its own reference to the instance the manager will use, so it can change
        // latency and failures in the middle of a test.
        rc = std::make_shared<EmbeddedRemoteConfig>();
        services::Backends::set<services::RemoteConfigService>(rc);
    }
    void TearDown() override {
        services::Backends::clear();
        // The data root goes back first, because reload() reads from whichever root is set.
        // Without both steps, later tests would run with this test's settings.
        if (customSettings) {
            engine::Assets::setDataRoot(engine::HeadlessRuntime::defaultDataRoot());
            services::Settings::reload();
        }
        EngineFixture::TearDown();
    }
    QRemoteConfigManager* makeManager() {
        auto* m = engine::GameObject::create("RemoteConfig")->addComponent<QRemoteConfigManager>();
        step();
        return m;
    }
    // Writes an object with this one key, so whatever was served before is gone. The value is
    // itself JSON held as a string, which is why malformed text can be served inside a well-formed
    // file.
    void serveValue(const std::string& key, const std::string& text) {
        nlohmann::json j = nlohmann::json::object();
        j[key] = text;
        ASSERT_TRUE(engine::Assets::writeWritable(EmbeddedRemoteConfig::kServerFile, j.dump()));
    }
    void useSettings(const std::string& text) {
        fs::path dir = rt->writableRoot() / "settings-under-test";
        fs::create_directories(dir);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // reload() reads it.
        std::ofstream(dir / "settings.json") << text;
        engine::Assets::setDataRoot(dir);
        services::Settings::reload();
        customSettings = true;
    }
    // Runs a request to its end; returns its lists and the seconds it took.
    Lists request(QRemoteConfigManager* m, double* took = nullptr) {
        // Engine time, not wall time: it moves only as frames are stepped, which lets the limits
        // be checked closely.
        double start = engine::Time::unscaledTime;
        auto t = m->GetRecommendedGames();
        // The step limit turns a task that never ends into a failure instead of a hang.
        EXPECT_TRUE(rt->stepUntil([&] { return t.isCompleted(); }, 600));
        if (took) *took = engine::Time::unscaledTime - start;
        EXPECT_TRUE(t.isSucceeded());
        // The result is read only on success; a failed task is already reported above and gives an
        // empty list.
        return t.isSucceeded() ? t.result() : Lists{};
    }

    std::shared_ptr<EmbeddedRemoteConfig> rc;
    bool customSettings = false;
};

TEST_F(QRemoteConfigManagerTest, WakesWithTheBuiltInDefaultUnderTheKeyOfTheSettings) {
    auto* m = makeManager();
    EXPECT_EQ(QRemoteConfigManager::inst.get(), m);
    EXPECT_EQ(QManagers::QRCM.get(), m);
    EXPECT_EQ(m->recommendedGamesKey(), "recommended_games_premium");
    // Checked first because at() throws when the key is absent.
    ASSERT_EQ(m->defaults.size(), 1u);
    EXPECT_EQ(m->defaults.at("recommended_games_premium"),
              "[ [21, 22, 23], [22, 23, 24], [24, 25, 26], [25, 26, 27], [11, 23, 13], [21, 23, 25], [22, 24, 26] ]");

    // The server has nothing: seven lists from the default; Wednesday (3) is 25, 26, 27, and
    // one game may stand on several days.
    Lists lists = request(m);
    EXPECT_EQ(days(lists), kDefaultDays);
    ASSERT_EQ(lists.size(), 7u);
    EXPECT_EQ(lists[3].gamesIndexList, (std::vector<int32_t>{25, 26, 27}));
    int with23 = 0;
    for (auto& l : lists) with23 += static_cast<int>(std::count(l.gamesIndexList.begin(), l.gamesIndexList.end(), 23));
    // 23 stands in lists 0, 1, 4 and 5 of the default.
    EXPECT_EQ(with23, 4);
    EXPECT_TRUE(logged("Remote config has no value for recommended_games_premium; the default recommended games are used"));
}

TEST_F(QRemoteConfigManagerTest, TheKeyNameComesFromTheSettings) {
    useSettings(R"({"remoteConfigRecommendedGamesKey": "games_of_the_day"})");
    auto* m = makeManager();
    EXPECT_EQ(m->recommendedGamesKey(), "games_of_the_day");
    EXPECT_EQ(m->defaults.count("games_of_the_day"), 1u);
    serveValue("recommended_games_premium", "[[1]]");
    serveValue("games_of_the_day", "[[7, 8], [9]]");
    EXPECT_EQ(days(request(m)), (std::vector<std::vector<int32_t>>{{7, 8}, {9}}));
}

TEST_F(QRemoteConfigManagerTest, AFetchWithinOneSecondGivesTheServerValueALaterOneTheDefault) {
    auto* m = makeManager();
    // Another number of lists than seven: one record per list, in the server's order.
    serveValue("recommended_games_premium", "[[30, 4], [5], [6, 7, 8]]");
    const std::vector<std::vector<int32_t>> served{{30, 4}, {5}, {6, 7, 8}};

    rc->setFetchLatency(0.5);
    double took = 0;
    EXPECT_EQ(days(request(m, &took)), served);
    // The request ends soon after the 0.5 s fetch and does not wait out the full second.
    EXPECT_LT(took, 0.75);

    // Slower than the limit: the default after about 1 s, although an earlier fetch had
    // delivered the server's value.
    rc->setFetchLatency(1.5);
    // Drops earlier lines, so the message checked below can only come from this request.
    engine::Log::clearCapture();
    EXPECT_EQ(days(request(m, &took)), kDefaultDays);
    // Both bounds matter: the request neither gives up early nor waits for the fetch, which would
    // need 1.5 s.
    EXPECT_GT(took, 0.95);
    EXPECT_LT(took, 1.2);
    EXPECT_TRUE(logged("Remote config fetch did not finish within 1 s; the default recommended games are used"));

    // Quick again: the server's value.
    rc->setFetchLatency(0.1);
    // A 1.5 s fetch given up after about 1 s would have some 0.5 s left; this wait takes the clock
    // past its end before the next request.
    advance(1.0);
    EXPECT_EQ(days(request(m)), served);
}

TEST_F(QRemoteConfigManagerTest, AbsentOrInvalidValuesGiveTheDefaultWithALogLine) {
    auto* m = makeManager();
    m->OnFirebaseReadyToConnectRemoteConfig();  // defaults handed to the service
    struct Case {
        const char* value;  // nullptr: the key is absent
        // Only the start of the message, as logged() accepts a part of a line.
        const char* line;
    };
    const char* invalid = "Remote config value of recommended_games_premium is invalid";
    // The value must be an array of arrays of whole numbers that fit 32 bits; one bad entry
    // rejects all of it, as in [[1], null]. 4294967296 is 2^32 and would turn into 0 if it were
    // cut to 32 bits, and -2147483649 is one below the smallest value.
    const Case cases[] = {
        {nullptr, "Remote config has no value for recommended_games_premium"},
        {"", invalid},
        {"not json at all", invalid},
        {"{\"monday\": [1]}", invalid},
        {"[1, 2, 3]", invalid},
        {"[[1, \"2\"]]", invalid},
        {"[[1.5]]", invalid},
        {"[[true]]", invalid},
        {"[[4294967296]]", invalid},
        {"[[-2147483649]]", invalid},
        {"[[1], null]", invalid},
    };
    for (const auto& c : cases) {
        // The absent case serves another key, so the server does answer but without the key the
        // manager asks for.
        if (c.value) serveValue("recommended_games_premium", c.value);
        else serveValue("another_key", "[[1]]");
        engine::Log::clearCapture();
        EXPECT_EQ(days(request(m)), kDefaultDays) << (c.value ? c.value : "(absent)");
        EXPECT_TRUE(logged(c.line)) << (c.value ? c.value : "(absent)");
    }

    // A failed fetch and a failed activation.
    rc->failNextFetches(1, "offline");
    engine::Log::clearCapture();
    EXPECT_EQ(days(request(m)), kDefaultDays);
    EXPECT_TRUE(logged("Remote config fetch failed: offline; the default recommended games are used"));
    serveValue("recommended_games_premium", "[[3]]");
    // Here the fetch succeeds and only the activation fails, so the fetched [[3]] must not appear
    // in the result.
    rc->failNextActivations(1);
    engine::Log::clearCapture();
    EXPECT_EQ(days(request(m)), kDefaultDays);  // the last, invalid value stays active
    EXPECT_TRUE(logged("Remote config activation failed"));

    // Edges that are valid: empty lists, extreme 32-bit indexes.
    serveValue("recommended_games_premium", "[[], [2147483647, -2147483648]]");
    EXPECT_EQ(days(request(m)), (std::vector<std::vector<int32_t>>{{}, {2147483647, -2147483648}}));
    serveValue("recommended_games_premium", "[]");
    // An empty outer array is a valid value meaning no lists; it does not bring the default back.
    EXPECT_TRUE(request(m).empty());
}

TEST_F(QRemoteConfigManagerTest, ASignInHandsTheDefaultsAndFetchesHalfASecondLaterWithoutActivating) {
    auto* m = makeManager();
    serveValue("recommended_games_premium", "[[1]]");
    m->OnFirebaseReadyToConnectRemoteConfig();
    // Read before any step: the defaults are with the service as soon as the call returns, ahead
    // of the fetch.
    auto v = rc->getValue("recommended_games_premium");
    EXPECT_EQ(v.source, services::RemoteConfigValueSource::Default);
    EXPECT_EQ(v.stringValue, QRemoteConfigManager::kDefaultRecommendedGames);
    // 0.4 s is short of the half-second delay; the further 0.2 s below makes 0.6 s and passes it.
    advance(0.4);
    EXPECT_EQ(rc->serverReads(), 0);
    advance(0.2);
    EXPECT_EQ(rc->serverReads(), 1);
    step(3);
    // The server's [[1]] has been read but not activated, so the default is still the value in
    // force.
    EXPECT_EQ(rc->getValue("recommended_games_premium").source, services::RemoteConfigValueSource::Default);

    // A manager gone before its delay fetches nothing.
    m->OnFirebaseReadyToConnectRemoteConfig();
    // Destroyed during the half-second wait, so the count of server reads stays at 1.
    engine::GameObject::destroy(m->gameObject());
    advance(1.0);
    EXPECT_EQ(rc->serverReads(), 1);
}

TEST_F(QRemoteConfigManagerTest, ARequestEndsAlsoWhenItsManagerIsGone) {
    auto* m = makeManager();
    rc->setFetchLatency(0.3);
    serveValue("recommended_games_premium", "[[9]]");
    auto t = m->GetRecommendedGames();
    // With a latency of 0.3 s and no step since the request, the manager goes while its request is
    // still open.
    engine::GameObject::destroy(m->gameObject());
    ASSERT_TRUE(rt->stepUntil([&] { return t.isCompleted(); }, 600));
    ASSERT_TRUE(t.isSucceeded());
    // The server's list, not the default: the request finishes its normal path without its
    // manager.
    EXPECT_EQ(days(t.result()), (std::vector<std::vector<int32_t>>{{9}}));
    // The shared reference empties once its manager is destroyed.
    EXPECT_FALSE(QManagers::QRCM);
}

} // namespace
