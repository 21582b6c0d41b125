// Q21 in its scene on the simulated clock: the level rule, every trigger case of an answer
// box, a full spawn row, the timer and its end, and whole plays with taps on the boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/QManagers.h"
#include "core/audio/QAudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics.h"
#include "games/Zudod_Ezazozu/Q21_AnswerController.h"
#include "games/Zudod_Ezazozu/Q21_DynamicPart.h"
#include "games/Zudod_Ezazozu/Q21_GameManager.h"
#include "games/Zudod_Ezazozu/Q21_LocomotiveController.h"
#include "games/Zudod_Ezazozu/Q21_SceneBuilder.h"
#include "games/Zudod_Ezazozu/Q21_WagonController.h"
#include "tests/games/common/controller/ControllerGameHarness.h"

namespace {

using engine::Ref;
using engine::Vec3;
using Q21_Scripts::Q21_AnswerController;
using Q21_Scripts::Q21_GameManager;
using Q21_Scripts::Q21_WagonController;

constexpr const char* kId = "Zudod_Ezazozu";

class Q21PlayTest : public qtest::ControllerGameHarness {
protected:
    void SetUp() override {
        ControllerGameHarness::SetUp();
        Q21_Scripts::Q21_SceneBuilder::registerScene();
    }

    // A box of the test's own at a world point, listed as the manager lists its boxes.
    static Q21_AnswerController* box(Q21_GameManager& g, int32_t value, Vec3 at) {
        Q21_AnswerController* a = g.refAnswer(g.parentOfAnswers.get());
        a->_value = value;
        a->placeAt(at);
        g.answerObjects.emplace_back(a);
        g.answersValues.push_back(value);
        return a;
    }
    // The game's own boxes kept off the screen (every spawn point taken), so that only the
    // test's boxes meet the boundaries and the wagons.
    static void onlyOwnBoxes(Q21_GameManager& g) { g.answerSpawnIndexes.clear(); }
    static Q21_WagonController& wagon(Q21_GameManager& g, size_t i) { return *g.wagons.at(i).get(); }
    // Steps until the wagon shows its question (and takes answers).
    bool untilOpen(Q21_WagonController& w) {
        Ref<Q21_WagonController> r(&w);
        return rt->stepUntil([r] { return r && r->_isRebuilt && r->_isEnable; }, 600);
    }
    // A value no wagon asks for.
    static int32_t decoyValue(const Q21_GameManager& g) {
        int32_t v = 500;
        while (g.IsCorrectAnswerOfAnyWagon(v)) ++v;
        return v;
    }
    static Vec3 above(const Q21_WagonController& w, float y = 1.5f) {
        const Vec3 p = w.transform()->position();
        return {p.x, y, 0};
    }
    void expectStatsSaved(const IQRealtimeDB::StatData& expected) {
        EXPECT_EQ(lastStats(kId), expected);
        const IQRealtimeDB::StatDescriptions descriptions{
            {"0-numberOfCorrectAnswers", "Correct answers "},
            {"1-numberOfIncorrectAnswers", "Incorrect answers "},
            {"2-numberOfMissedAnswers", "Missed answers "},
            {"3-bestStreakCorrectAnswers", "Best streak "},
            {"4-numberOfCorrectAddition", "Correct additions "},
            {"5-numberOfCorrectSubtraction", "Correct subtractions "},
            {"6-numberOfCorrectDivision", "Correct divisions "},
            {"7-numberOfCorrectMultiplication", "Correct multiplications "},
            {"8-numberOfIncorrectAddition", "Incorrect additions "},
            {"9-numberOfIncorrectSubtraction", "Incorrect subtractions "},
            {"10-numberOfIncorrectDivision", "Incorrect divisions "},
            {"11-numberOfIncorrectMultiplication", "Incorrect multiplications "}};
        EXPECT_EQ(lastStatDescriptions(kId), descriptions);
    }
    static int32_t correctOf(const Q21_GameManager& g, char sign) {
        switch (sign) {
        case '+': return g.numberOfCorrectAddition;
        case '-': return g.numberOfCorrectSubtraction;
        case ':': return g.numberOfCorrectDivision;
        default: return g.numberOfCorrectMultiplication;
        }
    }
    static int32_t incorrectOf(const Q21_GameManager& g, char sign) {
        switch (sign) {
        case '+': return g.numberOfIncorrectAddition;
        case '-': return g.numberOfIncorrectSubtraction;
        case ':': return g.numberOfIncorrectDivision;
        default: return g.numberOfIncorrectMultiplication;
        }
    }
};

TEST_F(Q21PlayTest, TheLevelRuleStepsOnRightAndWrongAnswers) {
    struct Case {
        int32_t start;
        const char* answers;  // r right, w wrong
        int32_t expected;
        float answerSpeed;  // of the level reached
    };
    const Case cases[] = {
        {1, "w", 1, 0.7f},          // one wrong chance: down, clamped at 1
        {2, "w", 1, 0.7f},
        {2, "rr", 2, 0.95f},        // three questions
        {2, "rrr", 3, 1.2f},
        {5, "wrrr", 6, 1.65f},      // one wrong: three rights are enough
        {5, "rwrr", 6, 1.65f},
        {5, "ww", 4, 1.45f},        // two wrong chances
        {5, "rrrw", 5, 1.55f},
        {16, "rrrrrrrrrr", 16, 2.3f},
        {10, "www", 9, 1.95f},
    };
    Ref<Q21_GameManager> g = startGame<Q21_GameManager>(kId, 1);
    ASSERT_TRUE(g);
    onlyOwnBoxes(*g);
    for (const Case& c : cases) {
        g->_level = c.start;
        g->SetVariables();
        for (const char* a = c.answers; *a; ++a) {
            g->IncDecScore(*a == 'r');
            if (*a == 'r') g->CheckLevelAfterCorrect();
            else g->CheckLevelAfterWrong();
        }
        EXPECT_EQ(levelOf(*g), c.expected) << c.start << " " << c.answers;
        EXPECT_FLOAT_EQ(g->_answerSpeed, c.answerSpeed) << c.start << " " << c.answers;
    }
    EXPECT_TRUE(logged("Level changed to : 0"));  // the sum before clamping
    EXPECT_TRUE(logged("Level changed to : 17"));
}

TEST_F(Q21PlayTest, ALevelStepMovesTheSpeedsTheSmokeAndTheWheels) {
    Ref<Q21_GameManager> g = startGame<Q21_GameManager>(kId, 4);
    ASSERT_TRUE(g);
    Q21_Scripts::Q21_LocomotiveController* loco = g->_locomotive.get();
    EXPECT_TRUE(loco->_locoAudio->isPlaying());  // the app's sound is on
    EXPECT_TRUE(loco->_locoAudio->loop());
    const float smoke = loco->smokeStartSize();
    g->LevelUp(true);
    EXPECT_EQ(levelOf(*g), 5);
    EXPECT_FLOAT_EQ(g->_dynamicPartSpeed, 1.0f);
    EXPECT_NEAR(loco->smokeStartSize(), smoke + 0.05f, 1e-5f);
    EXPECT_FLOAT_EQ(loco->wheelSpeed(), 1.75f);  // the window speed of level 4
    EXPECT_FLOAT_EQ(wagon(*g, 0)._wheelAnim->speed, 1.75f);
    EXPECT_FLOAT_EQ(g->_windowAnimSpeed, 1.85f);
    EXPECT_EQ(g->_correctCount, 0);
    // The smoke never shrinks below 0.4.
    for (int i = 0; i < 20; ++i) g->LevelUp(false);
    EXPECT_FLOAT_EQ(loco->smokeStartSize(), Q21_Scripts::Q21_LocomotiveController::kMinSmokeSize);
    EXPECT_EQ(levelOf(*g), 1);
    // The answers' row rises with the level's answer height.
    EXPECT_FLOAT_EQ(g->_answerSpawnPlace->transform()->localPosition().y, 2.0f);
}

TEST_F(Q21PlayTest, DriftingBoxesThatMeetArePushedApartOnce) {
    Ref<Q21_GameManager> g = startGame<Q21_GameManager>(kId, 1);
    ASSERT_TRUE(g);
    onlyOwnBoxes(*g);
    Q21_AnswerController* a = box(*g, 501, {0, 3.2f, 0});
    Q21_AnswerController* b = box(*g, 502, {0.3f, 3.2f, 0});
    Ref<Q21_AnswerController> ra(a), rb(b);
    step(4);
    ASSERT_TRUE(ra && rb);
    const float gap = rb->transform()->position().x - ra->transform()->position().x;
    EXPECT_NEAR(gap, 0.8f, 1e-3f);  // 0.3 apart, then the right one 0.5 further
    // A falling box that meets a drifting one pushes nothing.
    Q21_AnswerController* c = box(*g, 503, {-1.5f, 3.5f, 0});
    Q21_AnswerController* d = box(*g, 504, {-1.5f, 2.4f, 0});
    Ref<Q21_AnswerController> rc(c), rd(d);
    c->Drop();
    const float dx = d->transform()->position().x;
    step(20);
    ASSERT_TRUE(rd);
    EXPECT_NEAR(rd->transform()->position().x, dx - 20 * g->_answerSpeed / 60.0f, 0.02f);
}

TEST_F(Q21PlayTest, BoxesLeavingTheScreenCountOnlyWhenARightAnswerIsMissed) {
    Ref<Q21_GameManager> g = startGame<Q21_GameManager>(kId, 6);
    ASSERT_TRUE(g);
    onlyOwnBoxes(*g);
    ASSERT_TRUE(untilOpen(wagon(*g, 0)));
    const int32_t right = wagon(*g, 0)._correctAnswer;
    const int wrongSounds = playedCount("Q21_Wrong");
    // A decoy drifting off the left edge and one falling off the bottom cost nothing.
    Ref<Q21_AnswerController> decoy(box(*g, decoyValue(*g), {g->_minBounds.x + 0.35f, 3.6f, 0}));
    Ref<Q21_AnswerController> falling(box(*g, decoyValue(*g), {g->_maxBounds.x - 0.2f, 3.6f, 0}));
    falling->Drop();
    advance(2);
    EXPECT_FALSE(decoy);
    EXPECT_FALSE(falling);
    EXPECT_EQ(g->numberOfIncorrectAnswers, 0);
    EXPECT_EQ(g->numberOfMissedAnswers, 0);
    EXPECT_EQ(levelOf(*g), 6);
    // The right value at the left edge: missed, with the warning beside the edge for a second.
    Ref<Q21_AnswerController> missed(box(*g, right, {g->_minBounds.x + 0.35f, 3.6f, 0}));
    ASSERT_TRUE(rt->stepUntil([&] { return !missed; }, 120));
    EXPECT_EQ(g->numberOfIncorrectAnswers, 1);
    EXPECT_EQ(g->numberOfMissedAnswers, 1);
    EXPECT_EQ(g->_wrongCount, 1);
    EXPECT_EQ(playedCount("Q21_Wrong"), wrongSounds + 1);
    engine::SpriteRenderer* warn = g->warningSprite.get();
    ASSERT_TRUE(warn->gameObject()->activeSelf());
    EXPECT_NEAR(warn->transform()->position().x, g->_minBounds.x + 0.3f, 1e-4f);
    EXPECT_NEAR(warn->transform()->position().y, 3.6f, 0.01f);
    advance(1.1);
    EXPECT_FALSE(warn->gameObject()->activeSelf());
    // The right value falling off the bottom (beside the train): missed again, and level 6's
    // two wrong chances are spent.
    const int32_t right2 = wagon(*g, 0)._correctAnswer;
    Ref<Q21_AnswerController> dropped(box(*g, right2, {g->_maxBounds.x - 0.2f, 3.6f, 0}));
    dropped->Drop();
    ASSERT_TRUE(rt->stepUntil([&] { return !dropped; }, 240));
    EXPECT_EQ(g->numberOfMissedAnswers, 2);
    EXPECT_NEAR(warn->transform()->position().y, g->_minBounds.y + 0.3f, 1e-4f);
    EXPECT_EQ(levelOf(*g), 5);
}

TEST_F(Q21PlayTest, AWagonTakesRightWrongAndUnaskedAnswers) {
    Ref<Q21_GameManager> g = startGame<Q21_GameManager>(kId, 8);
    ASSERT_TRUE(g);
    onlyOwnBoxes(*g);
    Q21_WagonController& w = wagon(*g, 1);
    ASSERT_TRUE(untilOpen(w));
    // The right value: counted for the wagon's operation; the wagon closes for a new question.
    char sign = w._operationSign;
    const int correctSounds = playedCount("Q21_Correct"), explosions = playedCount("Q21_Explosion");
    Ref<Q21_AnswerController> right(box(*g, w._correctAnswer, above(w)));
    right->Drop();
    ASSERT_TRUE(rt->stepUntil([&] { return !right; }, 120));
    EXPECT_EQ(g->numberOfCorrectAnswers, 1);
    EXPECT_EQ(g->_correctCount, 1);
    EXPECT_EQ(correctOf(*g, sign), 1);
    EXPECT_EQ(playedCount("Q21_Correct"), correctSounds + 1);
    EXPECT_EQ(playedCount("Q21_Explosion"), explosions + 1);
    EXPECT_FALSE(w._isEnable);
    EXPECT_TRUE(w.isRebuilding());
    EXPECT_FALSE(w._question->activeSelf());
    // While it is rebuilt, even its new right value counts as wrong, for no operation.
    Ref<Q21_AnswerController> early(box(*g, w._correctAnswer, above(w)));
    early->Drop();
    ASSERT_TRUE(rt->stepUntil([&] { return !early; }, 120));
    EXPECT_EQ(g->numberOfIncorrectAnswers, 1);
    EXPECT_EQ(g->numberOfCorrectAnswers, 1);
    EXPECT_EQ(g->numberOfIncorrectAddition + g->numberOfIncorrectSubtraction + g->numberOfIncorrectDivision +
                  g->numberOfIncorrectMultiplication,
              0);
    // A wrong value into the open wagon: wrong for its operation, and level 8's two chances
    // are spent.
    ASSERT_TRUE(untilOpen(w));
    sign = w._operationSign;
    Ref<Q21_AnswerController> wrong(box(*g, decoyValue(*g), above(w)));
    wrong->Drop();
    ASSERT_TRUE(rt->stepUntil([&] { return !wrong; }, 120));
    EXPECT_EQ(g->numberOfIncorrectAnswers, 2);
    EXPECT_EQ(incorrectOf(*g, sign), 1);
    EXPECT_EQ(levelOf(*g), 7);
    EXPECT_EQ(g->bestStreakCorrectAnswers, 1);
}

TEST_F(Q21PlayTest, BackgroundPartsMoveByKindAndWrapPastTheExit) {
    Ref<Q21_GameManager> g = startGame<Q21_GameManager>(kId, 1);
    ASSERT_TRUE(g);
    using Q21::eQ21DynamicParts;
    std::vector<Ref<Q21_Scripts::Q21_DynamicPart>> parts;
    for (auto* p : engine::Engine::findObjectsOfType<Q21_Scripts::Q21_DynamicPart>()) parts.emplace_back(p);
    ASSERT_GE(parts.size(), 13u);  // the rays, 2 mountains, 2 clouds, 3 plants, 5 shrubs
    const float halfWidth = g->_maxBounds.x;
    int wraps = 0;
    std::vector<float> last;
    for (const auto& p : parts) last.push_back(p->transform()->position().x);
    const float rays = [&] {
        for (const auto& p : parts)
            if (p->_partType == eQ21DynamicParts::RAY_PART) return p->rayOffset();
        return -1.0f;
    }();
    ASSERT_GE(rays, 0.0f);
    g->_dynamicPartSpeed = 6;
    for (int f = 0; f < 600; ++f) {
        step();
        for (size_t i = 0; i < parts.size(); ++i) {
            Q21_Scripts::Q21_DynamicPart* p = parts[i].get();
            ASSERT_TRUE(p);
            const float x = p->transform()->position().x;
            if (p->_partType == eQ21DynamicParts::RAY_PART) {
                EXPECT_FLOAT_EQ(x, 0.0f);
                continue;
            }
            if (x > last[i] + 0.5f) {
                ++wraps;
                // It jumps to its return point (and moves on from there within the frame),
                // out of sight on the right.
                EXPECT_NEAR(x, p->_returnPosition.x, 0.2f);
                EXPECT_GT(x, halfWidth);
            }
            last[i] = x;
        }
    }
    EXPECT_GT(wraps, 10);
    for (const auto& p : parts) {
        if (p->_partType == eQ21DynamicParts::RAY_PART) {
            EXPECT_NE(p->rayOffset(), rays);
        }
    }
    // Plants drift down a little as they go; mountains and clouds keep their height.
    EXPECT_FLOAT_EQ(Q21_Scripts::Q21_DynamicPart::velocityOf(eQ21DynamicParts::PLANT).y, -0.03f);
}

TEST_F(Q21PlayTest, TheLocomotivesLoopStaysSilentWithTheAppsSoundOff) {
    ASSERT_TRUE(loadGame(kId));
    QAudioManager* audio = QManagers::QAUM.get();
    ASSERT_TRUE(audio);
    audio->setSoundIsEnable(false);
    Ref<Q21_GameManager> g = stepUntilPlaying<Q21_GameManager>();
    ASSERT_TRUE(g);
    step();
    engine::AudioSource* loop = g->_locomotive->_locoAudio.get();
    ASSERT_TRUE(loop);
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_TRUE(g->_locomotive->_wheelAnim->isPlaying());
}

TEST_F(Q21PlayTest, RemovingABoxTakesItsValueOutOnce) {
    Ref<Q21_GameManager> g = startGame<Q21_GameManager>(kId, 1);
    ASSERT_TRUE(g);
    const auto count = [&](int32_t v) { return std::count(g->answersValues.begin(), g->answersValues.end(), v); };
    Q21_AnswerController* a = box(*g, 777, {0, 3.5f, 0});
    box(*g, 777, {1, 3.5f, 0});
    ASSERT_EQ(count(777), 2);
    g->RemoveAnswer(a);
    EXPECT_EQ(count(777), 1);
    step();
    EXPECT_EQ(std::count_if(g->answerObjects.begin(), g->answerObjects.end(), [](const auto& r) { return r && r->_value == 777; }), 1);
}

TEST_F(Q21PlayTest, ARightAnswerWaitsForAFreeSpawnPointAndTheDecoyIsLeftOut) {
    Ref<Q21_GameManager> g = startGame<Q21_GameManager>(kId, 1);
    ASSERT_TRUE(g);
    const std::vector<int32_t> free = g->answerSpawnIndexes;
    g->answerSpawnIndexes.clear();
    const size_t boxes = g->answerObjects.size();
    g->InstantiateAnswer(601, 602);
    EXPECT_EQ(g->answerObjects.size(), boxes);
    EXPECT_EQ(g->pendingAnswerCount(), 1u);
    EXPECT_TRUE(g->HasAnswerValue(601));
    EXPECT_FALSE(g->HasAnswerValue(602));
    EXPECT_TRUE(logged("no free spawn point"));
    // A point comes free: the waiting answer takes it in the next frame.
    g->answerSpawnIndexes.push_back(free.empty() ? 0 : free.front());
    step();
    EXPECT_EQ(g->pendingAnswerCount(), 0u);
    EXPECT_TRUE(std::any_of(g->answerObjects.begin(), g->answerObjects.end(), [](const auto& r) { return r && r->_value == 601; }));
    EXPECT_FALSE(std::any_of(g->answerObjects.begin(), g->answerObjects.end(), [](const auto& r) { return r && r->_value == 602; }));
}

TEST_F(Q21PlayTest, TheClockRunsFromTheFirstFrameAndEndsThePlayOnce) {
    declareClip("Assets/Videos/Zudod_Ezazozu", 1);
    ASSERT_TRUE(loadGame(kId));
    Ref<Q21_GameManager> g = game<Q21_GameManager>();
    ASSERT_TRUE(g);
    step();
    EXPECT_LT(g->_time, 60.0f);
    EXPECT_EQ(ui().topbarTimerText, "00:59");
    EXPECT_FALSE(g->playStarted());  // still counting down
    Ref<Q21_GameManager> playing = stepUntilPlaying<Q21_GameManager>();
    ASSERT_TRUE(playing);
    EXPECT_LT(playing->_time, 57.5f);
    // No taps: every missed right answer lowers level 1 again, which stays 1.
    ASSERT_TRUE(rt->stepUntil([&] { return playing && playing->gameOverTriggered; }, 61 * 60));
    EXPECT_FLOAT_EQ(playing->_time, 0.0f);
    step();
    EXPECT_EQ(ui().topbarTimerText, "00:00");
    auto r = expectOneHandOver(10);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->level, 0);
    EXPECT_EQ(r->score, 0);
    EXPECT_EQ(playedCount("Q3_PerfectScore"), 1);
}

// The whole play: tap the right box when it is above its wagon, let every fourth right
// answer go by, and drop a decoy into a wagon now and then, to the end of the minute.
TEST_F(Q21PlayTest, AWholePlayWithTapsOnTheBoxes) {
    Ref<Q21_GameManager> g = startGame<Q21_GameManager>(kId, 3);
    ASSERT_TRUE(g);
    engine::Camera* cam = gameCamera();
    ASSERT_TRUE(cam);
    int decided = 0, tapsOnDecoys = 0;
    std::vector<uint32_t> judged;  // boxes already tapped or let go, by their serial
    const auto seen = [&](Q21_AnswerController* a) { return std::find(judged.begin(), judged.end(), a->serial) != judged.end(); };
    IQRealtimeDB::StatData atEnd;
    int32_t levelAtEnd = 0, maxLevel = 0;
    while (g && !g->gameOverTriggered) {
        Q21_AnswerController* target = nullptr;
        for (const auto& rw : g->wagons) {
            Q21_WagonController* w = rw.get();
            if (!w || !w->_isRebuilt || !w->_isEnable) continue;
            const float wx = w->transform()->position().x;
            for (const auto& ra : g->answerObjects) {
                Q21_AnswerController* a = ra.get();
                if (!a || !a->_canMove || seen(a)) continue;
                const float dx = a->transform()->position().x - wx;
                if (std::fabs(dx) > 0.12f) continue;
                const bool right = a->_value == w->_correctAnswer;
                const bool decoy = !g->IsCorrectAnswerOfAnyWagon(a->_value);
                if (right) {
                    judged.push_back(a->serial);
                    if (++decided % 5 != 0) target = a;  // every fifth is let go (missed)
                } else if (decoy && tapsOnDecoys * 6 < decided - 3) {
                    judged.push_back(a->serial);
                    ++tapsOnDecoys;
                    target = a;
                }
                if (target) break;
            }
            if (target) break;
        }
        if (target) tap(screenPointOfWorld(*cam, target->transform()->position()));
        else step();
        if (g && !g->gameOverTriggered) {
            atEnd = g->statValues();
            levelAtEnd = levelOf(*g);
            maxLevel = std::max(maxLevel, levelAtEnd);
        }
    }
    ASSERT_TRUE(g);
    atEnd = g->statValues();
    levelAtEnd = levelOf(*g);
    EXPECT_GT(g->numberOfCorrectAnswers, 6);
    EXPECT_GT(g->numberOfMissedAnswers, 0);
    EXPECT_GT(tapsOnDecoys, 0);
    EXPECT_GT(g->numberOfIncorrectAnswers, g->numberOfMissedAnswers);  // the decoys in wagons
    EXPECT_GT(maxLevel, 3);
    const int32_t correct = g->numberOfCorrectAnswers, expectedScore = g->levelScoreAt(levelAtEnd - 1);
    EXPECT_EQ(playedCount("Q21_Correct"), correct);
    auto r = expectOneHandOver(10);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->level, levelAtEnd - 1);
    EXPECT_EQ(r->score, expectedScore);
    EXPECT_EQ(r->stat, correct);
    expectStatsSaved(atEnd);
    EXPECT_TRUE(gameOverViewShows(r->score, correct));
}

} // namespace
