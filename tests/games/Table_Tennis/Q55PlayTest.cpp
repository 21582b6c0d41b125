// A whole Q55 match, headless on the simulated clock: a bot holds the touch and moves it
// (and so the racket) each frame to where the ball's predicted path crosses the racket's
// height, striking serves and returns, until one side has three sets. The result, the
// statistics and the game-over view are checked against what the match counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Time.h"
#include "engine/physics3d/Rigidbody.h"
#include "tests/games/Table_Tennis/Q55Fixture.h"

namespace {
using engine::Vec2;
using engine::Vec3;
using Q55::MATCH_STATE;
using Q55::SIDE;

// Where the racket should be this frame: behind the point where the ball will cross the
// racket's height, closing in on it from behind so that it strikes toward the far end.
class RacketBot {
public:
    static constexpr float kRacketY = 1.5f;
    static constexpr float kReachX = 4.3f, kNearZ = -6.9f, kStrikeNearZ = -5.4f, kFarZ = -0.8f;
    static constexpr float kSwingSpeed = 9.0f;   // forward, when it meets a return
    static constexpr float kServeSpeed = 3.0f;   // a gentle push for its own serve
    static constexpr float kContact = 0.22f;     // racket centre to ball centre at the touch
    Vec3 home{0, kRacketY, -5.5f};

    Vec3 target(const Q55_MatchController& m, const Q55_BallController& b, Vec3 racket) {
        const Vec3 p = b.transform()->position();
        const Vec3 v = b.rb->velocity();
        if (m.State() == MATCH_STATE::SCORE || m.matchOver()) return settle(racket, home);
        // Its own serve: the ball floats still; come up behind it and push it gently.
        if (b.side == SIDE::PLAYER && v.length() < 0.01f && m.CurrentServingSide == SIDE::PLAYER) {
            if (racket.z < p.z - 0.95f || racket.z > p.z || std::fabs(racket.x - p.x) > 0.05f)
                return settle(racket, {p.x, kRacketY, p.z - 0.9f});
            return {p.x, kRacketY, std::min(racket.z + kServeSpeed * engine::Time::deltaTime, p.z)};
        }
        const double now = engine::Time::time;
        if (planned_ && (b.side != SIDE::PLAYER || now > planTime_ + 0.25)) planned_ = false;
        if (planned_) {
            // Committed: on through the ball at the swing's speed.
            const float z = planPoint_.z - kContact + kSwingSpeed * static_cast<float>(now - planTime_);
            return {std::clamp(planPoint_.x, -kReachX, kReachX), kRacketY, std::clamp(z, kNearZ, planPoint_.z + 0.8f)};
        }
        if (b.side != SIDE::PLAYER || v.z >= 0) return settle(racket, home);
        auto hit = predict(p, v);
        if (!hit) return settle(racket, home);
        const auto [point, seconds] = *hit;
        // The racket follows the touch a frame late.
        const float lead = seconds - 1.0f / 60;
        if (lead < 0.3f) {
            planned_ = true;
            planPoint_ = point;
            planTime_ = now + lead;
        }
        const float z = std::max(kNearZ, point.z - kContact - kSwingSpeed * lead);
        return {std::clamp(point.x, -kReachX, kReachX), kRacketY, z};
    }

private:
    // Moves toward a place at a walking pace (no strike on the way).
    static Vec3 settle(Vec3 from, Vec3 to) {
        const Vec3 d = to - from;
        const float step = 2.5f * engine::Time::deltaTime;
        return d.length() <= step ? to : from + d.normalized() * step;
    }

    // The last point (and its time) where the ball, flying on and bouncing on the player's
    // half, crosses the racket's height band within reach.
    // The strike point and its time, once committed.
    bool planned_ = false;
    Vec3 planPoint_{};
    double planTime_ = 0;

    static std::optional<std::pair<Vec3, float>> predict(Vec3 p, Vec3 v) {
        const float dt = 0.02f, g = 9.81f;
        std::optional<std::pair<Vec3, float>> best;
        for (int i = 1; i <= 120; ++i) {
            v.y -= g * dt;
            p = p + v * dt;
            if (p.y < 0.15f && v.y < 0 && std::fabs(p.x) <= 3.5f && std::fabs(p.z) <= 7) {
                p.y = 0.15f;
                v.y = -v.y * 0.68f;
                v.x *= 0.5f;
                v.z *= 0.5f;
            }
            if (p.z < kNearZ + kContact) break;
            if (p.z <= kFarZ && p.z >= kStrikeNearZ && std::fabs(p.x) <= kReachX && p.y > 1.1f && p.y < 1.9f) best = {{p, static_cast<float>(i) * dt}};
        }
        return best;
    }
};

class Q55PlayTest : public qtest::Q55Fixture {
protected:
    static Vec2 touchPoint(Vec3 racket) {
        return screenPointOfWorld(*gameCamera(), {racket.x, Q55_SceneBuilder::sceneData().touchCenter.y, racket.z});
    }
};

TEST_F(Q55PlayTest, AWholeMatchWithABotOnTheRacket) {
    const int32_t saved = 4;
    Q55_MainController* start = startMatch(saved);
    ASSERT_TRUE(start);
    engine::Ref<Q55_MainController> g(start);
    Q55_MatchController& m = match(start);
    Q55_BallController& b = ball(start);
    engine::Ref<engine::GameObject> racket = m.player;

    // The strokes of each side while the ball is in play.
    int playerStrokes = 0, opponentStrokes = 0;
    b.onBallCollided.add(&m, [&](const engine::Collision& c) {
        if (m.State() != MATCH_STATE::PLAYING) return;
        if (c.gameObject.get() == m.player.get()) ++playerStrokes;
        else if (m.opponent->isOpponent(c.gameObject.get())) ++opponentStrokes;
    });

    RacketBot bot;
    Vec3 aim = racket->transform()->position();
    press(touchPoint(aim));
    const int maxFrames = 60 * 60 * 6;
    int frames = 0;
    while (g && !m.matchOver() && frames < maxFrames) {
        aim = bot.target(m, b, racket->transform()->position());
        moveTo(touchPoint(aim));
        ++frames;
    }
    ASSERT_TRUE(m.matchOver()) << "after " << frames << " frames: " << m.playerSet << "-" << m.opponentSet << " sets, "
                               << m.playerScore << ":" << m.opponentScore;
    release(touchPoint(aim));
    const bool won = m.playerSet == 3;
    EXPECT_LE(won ? m.opponentSet : m.playerSet, 2);
    // Serves and rallies were returned by both sides.
    EXPECT_GT(playerStrokes, 20);
    EXPECT_GT(opponentStrokes, 10);
    const int32_t longest = m.longestStreak, rally = m.opponentLongestStreak, sets = m.playerSet + m.opponentSet;

    // The match and its scene are gone from here on.
    ASSERT_TRUE(stepUntilGameOver(10));
    EXPECT_FALSE(g);
    EXPECT_EQ(ui().count("OnDisplayGameOverView"), 1);
    EXPECT_EQ(db().count("saveGameScore"), 1);
    auto r = lastResult();
    ASSERT_TRUE(r);
    const int32_t level = won ? saved + 1 : saved - 1;
    EXPECT_EQ(r->level, level);
    EXPECT_EQ(r->score, 100 * (level + 1));
    EXPECT_EQ(r->stat, longest);
    EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
    EXPECT_EQ(lastStats(Q55_MainController::kGameId),
              (IQRealtimeDB::StatData{{"longestStreak", int32_t(longest)}, {"longestRally", int32_t(rally)}}));
    EXPECT_EQ(lastStatDescriptions(Q55_MainController::kGameId),
              (IQRealtimeDB::StatDescriptions{{"0-longestStreak", "Longest Scoring Streak"},
                                              {"1-opponentLongestStreak", "Longest Losing Streak"}}));
    EXPECT_EQ(playedCount("Q55_GameCompleted"), 1);
    EXPECT_GT(playedCount("Q55_BallHit"), 20);
    EXPECT_EQ(playedCount("Q55_SetCompleted"), sets);
}

} // namespace
