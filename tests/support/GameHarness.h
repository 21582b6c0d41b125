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
#include <memory>
#include <string>
#include <string_view>

#include "core/QManagers.h"
#include "core/boot/QMainScene.h"
#include "core/catalogue/QGamePresetManager.h"
#include "core/framework/GameOverController.h"
#include "core/framework/QGameFrameworkBuilder.h"
#include "core/framework/QScoreManager.h"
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
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/UISystem.h"
#include "engine/video/VideoClip.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScreenPoints.h"
#include "tests/support/SeamReset.h"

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

    // "Main" for core alone: the core managers, a stand-in home view and top bar on the main
    // canvas, and the game framework, whose game-over view returns to the stand-in.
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
        QGameFrameworkBuilder::Handles h = QGameFrameworkBuilder::build(mainCanvas);
        // The game-over view's ways back go to the stand-in, as the shell joins them to itself.
        h.gameOver->returnHomeScreen.add(h.gameOver, [] { ui().OnReturnToHomeScreen(); });
        h.gameOver->returnWorkoutInfoView.add(h.gameOver, [](int score) { ui().OnReturnWorkoutInfoView(score); });
    }

    // Loads "Main" and waits for the catalogue.
    void bootMain() {
        engine::SceneManager::setActiveScene(engine::SceneManager::loadAddressNow("Main"));
        step();
        rt->stepUntil([] { return QManagers::QGPM && QManagers::QGPM->gameDataReady; }, 120);
    }

    static void resetSeams() { resetCoreSeams(); }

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
        gameOverMark_ = ui().count("OnDisplayGameOverView");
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
    // finger 0 is the mouse on a desktop; a second finger is finger 1.
    void press(engine::Vec2 screen, int finger = 0) {
        script_.press(nextFrame(), screen, finger);
        step();
    }
    void moveTo(engine::Vec2 screen, int finger = 0) {
        script_.move(nextFrame(), screen, finger);
        step();
    }
    void release(engine::Vec2 screen, int finger = 0) {
        script_.release(nextFrame(), screen, finger);
        step();
    }
    void drag(engine::Vec2 from, engine::Vec2 to, int moveFrames = 4, int finger = 0) {
        script_.drag(nextFrame(), from, to, moveFrames, finger);
        step(moveFrames + 2);
    }
    void tap(engine::Vec2 screen, int finger = 0) {
        script_.tap(nextFrame(), screen, finger);
        step(2);
    }
    // Press, hold for the given simulated seconds, release at the same point.
    void hold(engine::Vec2 screen, double seconds, int finger = 0) {
        press(screen, finger);
        advance(seconds);
        release(screen, finger);
    }
    // Keys (SDL key codes): down, up, or down and up holdFrames later.
    void keyDown(int key) {
        script_.keyDown(nextFrame(), key);
        step();
    }
    void keyUp(int key) {
        script_.keyUp(nextFrame(), key);
        step();
    }
    void keyTap(int key, int holdFrames = 1) {
        script_.key(nextFrame(), key, holdFrames);
        step(holdFrames + 1);
    }
    // The device's pose for the gyroscope (degrees; roll > 0 puts the right edge down).
    void tilt(float rollDeg, float pitchDeg) {
        script_.tilt(nextFrame(), rollDeg, pitchDeg);
        step();
    }
    // The screen point of a world position seen through a camera.
    static engine::Vec2 screenPointOfWorld(const engine::Camera& camera, engine::Vec3 world) {
        engine::Vec3 p = camera.worldToScreenPoint(world);
        return {p.x, p.y};
    }
    // The screen point at the centre of a UI object (on an overlay canvas).
    static engine::Vec2 screenPointOf(const engine::GameObject* uiObject) { return qtest::screenPointOf(uiObject); }

    // The screen point at the centre of a UI object on any canvas: overlay canvases by their
    // rectangle, camera and world-space canvases through their event camera.
    static engine::Vec2 screenPointOfControl(const engine::GameObject* uiObject) {
        engine::RectTransform* rt = engine::RectTransform::of(uiObject);
        if (!rt) return {};
        engine::UISystem::updateLayout();
        engine::Canvas* canvas = uiObject->getComponentInParent<engine::Canvas>();
        engine::Camera* cam = canvas ? canvas->eventCamera() : nullptr;
        if (!cam) return screenPointOf(uiObject);
        engine::Vec2 c = rt->rect().center();
        return screenPointOfWorld(*cam, rt->transformPoint({c.x, c.y, 0}));
    }
    // Press, release, tap and hold on a UI control (its centre), as a finger would.
    void pressControl(const engine::GameObject* control, int finger = 0) { press(screenPointOfControl(control), finger); }
    void releaseControl(const engine::GameObject* control, int finger = 0) { release(screenPointOfControl(control), finger); }
    void tapControl(const engine::GameObject* control, int finger = 0) { tap(screenPointOfControl(control), finger); }
    void holdControl(const engine::GameObject* control, double seconds, int finger = 0) {
        hold(screenPointOfControl(control), seconds, finger);
    }

    // --- data before a play -------------------------------------------------------------
    // A stored result at this level, as if an earlier play had landed (score 0, so the game
    // has a high score of 0 from then on). Call before loadGame.
    static void setSavedLevel(const std::string& gameId, int32_t level) {
        GameScoreViewModel r;
        r.gameId = gameId;
        r.level = level;
        db().addStoredResult(r);
    }
    // A video clip of a declared length at an address (intros, how-to-play).
    static void declareClip(const std::string& address, double seconds) { engine::VideoClip::declare(address, seconds); }
    // Device preferences: engine::Prefs (getInt, setInt, hasKey, ...) on an in-memory store.

    // --- results ------------------------------------------------------------------------
    // The last result handed to the score manager (score, level, stat), or none.
    static std::shared_ptr<GameScoreViewModel> lastResult() {
        QScoreManager* m = QScoreManager::inst.get();
        return m ? m->lastSubmittedResult : nullptr;
    }
    static eGameOverStatus lastStatus() {
        QScoreManager* m = QScoreManager::inst.get();
        return m ? m->lastSubmittedStatus : eGameOverStatus::GAMEOVER;
    }
    // The last statistics a game saved (names and values in the game's order) and their
    // descriptions; empty before the save has landed (it lands from the main-thread queue).
    static IQRealtimeDB::StatData lastStats(const std::string& gameId) {
        auto it = db().statHistory.find(gameId);
        return it == db().statHistory.end() || it->second.empty() ? IQRealtimeDB::StatData{} : it->second.back();
    }
    static IQRealtimeDB::StatDescriptions lastStatDescriptions(const std::string& gameId) {
        auto it = db().statDescriptions.find(gameId);
        return it == db().statDescriptions.end() ? IQRealtimeDB::StatDescriptions{} : it->second;
    }
    // Steps until the game-over view shows, at most maxSeconds of simulated time.
    // (once per loadGame: a view that showed since the last load counts).
    bool stepUntilGameOver(double maxSeconds = 300) {
        return rt->stepUntil([&] { return ui().count("OnDisplayGameOverView") > gameOverMark_; },
                             static_cast<int>(maxSeconds * 60) + 1);
    }

    // --- log and sound ------------------------------------------------------------------
    static int logCount(std::string_view text) { return engine::Log::count(text); }
    static int playedCount(const std::string& clip) { return static_cast<int>(engine::Audio::playedClip(clip).size()); }

private:
    static int64_t nextFrame() { return engine::Time::frameCount + 1; }
    engine::ScriptedInput script_;
    int gameOverMark_ = 0;
};

} // namespace qtest
