#pragma once
// What the tests of controller games need beyond GameHarness: load a game at a saved level
// and step until play has begun (the count-down has closed and CustomStart has run), read a
// controller's level and counters while it plays, and the seeded random source of the
// headless runtime.
//
//   class Q99Test : public qtest::ControllerGameHarness {};
//   TEST_F(Q99Test, Plays) {
//       Q99_SceneBuilder::registerScene();
//       Q99_GameManager* game = startGame<Q99_GameManager>("Some_Game", 4);
//       ASSERT_TRUE(game);
//       EXPECT_EQ(levelOf(*game), 4);
//       ... scripted input ...
//       EXPECT_EQ(counter(*game, "numberOfCorrectAnswers"), 3);
//   }
//
// The controller's own id lists and fields are public: read them on the game object.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "games/common/GameStats.h"
#include "games/common/controller/ControllerGame.h"
#include "tests/support/GameHarness.h"

namespace qtest {

class ControllerGameHarness : public GameHarness {
protected:
    using ControllerGame = games::controller::ControllerGame;

    // The seed the headless runtime starts every test with; reseed to vary a play.
    uint64_t randomSeed() const { return rt->options().seed; }
    static void reseed(uint64_t seed) { engine::Random::seed(seed); }

    // Steps until the game's controller T has started play (CustomStart ran); nullptr when
    // that does not happen within maxSeconds.
    template <class T>
    T* stepUntilPlaying(double maxSeconds = 20) {
        const bool ok = rt->stepUntil(
            [] {
                T* g = game<T>();
                return g && g->playStarted();
            },
            static_cast<int>(maxSeconds * 60) + 1);
        return ok ? game<T>() : nullptr;
    }

    // Loads the game at address id with a saved level (none: a first play) and steps until
    // play has begun.
    template <class T>
    T* startGame(const std::string& id, std::optional<int32_t> savedLevel = std::nullopt, const std::string& gameId = {}) {
        if (savedLevel) setSavedLevel(gameId.empty() ? id : gameId, *savedLevel);
        if (!loadGame(id)) return nullptr;
        return stepUntilPlaying<T>();
    }

    static int32_t levelOf(const ControllerGame& c) { return c._level; }

    // Steps until the game-over view shows (within maxSeconds) and a few seconds on, then
    // expects that the play handed over once (one score saved, one game-over view) with
    // status GAMEOVER; the result handed over, or none when the view did not show.
    std::shared_ptr<GameScoreViewModel> expectOneHandOver(double maxSeconds = 20) {
        if (!stepUntilGameOver(maxSeconds)) {
            ADD_FAILURE() << "the game-over view did not show";
            return nullptr;
        }
        advance(3);
        EXPECT_EQ(db().count("saveGameScore"), 1);
        EXPECT_EQ(ui().count("OnDisplayGameOverView"), 1);
        EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
        EXPECT_EQ(logCount("SubmitScore ignored"), 0);  // no second hand-over was tried
        EXPECT_EQ(logCount("GameOver ignored"), 0);
        auto r = lastResult();
        EXPECT_TRUE(r);
        return r;
    }

    // The camera that draws last: a game's own camera while its scene is loaded.
    static engine::Camera* gameCamera() {
        auto cams = engine::Camera::allCameras();
        return cams.empty() ? nullptr : cams.back();
    }
    // The screen point of a world object seen through the game's camera.
    static engine::Vec2 screenPointOfObject(const engine::GameObject* go) {
        engine::Camera* cam = gameCamera();
        return cam && go ? screenPointOfWorld(*cam, go->transform()->position()) : engine::Vec2{};
    }

    // A statistic's counter as the controller would store it now; none for a key it does
    // not store or a value that is not a whole number.
    static std::optional<int64_t> counter(const ControllerGame& c, std::string_view key) {
        for (const auto& [k, v] : c.statValues())
            if (k == key) return games::wholeNumber(v);
        return std::nullopt;
    }

    // A finger on an on-screen joystick pushed towards a direction (screen axes, which are the
    // world's x and y for a camera looking along +z), or lifted for a zero direction; one frame
    // is stepped either way.
    void pushJoystick(const engine::GameObject* stick, engine::Vec2 direction, float reach = 80) {
        const engine::Vec2 centre = screenPointOfControl(stick);
        if (direction.sqrLength() == 0) {
            if (joystickHeld_) release(centre);
            else step();
            joystickHeld_ = false;
            return;
        }
        if (!joystickHeld_) {
            press(centre);
            joystickHeld_ = true;
        }
        moveTo(centre + direction.normalized() * reach);
    }

    // Leaves the game as the top bar's exit does (no result, no game-over view) and steps
    // until the shell's view is back and no transition runs; false when that takes longer.
    bool leaveThroughExit(double maxSeconds = 10) {
        bool back = false;
        scenes()->startRoutine(scenes()->UnloadGameAddressable([&back] { back = true; }));
        const bool ok = rt->stepUntil([&back] { return back; }, static_cast<int>(maxSeconds * 60));
        return ok && waitForTransition();
    }
    // A game without a game id that hands nothing over: no count-down, no result, no
    // game-over view, nothing saved.
    static void expectNothingHandedOver() {
        EXPECT_FALSE(lastResult());
        EXPECT_EQ(ui().count("StartCountDown"), 0);
        EXPECT_EQ(ui().count("OnDisplayGameOverView"), 0);
        EXPECT_EQ(db().count("saveGameScore"), 0);
        EXPECT_EQ(db().count("saveQPS"), 0);
        EXPECT_EQ(db().count("saveStat"), 0);
    }

    // Whether the game-over view shows a case panel with this score and headline statistic.
    static bool gameOverViewShows(int32_t score, int64_t stat) {
        QScoreManager* scores = QManagers::QSCRM.get();
        GameOverController* view = scores ? scores->gameOverController.get() : nullptr;
        if (!view) return false;
        for (size_t i = 0; i < view->GameOverSubCasesParent.size(); ++i) {
            engine::GameObject* panel = view->GameOverSubCasesParent[i].get();
            if (!panel || !panel->activeSelf() || i >= view->tmCurrentScores.size() || i >= view->tmCurrentStats.size()) continue;
            return view->tmCurrentScores[i]->text() == std::to_string(score) &&
                   view->tmCurrentStats[i]->text() == std::to_string(stat);
        }
        return false;
    }

    // The position of the first captured log line containing text at or after `from`
    // (-1: none), for checking the order of lines.
    static int logIndex(std::string_view text, int from = 0) {
        auto lines = engine::Log::captured();
        for (int i = std::max(from, 0); i < static_cast<int>(lines.size()); ++i)
            if (lines[static_cast<size_t>(i)].text.find(text) != std::string::npos) return i;
        return -1;
    }

private:
    bool joystickHeld_ = false;
};

} // namespace qtest
