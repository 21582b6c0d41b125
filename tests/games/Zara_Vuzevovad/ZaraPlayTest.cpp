// A whole play of "Zara_Vuzevovad" from the loading scene: scripted shots by mouse and space
// bar, timed from the rings' positions to pass between the electrons to the nucleus or to hit
// an electron, until the 60 s are up; then the result, the statistics and the game-over view.
#include <SDL2/SDL_keycode.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "games/Zara_Vuzevovad/Electron.h"
#include "games/Zara_Vuzevovad/Orbital.h"
#include "games/Zara_Vuzevovad/Proton.h"
#include "tests/games/Zara_Vuzevovad/ZaraHarness.h"

namespace zaratest {
namespace {

// The rules of the round, replayed from the hits in the order they landed.
struct RoundModel {
    int32_t level, element, hits = 0, need, correct = 0, failed = 0;
    explicit RoundModel(int32_t start) : level(start), element(start), need(LevelBehaviour::HitsToTransmuteFor(start)) {}
    void nucleus() {
        ++hits;
        if (hits >= need && element < 21) {
            ++element;
            level = std::min(level + 1, 20);
            need = LevelBehaviour::HitsToTransmuteFor(level);
            hits = 0;
        }
        ++correct;
    }
    void electron() {
        if (--hits >= 0) return;
        ++failed;
        if (element > 1) {
            --element;
            level = std::max(level - 1, 0);
            need = LevelBehaviour::HitsToTransmuteFor(level);
            hits = need - 1;
        }
    }
};

class ZaraPlayTest : public ZaraHarness {
protected:
    // The closest an electron comes to a proton fired up the middle one frame from now, before
    // the proton reaches the nucleus (world units between centres).
    float closestElectronApproach() const {
        const float mult = GameManager::SpeedMultiplier();
        const float v = gun->_shootSpeed * mult;
        const Vec3 muzzle = gun->_nuzzle->position();
        const Vec3 c = atom->transform()->position();
        const float reach = c.y - 0.52f - 0.13f;
        const float lead = 1.0f / 60;
        float closest = 1e9f;
        for (const auto& o : atom->_orbitals) {
            const Orbital* ring = o.get();
            const float omega = mult * ring->_rotateSpeed * Orbital::kDegreesPerSecond * kDeg2Rad;
            for (int i = 0; i < ring->count(); ++i) {
                const Electron* e = ring->electronAt(i);
                if (!e || e->popped()) continue;
                const Vec3 p = e->transform()->position() - c;
                const float theta0 = std::atan2(-p.x, p.y);
                const float r = std::sqrt(p.x * p.x + p.y * p.y);
                for (float t = 0; muzzle.y + v * t < reach; t += 0.004f) {
                    const float theta = theta0 + omega * (t + lead);
                    const float dx = -r * std::sin(theta), dy = c.y + r * std::cos(theta) - (muzzle.y + v * t);
                    closest = std::min(closest, std::sqrt(dx * dx + dy * dy));
                }
            }
        }
        return closest;
    }
};

TEST_F(ZaraPlayTest, AWholePlayWithRisesAndFallsFromTheLoadingSceneToTheGameOverView) {
    constexpr int32_t kStart = 3;
    startRound(kStart);
    EXPECT_EQ(atom->Element(), Element::Li);
    EXPECT_EQ(ui().topbarTimerText, "60");

    std::string landed;  // 'N' nucleus, 'E' electron, in order
    atom->NucleusHit.add([&] { landed += 'N'; });
    auto electronHandle = Electron::ElectronHit.add([&](Electron*) { landed += 'E'; });
    std::vector<int32_t> levels;  // the level after each hit
    // Rises with a few falls on the way, then electron hits only: the play ends below its peak.
    const std::string plan = "NNNNNNEEENNNEENNENNNNNNNNNNNN";
    std::string intended;
    const Vec2 screenCentre{270, 420};
    int shots = 0, byMouse = 0, byKey = 0;
    while (!level->_finished) {
        if (Engine::findObjectOfType<Proton>()) {  // one proton in flight at a time
            step();
            continue;
        }
        if (levels.size() < landed.size()) levels.push_back(manager->PlayerLevel);
        const char want = intended.size() < plan.size() ? plan[intended.size()] : 'E';
        const float d = closestElectronApproach();
        const bool fire = want == 'N' ? d > 0.46f : d < 0.12f;
        if (!fire) {
            step();
            continue;
        }
        intended += want;
        if (++shots % 2) {
            tap(screenCentre);
            ++byMouse;
        } else {
            keyTap(SDLK_SPACE);
            ++byKey;
        }
    }
    Electron::ElectronHit.remove(electronHandle);
    // Protons still in flight at the end land on a round that no longer counts them.
    EXPECT_GE(shots, 20);
    EXPECT_GE(byKey, 10);
    ASSERT_GE(intended.size(), landed.size());
    EXPECT_EQ(landed, intended.substr(0, landed.size()));

    RoundModel model(kStart);
    for (char h : landed) h == 'N' ? model.nucleus() : model.electron();
    EXPECT_EQ(level->correctHits(), model.correct);
    EXPECT_EQ(level->failedHits(), model.failed);
    EXPECT_EQ(static_cast<int32_t>(atom->Element()), model.element);
    EXPECT_EQ(manager->PlayerLevel, model.level);
    EXPECT_GT(model.correct, 10);
    EXPECT_GT(model.failed, 2);
    // The play rose above its start and fell back on the way.
    int32_t highest = kStart;
    for (int32_t l : levels) highest = std::max(highest, l);
    EXPECT_GT(highest, model.level);
    EXPECT_GT(model.level, kStart);
    EXPECT_TRUE(panels->_endGamePanel->activeSelf());
    EXPECT_EQ(panels->_timerText->text(), "Time: 0");

    const double endedAt = Time::time;
    ASSERT_TRUE(stepUntilGameOver(10));
    EXPECT_GE(Time::time - endedAt, 1.5);
    auto result = lastResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->gameId, GameManager::kGameId);
    EXPECT_EQ(result->score, GameManager::ScoreFor(model.correct, model.failed));
    EXPECT_EQ(result->level, model.level);
    EXPECT_EQ(result->stat, model.correct);
    EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
    auto stats = lastStats(GameManager::kGameId);
    ASSERT_EQ(stats.size(), 3u);
    EXPECT_EQ(stats[0].first, "numberOfCorrectHits");
    EXPECT_EQ(std::get<int32_t>(stats[0].second), model.correct);
    EXPECT_EQ(stats[1].first, "numberOfFailedHits");
    EXPECT_EQ(std::get<int32_t>(stats[1].second), model.failed);
    EXPECT_EQ(stats[2].first, "numberOfElementsProgressed");
    EXPECT_EQ(std::get<int32_t>(stats[2].second), model.level - kStart);
    auto descriptions = lastStatDescriptions(GameManager::kGameId);
    ASSERT_EQ(descriptions.size(), 3u);
    EXPECT_EQ(descriptions[0], (std::pair<std::string, std::string>{"0-numberOfCorrectHits", "Number of hits at the nucleus"}));
    EXPECT_EQ(descriptions[1], (std::pair<std::string, std::string>{"1-numberOfFailedHits", "Number of hits at electrons"}));
    EXPECT_EQ(descriptions[2],
              (std::pair<std::string, std::string>{"2-numberOfElementsProgressed", "Number of elements the player has progressed"}));
    EXPECT_FALSE(GameManager::Instance);
    EXPECT_FALSE(gameScene(GameManager::kGameId));
}

TEST_F(ZaraPlayTest, APlayThatEndsBelowItsStartProgressesNothingAndOneWithoutHitsScoresZero) {
    startRound(4);
    Electron* e = atom->_orbitals[1]->electronAt(0);
    Electron::ElectronHit.raise(e);  // 4 -> 3
    EXPECT_EQ(manager->PlayerLevel, 3);
    ASSERT_TRUE(rt->stepUntil([&] { return level->_finished; }, 60 * 62));
    ASSERT_TRUE(stepUntilGameOver(10));
    auto result = lastResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->level, 3);
    EXPECT_EQ(result->score, 10);  // one failed hit, no nucleus hit
    auto stats = lastStats(GameManager::kGameId);
    ASSERT_EQ(stats.size(), 3u);
    EXPECT_EQ(std::get<int32_t>(stats[2].second), 0);

    // The next play starts from the stored level; with no hit at all it scores 0.
    startRound();
    EXPECT_EQ(manager->PlayerLevel, 3);
    ASSERT_TRUE(rt->stepUntil([&] { return level->_finished; }, 60 * 62));
    ASSERT_TRUE(stepUntilGameOver(10));
    EXPECT_EQ(lastResult()->score, 0);
    EXPECT_EQ(lastResult()->stat, 0);
}

TEST_F(ZaraPlayTest, TheRoundStartsAfterTheIntroAndTheTimersShowTheTimeLeftRoundedUp) {
    setSavedLevel(GameManager::kGameId, 2);
    ASSERT_TRUE(loadGame(GameManager::kGameId));
    level = game<LevelBehaviour>();
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->_blackScreen->activeSelf());
    EXPECT_FALSE(level->active());
    GameObject* intro = level->transform()->find("Intro")->gameObject();
    ASSERT_TRUE(rt->stepUntil([&] { return intro->activeSelf(); }, 900));
    const double introAt = Time::time;
    EXPECT_FALSE(level->_interface->activeSelf());
    step(2);
    EXPECT_FALSE(level->_blackScreen->activeSelf());
    ASSERT_TRUE(rt->stepUntil([&] { return level->active(); }, 600));
    EXPECT_NEAR(Time::time - introAt, 4.25 + 0.9, 0.1);
    EXPECT_FALSE(intro->activeSelf());
    EXPECT_TRUE(level->_interface->activeSelf());
    advance(0.5);
    EXPECT_EQ(level->_uiController->_timerText->text(), "Time: 60");
    EXPECT_EQ(ui().topbarTimerText, "60");
    advance(1.0);
    EXPECT_EQ(level->_uiController->_timerText->text(), "Time: 59");
    EXPECT_EQ(ui().topbarTimerText, "59");
}

} // namespace
} // namespace zaratest
