/*
 * Drives the scene manager frame by frame through loading a game, leaving it, reloading it and
 * recovering from a failed load. Every test starts from a small Main scene holding a camera, the
 * scene manager and an in-memory UI manager that records its calls. A load goes through the
 * loading scene, whose progress bar is handed to the scene manager, and ends with the game as the
 * active scene; an unload goes back to Main and then runs a callback. Both take many frames, so a
 * test has to step the engine before it checks a result.
 */
#include <string>
#include <vector>

#include "core/QManagers.h"
#include "core/scene/QLoadingScene.h"
#include "core/scene/QLoadingSceneManager.h"
#include "core/scene/QSceneManager.h"
#include "core/seams/IQUIManager.h"
#include "core/seams/Seam.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// A game scene's manager: counts its lives; optionally leaves the clock stopped and the
// camera moved, as a careless game would.
struct DummyGame : Component {
    // Static because the component is created inside a scene loader and the tests hold no pointer
    // to it. The values outlive a test, so SetUp resets them.
    static inline int woken = 0;
    static inline int destroyed = 0;
    // Read once in start(), so a test has to set it before it loads the game.
    static inline bool misbehave = false;
    void awake() override { ++woken; }
    void start() override {
        if (!misbehave) return;
        Time::timeScale = 0;
        // This camera belongs to Main and outlives the game scene, so whatever is changed here
        // stays changed until something puts it back.
        if (Camera* c = Camera::main()) {
            c->transform()->setPosition({40, -3, -10});
            c->orthographicSize = 11;
        }
    }
    void onDestroy() override { ++destroyed; }
};

class SceneFlowTest : public qtest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        DummyGame::woken = DummyGame::destroyed = 0;
        DummyGame::misbehave = false;
        // The fallback UI manager is shared between tests; without this, recorded calls and
        // pointers to objects of an earlier test would remain. It must come before Main is loaded,
        // because Main's loader fills in the new one.
        Seam<IQUIManager>::resetFallback();
        SceneManager::clearRegistry();
        QLoadingScene::registerScene();
        // The body runs when Main is loaded further down, not at registration.
        SceneManager::registerAddress("Main", [](Scene&) {
            auto* cam = GameObject::create("Main Camera");
            cam->setTag("MainCamera");
            cam->addComponent<Camera>();
            cam->transform()->setPosition({0, 0, -10});
            GameObject::create("QSceneManager")->addComponent<QSceneManager>();
            auto& ui = static_cast<IQUIManager::InMemory&>(Seam<IQUIManager>::fallback());
            ui.MainUIParent = GameObject::create("MainUIParent");
            auto* top = GameObject::create("TopbarPanelParent");
            // Starts hidden, so finding it active after a load proves that the load showed it.
            top->setActive(false);
            ui.TopbarPanelParent = top;
        });
        SceneManager::registerAddress("DummyGame", [](Scene&) { GameObject::create("GameManager")->addComponent<DummyGame>(); });
        SceneManager::setActiveScene(SceneManager::loadAddressNow("Main"));
        step();
        scm = QManagers::QSCM.get();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // manager.
        ASSERT_NE(scm, nullptr);
    }
    IQUIManager::InMemory& ui() { return static_cast<IQUIManager::InMemory&>(Seam<IQUIManager>::fallback()); }
    // Looks for at least one matching call; how often or in what order calls came is not checked.
    bool hasCall(const std::string& member, const std::string& target, bool isActive) {
        for (const auto& c : ui().calls)
            if (c.member == member && c.target == target && c.isActive == isActive) return true;
        return false;
    }
    Scene* loadingScene() { return SceneManager::getSceneByBuildIndex(1); }
    Scene* game() { return SceneManager::getSceneByName("DummyGame"); }

    // Loads the dummy game and steps until the transition has ended; returns the bar's
    // fill amount at the end of each frame while the loading scene was there.
    std::vector<float> loadGame() {
        // The bar appears some frames into the load and is destroyed with the loading scene. The
        // Ref then tests false, so frames before and after add no entry. The limit of 120 frames
        // ends a load that hangs, which is why callers check isTransitionRunning themselves.
        std::vector<float> fills;
        Ref<Image> bar;
        scm->LoadSceneAdditiveAddressable("DummyGame");
        for (int i = 0; i < 120 && scm->isTransitionRunning(); ++i) {
            step();
            if (!bar) bar = scm->progressBar;
            if (bar) fills.push_back(bar->fillAmount());
        }
        return fills;
    }

    QSceneManager* scm = nullptr;
};

TEST_F(SceneFlowTest, GameLoadsThroughTheLoadingSceneWithItsBarFilledPerFrame) {
    std::vector<float> fills = loadGame();
    ASSERT_FALSE(scm->isTransitionRunning());
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(SceneManager::activeScene(), game());
    EXPECT_EQ(scm->CurrentActiveScene, "DummyGame");
    EXPECT_EQ(scm->activeGameInstance.get(), game());
    EXPECT_EQ(loadingScene(), nullptr);
    EXPECT_FALSE(scm->progressBar);
    EXPECT_EQ(DummyGame::woken, 1);
    // A new fill every frame of the load, rising from 0 to full.
    ASSERT_GE(fills.size(), 4u);
    EXPECT_EQ(fills.front(), 0.0f);
    // Finds the first full frame. With fills 0, 0.4, 0.8, 1, 1 it is index 3, the lowest the test
    // accepts, and only the steps up to it must rise; the bar may stay at 1 afterwards.
    size_t full = 0;
    while (full < fills.size() && fills[full] < 1.0f) ++full;
    ASSERT_LT(full, fills.size());
    EXPECT_GE(full, 3u);
    for (size_t i = 1; i <= full; ++i) EXPECT_GT(fills[i], fills[i - 1]) << i;
    // The shell: main canvas off, views faded out, the top bar shown.
    EXPECT_FALSE(ui().mainMenuActive);
    EXPECT_TRUE(hasCall("setStateOfViewParent", "MainUIParent", false));
    EXPECT_TRUE(hasCall("setStateOfViewParent", "TopbarPanelParent", true));
    EXPECT_TRUE(ui().TopbarPanelParent->activeSelf());
}

TEST_F(SceneFlowTest, LoadingSceneHandsOverItsBarAndFadesInOverTwoSeconds) {
    // Loads the loading scene directly, without a game, so that the fade can be watched
    // undisturbed.
    SceneManager::loadSceneAsync(1);
    ASSERT_TRUE(rt->stepUntil([&] { return loadingScene() != nullptr; }, 10));
    QLoadingSceneManager* loading = QLoadingSceneManager::inst.get();
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(loading->progressBar);
    EXPECT_EQ(scm->progressBar.get(), loading->progressBar.get());
    Ref<CanvasGroup> group = loading->loadingSceneCanvasGroup;
    ASSERT_TRUE(group);
    // Set to 0 when it woke; the fade's clock starts then, so the frame it woke in adds none.
    EXPECT_EQ(group->alpha, 0.0f);
    step();
    const float early = group->alpha;
    EXPECT_GT(early, 0.0f);
    // One frame of 1/60 second is less than a hundredth of the two-second fade, so 0.05 leaves
    // ample room.
    EXPECT_LT(early, 0.05f);
    advance(1.0);
    EXPECT_GT(group->alpha, early);
    EXPECT_LT(group->alpha, 1.0f);
    advance(1.0);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    // Once the loading scene has gone, its bar counts as none.
    SceneManager::unloadSceneAsync(1);
    step();
    EXPECT_FALSE(scm->progressBar);
}

TEST_F(SceneFlowTest, UnloadPausesBeforeItsCallbackAndReturnsToMain) {
    loadGame();
    ASSERT_NE(game(), nullptr);
    bool called = false;
    // -1 means "not seen yet"; the loop relies on it to note only the first frame without the
    // game.
    double gameGoneAt = -1, calledAt = -1;
    scm->UnloadAddressable([&] {
        called = true;
        calledAt = Time::time;
        EXPECT_EQ(game(), nullptr);
        EXPECT_EQ(loadingScene(), nullptr);  // the view the callback shows is not covered
        ASSERT_NE(SceneManager::activeScene(), nullptr);
        EXPECT_EQ(SceneManager::activeScene()->name(), "Main");
    });
    for (int i = 0; i < 300 && !called; ++i) {
        step();
        if (gameGoneAt < 0 && game() == nullptr) {
            gameGoneAt = Time::time;
            EXPECT_NE(loadingScene(), nullptr);  // the loading scene covers the game's leaving
        }
    }
    ASSERT_TRUE(called);
    EXPECT_EQ(DummyGame::destroyed, 1);
    // The small allowance is for rounding in the summed frame times. The upper bound is two frames
    // of 1/60 second, as both moments are only seen on frame boundaries.
    EXPECT_GE(calledAt - gameGoneAt, 1.5 - 1e-6);
    EXPECT_LT(calledAt - gameGoneAt, 1.5 + 2.0 / 60);
    EXPECT_FALSE(scm->activeGameInstance);
    EXPECT_EQ(scm->CurrentActiveScene, "DummyGame");  // kept for a restart
    step();
    EXPECT_EQ(loadingScene(), nullptr);
    EXPECT_FALSE(scm->progressBar);
    EXPECT_FALSE(scm->isTransitionRunning());

    // A restart loads the same id again through the whole sequence.
    scm->ReloadCurrentScene(scm->CurrentActiveScene);
    EXPECT_TRUE(rt->stepUntil([&] { return loadingScene() != nullptr; }, 10));
    EXPECT_TRUE(rt->stepUntil([&] { return !scm->isTransitionRunning(); }, 60));
    // The second life shows that a restart builds a new game and does not reuse the old one.
    EXPECT_EQ(DummyGame::woken, 2);
    EXPECT_EQ(SceneManager::activeScene(), game());
}

TEST_F(SceneFlowTest, ASecondTransitionDuringOneIsRefused) {
    scm->LoadSceneAdditiveAddressable("DummyGame");
    step(2);
    scm->LoadSceneAdditiveAddressable("DummyGame");
    EXPECT_TRUE(logged("Scene transition refused while another one runs: load DummyGame"));
    bool unloadCalled = false;
    scm->UnloadAddressable([&] { unloadCalled = true; });
    EXPECT_TRUE(logged("Scene transition refused while another one runs: unload"));
    rt->stepUntil([&] { return !scm->isTransitionRunning(); }, 120);
    // Three seconds is longer than the 1.5 second pause before an unload callback, so a request
    // that had been queued instead of dropped would show by now.
    advance(3);
    EXPECT_FALSE(unloadCalled);
    EXPECT_EQ(DummyGame::woken, 1);
    EXPECT_EQ(SceneManager::loadedScenes().size(), 2u);  // Main and the one game

    // A game scene on screen must go before another one comes.
    scm->LoadSceneAdditiveAddressable("DummyGame");
    EXPECT_TRUE(logged("Scene load refused: the game scene DummyGame is still loaded"));

    // The callbacks add 1 and 10, so the sum tells which ran: 1 for the first alone, 10 for the
    // second alone, 11 for both.
    int calls = 0;
    scm->UnloadAddressable([&] { ++calls; });
    // Five frames are far less than the pause, so the first unload is still running when the
    // second is asked for.
    step(5);
    scm->startRoutine(scm->UnloadGameAddressable([&] { calls += 10; }));  // the exit button's way in
    advance(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneFlowTest, AnAddressWithNoSceneComesBackToTheShell) {
    // Through the loading scene, and back.
    scm->LoadSceneAdditiveAddressable("NoSuchGame");
    EXPECT_TRUE(logged("No scene at address NoSuchGame: back to the shell after loading"));
    ASSERT_TRUE(rt->stepUntil([&] { return loadingScene() != nullptr; }, 10));
    EXPECT_TRUE(rt->stepUntil([&] { return !scm->isTransitionRunning(); }, 60));
    EXPECT_TRUE(logged("The scene NoSuchGame could not be loaded: back to the shell"));
    step();
    EXPECT_EQ(loadingScene(), nullptr);
    EXPECT_TRUE(ui().mainMenuActive);
    EXPECT_TRUE(ui().MainUIParent->activeSelf());
    EXPECT_FALSE(scm->activeGameInstance);

    // A scene that is gone by the time the load lands: the shell comes back.
    SceneManager::registerAddress("Vanishing", [](Scene&) {});
    scm->LoadSceneAdditiveAddressable("Vanishing");
    ASSERT_TRUE(rt->stepUntil([&] { return loadingScene() != nullptr; }, 10));
    // The address was known when the load was asked for, so this failure is found only when the
    // scene is due, unlike the one above, which is logged at once.
    SceneManager::clearRegistry();
    EXPECT_TRUE(rt->stepUntil([&] { return !scm->isTransitionRunning(); }, 60));
    EXPECT_TRUE(logged("The scene Vanishing could not be loaded: back to the shell"));
    step();
    EXPECT_EQ(loadingScene(), nullptr);
    EXPECT_TRUE(ui().mainMenuActive);
    EXPECT_TRUE(ui().MainUIParent->activeSelf());
    EXPECT_EQ(SceneManager::activeScene()->name(), "Main");
}

TEST_F(SceneFlowTest, LeavingAGameRestoresTheClockAndTheMainCamera) {
    DummyGame::misbehave = true;
    loadGame();
    step();
    // Confirms that the game really left things disturbed; otherwise the checks after the unload
    // would prove nothing.
    ASSERT_EQ(Time::timeScale, 0.0f);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    ASSERT_EQ(cam->orthographicSize, 11.0f);
    bool called = false;
    scm->UnloadAddressable([&] { called = true; });
    // The unload has to get through its pause although the game left the time scale at 0.
    EXPECT_TRUE(rt->stepUntil([&] { return called; }, 300));
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(cam->transform()->position(), (Vec3{0, 0, -10}));
    EXPECT_EQ(cam->orthographicSize, 5.0f);
}

} // namespace
