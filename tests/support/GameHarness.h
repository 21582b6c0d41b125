#pragma once
// The app's core, headless, for tests of games and of the game framework: a fresh runtime,
// the loading scene and "Main" with the core managers and the game framework, every seam to
// the layers above on its in-memory stand-in, and helpers to load a game by id, step, press,
// drag and release at screen points, and read what the stand-ins and the log recorded.
//
//   class MyTest : public qtest::GameHarness {};
//   TEST_F(MyTest, Plays) {
//       DemoTapGame::registerScene();
//       ASSERT_TRUE(loadGame("DemoTapGame"));
//       tap(screenPointOf(game<DemoTapGame>()->target->gameObject()));
//       step(30);
//       EXPECT_EQ(db().count("saveGameScore"), 1);
//   }
//
// Screen points are pixels from the bottom-left corner of the 540 x 960 screen, y up.
#include <string>
#include <string_view>

#include "core/QManagers.h"
#include "core/boot/QMainScene.h"
#include "core/catalogue/QGamePresetManager.h"
#include "core/framework/QGameFrameworkBuilder.h"
#include "core/scene/QLoadingScene.h"
#include "core/scene/QSceneManager.h"
#include "core/seams/IQBadgeManager.h"
#include "core/seams/IQEventManager.h"
#include "core/seams/IQRealtimeDB.h"
#include "core/seams/IQUIManager.h"
#include "core/seams/IQWorkoutManager.h"
#include "core/seams/Seam.h"
#include "engine/audio/Audio.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/UISystem.h"
#include "tests/support/EngineFixture.h"

namespace qtest {

class GameHarness : public EngineFixture {
protected:
    engine::HeadlessOptions options() override {
        engine::HeadlessOptions o;
        o.inMemoryPrefs = true;
        return o;
    }

    void SetUp() override {
        EngineFixture::SetUp();
        resetSeams();
        engine::SceneManager::clearRegistry();
        QLoadingScene::registerScene();
        engine::SceneManager::registerAddress("Main", [](engine::Scene& s) { buildMain(s); });
        bootMain();
    }

    void TearDown() override {
        script_.clear();
        EngineFixture::TearDown();
        resetSeams();
    }

    // "Main" as the app builds it for core: the core managers, a stand-in home view and top
    // bar on the main canvas, and the game framework.
    static void buildMain(engine::Scene& scene) {
        QMainScene::build(scene);
        auto& shell = ui();
        engine::Canvas* mainCanvas = engine::UI::canvas("MainCanvas", 0);
        engine::RectTransform* home = engine::UI::object(mainCanvas->gameObject(), "MainUIParent");
        home->stretchToParent();
        shell.MainUIParent = home->gameObject();
        engine::Canvas* overlay = engine::UI::canvas("ShellOverlay", 50);
        engine::RectTransform* top = engine::UI::object(overlay->gameObject(), "TopbarPanelParent", {1080, 160});
        top->gameObject()->setActive(false);
        shell.TopbarPanelParent = top->gameObject();
        if (!shell.mainCamera) shell.mainCamera = engine::Camera::main();
        QGameFrameworkBuilder::build(mainCanvas);
    }

    // Loads "Main" and waits for the catalogue.
    void bootMain() {
        engine::SceneManager::setActiveScene(engine::SceneManager::loadAddressNow("Main"));
        step();
        rt->stepUntil([] { return QManagers::QGPM && QManagers::QGPM->gameDataReady; }, 120);
    }

    static void resetSeams() {
        Seam<IQUIManager>::clear();
        Seam<IQRealtimeDB>::clear();
        Seam<IQEventManager>::clear();
        Seam<IQWorkoutManager>::clear();
        Seam<IQBadgeManager>::clear();
        Seam<IQUIManager>::resetFallback();
        Seam<IQRealtimeDB>::resetFallback();
        Seam<IQEventManager>::resetFallback();
        Seam<IQWorkoutManager>::resetFallback();
        Seam<IQBadgeManager>::resetFallback();
    }

    // --- the stand-ins ------------------------------------------------------------------
    static IQUIManager::InMemory& ui() { return static_cast<IQUIManager::InMemory&>(Seam<IQUIManager>::fallback()); }
    static IQRealtimeDB::InMemory& db() { return static_cast<IQRealtimeDB::InMemory&>(Seam<IQRealtimeDB>::fallback()); }
    static IQEventManager::InMemory& events() {
        return static_cast<IQEventManager::InMemory&>(Seam<IQEventManager>::fallback());
    }
    static IQWorkoutManager::InMemory& workout() {
        return static_cast<IQWorkoutManager::InMemory&>(Seam<IQWorkoutManager>::fallback());
    }
    static IQBadgeManager::InMemory& badges() {
        return static_cast<IQBadgeManager::InMemory&>(Seam<IQBadgeManager>::fallback());
    }

    // --- scene flow ---------------------------------------------------------------------
    QSceneManager* scenes() const { return QManagers::QSCM.get(); }
    engine::Scene* gameScene(const std::string& id) const { return engine::SceneManager::getSceneByName(id); }

    // Starts loading the game at address id and steps until its scene is active and the
    // loading scene is gone; false when that does not happen within maxFrames.
    bool loadGame(const std::string& id, int maxFrames = 600) {
        if (!scenes()) return false;
        scenes()->LoadSceneAdditiveAddressable(id);
        return waitForGame(id, maxFrames);
    }
    bool waitForGame(const std::string& id, int maxFrames = 600) {
        return rt->stepUntil(
            [&] {
                engine::Scene* s = gameScene(id);
                return s && engine::SceneManager::activeScene() == s && !scenes()->isTransitionRunning();
            },
            maxFrames);
    }
    // Steps until no scene transition runs.
    bool waitForTransition(int maxFrames = 600) {
        return rt->stepUntil([&] { return !scenes()->isTransitionRunning(); }, maxFrames);
    }

    template <class T>
    static T* game() {
        return engine::Engine::findObjectOfType<T>();
    }

    // --- input --------------------------------------------------------------------------
    // Each acts in the next frame; the helpers step that frame (tap: the release frame too).
    void press(engine::Vec2 screen) {
        script_.press(nextFrame(), screen);
        step();
    }
    void release(engine::Vec2 screen) {
        script_.release(nextFrame(), screen);
        step();
    }
    void drag(engine::Vec2 from, engine::Vec2 to, int moveFrames = 4) {
        script_.drag(nextFrame(), from, to, moveFrames);
        step(moveFrames + 2);
    }
    void tap(engine::Vec2 screen) {
        script_.tap(nextFrame(), screen);
        step(2);
    }
    // The screen point at the centre of a UI object (on an overlay canvas).
    static engine::Vec2 screenPointOf(const engine::GameObject* uiObject) {
        engine::RectTransform* rt = engine::RectTransform::of(uiObject);
        if (!rt) return {};
        engine::UISystem::updateLayout();
        engine::Rect r = rt->worldRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }

    // --- log and sound ------------------------------------------------------------------
    static int logCount(std::string_view text) { return engine::Log::count(text); }
    static int playedCount(const std::string& clip) { return static_cast<int>(engine::Audio::playedClip(clip).size()); }

private:
    static int64_t nextFrame() { return engine::Time::frameCount + 1; }
    engine::ScriptedInput script_;
};

} // namespace qtest
