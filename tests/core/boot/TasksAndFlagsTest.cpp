/*
 * Exercises delayed calls, the preference flags and the scene switch at boot, each against the
 * stepped test runtime. Time moves only when a test calls step or advance, so a test can look at
 * the state just before and just after a delay runs out. The flag checks go through QUtils and
 * then read Prefs directly, which ties the methods to the exact key names they store under.
 */
#include <stdexcept>

#include "core/QManagers.h"
#include "core/boot/QMainManager.h"
#include "core/boot/QStartSceneManager.h"
#include "core/boot/QUtils.h"
#include "core/tasks/KitTaskManager.h"
#include "engine/core/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class TasksAndFlagsTest : public qtest::EngineFixture {
protected:
    // The base SetUp has to run first, since creating objects needs the runtime it prepares. Both
    // components share one object and are held as plain pointers, so a test must not destroy
    // "Managers" and go on using them.
    void SetUp() override {
        EngineFixture::SetUp();
        auto* go = GameObject::create("Managers");
        tasks = go->addComponent<KitTaskManager>();
        utils = go->addComponent<QUtils>();
    }
    KitTaskManager* tasks = nullptr;
    QUtils* utils = nullptr;
};

// A delay of 0 still waits for the next step. The throwing call and the one adding 10 fall due
// together after 0.5 s, so 1 + 10 = 11 proves that the exception was caught per call and did not
// end the round.
TEST_F(TasksAndFlagsTest, TimedMethodRunsLaterAndFailuresAreLoggedWithoutStoppingOthers) {
    int ran = 0;
    tasks->TimedMethod(0, [&] { ++ran; });
    tasks->TimedMethod(0.5f, [] { throw std::runtime_error("broken"); });
    tasks->TimedMethod(0.5f, [&] { ran += 10; });
    EXPECT_EQ(ran, 0);  // never inside the call
    step();
    EXPECT_EQ(ran, 1);
    advance(0.6);
    EXPECT_EQ(ran, 11);
    EXPECT_TRUE(logged("Exception in TimedMethod: broken"));
}

// The delay counts scaled time: a full second at scale 0 uses up none of the 0.2 s, and the 0.3 s
// after the scale is back to 1 does. The result is 1, where 101 would mean the call of the
// destroyed owner had run as well.
TEST_F(TasksAndFlagsTest, TimedMethodPausesAtTimeScaleZeroAndSkipsDeadOwners) {
    int ran = 0;
    auto* owner = GameObject::create("owner");
    tasks->TimedMethod(0.2f, [&] { ran += 1; });
    tasks->TimedMethod(0.2f, [&] { ran += 100; }, owner);
    Time::timeScale = 0;
    advance(1);
    EXPECT_EQ(ran, 0);
    GameObject::destroy(owner);
    Time::timeScale = 1;
    advance(0.3);
    EXPECT_EQ(ran, 1);
}

TEST_F(TasksAndFlagsTest, PreferenceFlagsTestOnlyForPresence) {
    EXPECT_FALSE(utils->getGameTutorialVisited("Math"));
    utils->setGameTutorialVisited("Math", false);
    EXPECT_TRUE(utils->getGameTutorialVisited("Math"));  // a stored 0 still counts
    // The fallback of -1 tells a stored 0 from a missing key, which a fallback of 0 could not.
    EXPECT_EQ(Prefs::getInt("game_tutorial_Math", -1), 0);
    EXPECT_TRUE(logged("has tutorial visited before? : True"));
    EXPECT_FALSE(utils->getHowToPlayVideoWatched("Math"));
    utils->setHowToPlayVideoWatched("Math");
    EXPECT_TRUE(Prefs::hasKey("htp_Math"));
    EXPECT_FALSE(utils->checkPrefsForOnboarding("onboarded"));
    utils->setPrefsForOnboarding("onboarded");
    EXPECT_TRUE(utils->checkPrefsForOnboarding("onboarded"));
    // Ids that are not identifiers never become preference keys.
    utils->setHowToPlayVideoWatched("../Math");
    utils->setGameTutorialVisited("a.b", true);
    EXPECT_FALSE(Prefs::hasKey("htp_../Math"));
    EXPECT_FALSE(Prefs::hasKey("game_tutorial_a.b"));
    EXPECT_FALSE(utils->getGameTutorialVisited("a.b"));
    EXPECT_TRUE(logged("Refused game id for a preference key: \"../Math\""));
    // Survives a restart of the store.
    Prefs::close();
    // Reopening from the file shows that the flag was written out and not just held in memory.
    Prefs::open((rt->writableRoot() / "prefs.db").string());
    EXPECT_TRUE(utils->getHowToPlayVideoWatched("Math"));
}

TEST_F(TasksAndFlagsTest, BootLoadsMainMakesItActiveAndRemovesItself) {
    SceneManager::registerBuildScene(0, "Boot", [](Scene&) { GameObject::create("QStartSceneManager")->addComponent<QStartSceneManager>(); });
    SceneManager::registerAddress("Main", [](Scene&) { GameObject::create("QMainManager")->addComponent<QMainManager>(); });
    SceneManager::loadSceneNow(0);
    // The result of the wait is not asserted here; a boot that stalls is caught by the checks on
    // the active scene and on Boot being gone.
    rt->stepUntil([] { return SceneManager::getSceneByBuildIndex(0) == nullptr; }, 60);
    ASSERT_NE(SceneManager::activeScene(), nullptr);
    EXPECT_EQ(SceneManager::activeScene()->name(), "Main");
    EXPECT_EQ(SceneManager::getSceneByName("Boot"), nullptr);
    step();
    EXPECT_TRUE(QManagers::QMM);
    EXPECT_EQ(Application::targetFrameRate, 60);
    EXPECT_EQ(Application::vSyncCount, 0);
}

} // namespace
