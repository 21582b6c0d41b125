/*
 * Exercises scene loading, asset lookup, preferences, random numbers, logging and the device clock
 * through their static interfaces. The scene tests start an asynchronous operation, step the
 * headless runtime frame by frame until it reports done, and only then read its results. The asset
 * and preference tests write real files below the runtime's writable root. The last tests run
 * without the fixture, so the ones that change the log switch or the clock put them back
 * themselves.
 */
#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Adds nothing to the fixture; the path, asset and preference tests share this suite because they
// need a running runtime with a writable root too.
class ScenesTest : public qtest::EngineFixture {};

TEST_F(ScenesTest, AdditiveLoadReportsProgressAndActivatesOnLoad) {
    SceneManager::registerBuildScene(0, "Boot", [](Scene&) { GameObject::create("boot"); });
    SceneManager::registerAddress("Game", [](Scene&) { GameObject::create("game"); });
    Scene* boot = SceneManager::loadSceneNow(0);
    ASSERT_EQ(SceneManager::activeScene(), boot);
    AsyncOperation op = SceneManager::loadAddressAsync("Game");
    std::vector<float> progress;
    bool completed = false;
    op.onCompleted([&] { completed = true; });
    // Progress is sampled after each step, so the last sample is the finished value. At least two
    // samples are expected below, which means the load may not complete within a single frame.
    while (!op.isDone()) {
        step();
        progress.push_back(op.progress());
    }
    EXPECT_TRUE(completed);
    EXPECT_GE(progress.size(), 2u);
    // Equal neighbours pass this check: progress may stand still between frames but must not go
    // back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    ASSERT_NE(op.scene(), nullptr);
    EXPECT_EQ(op.scene()->name(), "Game");
    EXPECT_EQ(SceneManager::activeScene(), boot);  // additive: the active scene stays
    // New objects join the active scene, so the switch has to come before the create call for the
    // object to land in the loaded scene.
    SceneManager::setActiveScene(op.scene());
    GameObject* made = GameObject::create("later");
    EXPECT_EQ(made->scene(), op.scene());
    auto un = SceneManager::unloadSceneAsync(0);
    rt->stepUntil([&] { return un.isDone(); });
    EXPECT_EQ(SceneManager::getSceneByBuildIndex(0), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::find("boot"), nullptr);
    // Boot was active before and after the load, so this object outliving it shows that a
    // builder's objects belong to the scene being built.
    EXPECT_NE(GameObject::find("game"), nullptr);
}

TEST_F(ScenesTest, UnloadingTheActiveSceneFallsBackToAnother) {
    SceneManager::registerAddress("A", [](Scene&) {});
    SceneManager::registerAddress("B", [](Scene&) {});
    Scene* a = SceneManager::loadAddressNow("A");
    Scene* b = SceneManager::loadAddressNow("B");
    // B is made active by hand, so that unloading it leaves A as the one scene to fall back to.
    SceneManager::setActiveScene(b);
    auto un = SceneManager::unloadSceneAsync(b);
    rt->stepUntil([&] { return un.isDone(); });
    EXPECT_EQ(SceneManager::activeScene(), a);
}

// A failed load still finishes, so code waiting on isDone() does not hang; it has to ask failed()
// before it uses scene(), which is null here.
TEST_F(ScenesTest, MissingAddressCompletesAsFailed) {
    AsyncOperation op = SceneManager::loadAddressAsync("Nope");
    rt->stepUntil([&] { return op.isDone(); });
    EXPECT_TRUE(op.failed());
    EXPECT_EQ(op.scene(), nullptr);
    EXPECT_TRUE(logged("No scene at address Nope"));
}

TEST_F(ScenesTest, PathsOutsideTheRootsAreRefused) {
    fs::path root = rt->writableRoot();
    struct Case { const char* rel; bool ok; };
    // What counts is where the path ends up, not whether it contains dots: a/../../x climbs back
    // to the root and then one level above it, while a/./b stays inside. An absolute path is
    // refused outright.
    for (Case c : {Case{"a/b.json", true}, Case{"GamePresets/x.json", true}, Case{"../x", false},
                   Case{"a/../../x", false}, Case{"/etc/passwd", false}, Case{"a/./b", true}}) {
        EXPECT_EQ(Assets::resolveUnder(root, c.rel).has_value(), c.ok) << c.rel;
    }
    EXPECT_FALSE(Assets::writeWritable("../escape.txt", "x"));
    // The folder dir is not made by the test, so the write has to create it.
    EXPECT_TRUE(Assets::writeWritable("dir/in.txt", "hello"));
    EXPECT_EQ(Assets::readWritable("dir/in.txt").value_or(""), "hello");
    EXPECT_FALSE(Assets::loadTextResource("../../etc/passwd").has_value());
}

TEST_F(ScenesTest, TextResourcesAndAddressablesAreFoundByPathWithoutExtension) {
    fs::path data = rt->writableRoot() / "ro";
    fs::create_directories(data / "GamePresets");
    fs::create_directories(data / "Addressables");
    // Each temporary stream is destroyed at the end of its statement, which closes the file before
    // anything reads it.
    std::ofstream(data / "GamePresets" / "workouts.json") << "[1]";
    std::ofstream(data / "Addressables" / "GameData.json") << "[2]";
    Assets::setDataRoot(data);
    EXPECT_EQ(Assets::loadTextResource("GamePresets/workouts").value_or(""), "[1]");
    EXPECT_FALSE(Assets::hasTextResource("GamePresets/none"));
    auto t = Assets::loadAddressableText("GameData");
    // Even a small local file is not ready at the call; the result arrives with the next step. A
    // missing name takes the same route and ends as faulted.
    EXPECT_FALSE(t.isCompleted());
    step();
    ASSERT_TRUE(t.isSucceeded());
    EXPECT_EQ(t.result(), "[2]");
    auto missing = Assets::loadAddressableText("Nope");
    step();
    EXPECT_TRUE(missing.isFaulted());
}

TEST_F(ScenesTest, PreferencesSurviveARestart) {
    fs::path db = rt->writableRoot() / "p.db";
    Prefs::open(db.string());
    Prefs::setInt("htp_Math", 1);
    Prefs::setFloat("avg", 2.5f);
    Prefs::setString("Lang", "TR");
    // Closing and reopening the same path makes the reads below come from the file and not from
    // values still held in memory.
    Prefs::close();
    Prefs::open(db.string());
    EXPECT_TRUE(Prefs::hasKey("htp_Math"));
    EXPECT_EQ(Prefs::getInt("htp_Math"), 1);
    EXPECT_FLOAT_EQ(Prefs::getFloat("avg"), 2.5f);
    EXPECT_EQ(Prefs::getString("Lang"), "TR");
    EXPECT_EQ(Prefs::getString("htp_Math", "d"), "d");  // a key keeps its kind
    Prefs::deleteKey("Lang");
    EXPECT_FALSE(Prefs::hasKey("Lang"));
    Prefs::deleteAll();
    Prefs::close();
    // The reopen shows that deleteAll reached the file as well.
    Prefs::open(db.string());
    EXPECT_FALSE(Prefs::hasKey("htp_Math"));
}

TEST(RandomTest, SeededRangesAreReproducibleAndBounded) {
    Random::seed(5);
    std::vector<int> a;
    // The integer range leaves out its upper bound, so 49 is the largest value this can give.
    for (int i = 0; i < 100; ++i) a.push_back(Random::range(30, 50));
    Random::seed(5);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::range(30, 50), a[static_cast<size_t>(i)]);
    EXPECT_TRUE(std::all_of(a.begin(), a.end(), [](int v) { return v >= 30 && v < 50; }));
    // Equal bounds leave no value in a half-open range; the bound itself is returned.
    EXPECT_EQ(Random::range(3, 3), 3);
    for (int i = 0; i < 1000; ++i) {
        // Float arguments select the other overload, whose result is allowed to reach the upper
        // bound.
        float f = Random::range(0.0f, 1.0f);
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
    }
}

TEST(LogTest, FormatsPlaceholdersAndCaptures) {
    EXPECT_EQ(Log::format("There is an error in encryption : {0}", {"x"}), "There is an error in encryption : x");
    // Placeholders are picked by index, not by position: {1} gives b and {0} gives a. With two
    // arguments {2} has nothing to show and stays as written.
    EXPECT_EQ(Log::format("{1}-{0}-{2}", {"a", "b"}), "b-a-{2}");
    LogCapture cap;
    Log::info("Hide current component");
    EXPECT_TRUE(cap.contains("Hide current component"));
    Log::setEnabled(false);
    Log::info("silent");
    // The switch is shared by the whole process, so it goes back on before the check.
    Log::setEnabled(true);
    EXPECT_FALSE(cap.contains("silent"));
}

TEST(LogTest, OutsideTextIsEscapedAndCut) {
    struct Case {
        std::string in;
        std::string out;
    };
    // Control bytes and broken UTF-8 become visible escapes, while well-formed letters pass
    // unchanged. C2 9B is well formed but encodes a control character, so both bytes are escaped.
    // The backslash is doubled so that real text cannot be mistaken for an escape. The literals
    // are split where a following e or 2 would be read as one more hex digit, and the embedded
    // zero needs the explicit length 3.
    for (const Case& c : {Case{"Main", "Main"}, Case{"a\nb\tc\r", "a\\nb\\tc\\r"}, Case{"\x1b[31mRed", "\\x1b[31mRed"},
                          Case{"back\\slash", "back\\\\slash"}, Case{"T\xC3\xBCrk\xC3\xA7" "e", "T\xC3\xBCrk\xC3\xA7" "e"},
                          Case{"\xC2\x9B" "2J", "\\xc2\\x9b2J"}, Case{"\xFF\xC3", "\\xff\\xc3"},
                          Case{std::string("a\0b", 3), "a\\x00b"}})
        EXPECT_EQ(Log::escaped(c.in), c.out) << c.in;
    // The dots come on top of the limit: 300 characters cut at 10 give 13.
    EXPECT_EQ(Log::escaped(std::string(300, 'a'), 10), "aaaaaaaaaa...");
}

TEST(DeviceClockTest, InjectableUtcAndZone) {
    DeviceClock::setFixedUtcMs(1'700'000'000'000);
    DeviceClock::setTimeZoneOffsetMinutes(180);
    EXPECT_EQ(DeviceClock::utcNowMs(), 1'700'000'000'000);
    // 180 minutes are 10,800,000 ms, added to UTC to give local time.
    EXPECT_EQ(DeviceClock::localNowMs(), 1'700'000'000'000 + 180 * 60000);
    DeviceClock::advanceMs(1000);
    EXPECT_EQ(DeviceClock::utcNowMs(), 1'700'000'001'000);
    DeviceClock::setTimeZoneOffsetMinutes(std::nullopt);
    DeviceClock::useRealClock();
}

} // namespace
