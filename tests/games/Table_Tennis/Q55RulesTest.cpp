// The rules of a Q55 match, driven by made-up contacts and out-of-bounds events with the
// ball taken out of play: who wins each kind of rally, sets to 11 with a lead of 2, the serve
// rotation, three sets ending the match once, the level and score at both ends of the range,
// and the two streak statistics with their own rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/games/Table_Tennis/Q55Fixture.h"

namespace {

using Q55::MATCH_STATE;
using Q55::SIDE;

class Q55RulesTest : public qtest::Q55Fixture {
protected:
    // Plays one rally from a serve: R the racket, O the opponent, P the player's half, Q the
    // opponent's half, N the net, X out of bounds. The result is the side that won the point
    // (none: no point yet).
    std::optional<SIDE> rally(Q55_MainController* g, const std::string& events) {
        Q55_MatchController& m = match(g);
        const int before = m.playerScore + m.opponentScore + 11 * (m.playerSet + m.opponentSet);
        const int playerBefore = m.playerScore, playerSetsBefore = m.playerSet;
        for (char e : events) {
            switch (e) {
            case 'R': m.BallCollided(contactWith(m.player.get())); break;
            case 'O': m.BallCollided(contactWith(m.opponent->gameObject())); break;
            case 'P': m.BallCollided(contactWith(m.tablePlayerSide.get())); break;
            case 'Q': m.BallCollided(contactWith(m.tableOpponentSide.get())); break;
            case 'N': m.BallCollided(contactWith(m.net.get())); break;
            case 'X': m.BallOutOfBounds(); break;
            default: ADD_FAILURE() << "unknown event " << e;
            }
        }
        const int after = m.playerScore + m.opponentScore + 11 * (m.playerSet + m.opponentSet);
        if (after == before) return std::nullopt;
        return m.playerScore > playerBefore || m.playerSet > playerSetsBefore ? SIDE::PLAYER : SIDE::OPPONENT;
    }
    // Until the next serve has started.
    void awaitServe(Q55_MainController* g) {
        ASSERT_TRUE(rt->stepUntil([&] { return match(g).State() == MATCH_STATE::SERVING; }, 120));
    }
    static void points(Q55_MainController* g, const std::string& sides) {
        for (char s : sides) match(g).OnPointScored(s == 'P' ? SIDE::PLAYER : SIDE::OPPONENT);
    }
};

TEST_F(Q55RulesTest, EachKindOfRallyGivesThePointToTheRightSide) {
    Q55_MainController* g = startMatch(3, false);
    ASSERT_TRUE(g);
    struct Case {
        const char* what;
        const char* events;
        SIDE winner;
    };
    const Case cases[] = {
        {"a stroke onto one's own half", "RP", SIDE::OPPONENT},
        {"the opponent's stroke onto its own half", "RQOQ", SIDE::PLAYER},
        {"two bounces on the opponent's half", "RQQ", SIDE::PLAYER},
        {"two bounces on the player's half", "RQOPP", SIDE::OPPONENT},
        {"one bounce on the opponent's half, then out", "RQX", SIDE::PLAYER},
        {"one bounce on the player's half, then out", "RQOPX", SIDE::OPPONENT},
        {"the player's ball straight out", "RX", SIDE::OPPONENT},
        {"the opponent's ball straight out", "RQOX", SIDE::PLAYER},
        {"the net judges nothing of its own", "RNQNOPRQQ", SIDE::PLAYER},
        {"a long rally", "RQOPRQOPRNQOPRQX", SIDE::PLAYER},
    };
    for (const Case& c : cases) {
        awaitServe(g);
        EXPECT_EQ(rally(g, c.events), c.winner) << c.what;
        EXPECT_EQ(match(g).State(), MATCH_STATE::SCORE) << c.what;
        // Nothing more is judged until the next serve.
        EXPECT_EQ(rally(g, "PPQQX"), std::nullopt) << c.what;
    }
}

TEST_F(Q55RulesTest, AServeStartsPlayAtItsFirstContactOrOutOfBounds) {
    Q55_MainController* g = startMatch(3, false);
    ASSERT_TRUE(g);
    Q55_MatchController& m = match(g);
    std::vector<MATCH_STATE> states;
    m.onMatchStateChanged.add([&](MATCH_STATE s) { states.push_back(s); });
    EXPECT_EQ(m.State(), MATCH_STATE::SERVING);
    EXPECT_EQ(rally(g, "R"), std::nullopt);
    EXPECT_EQ(m.State(), MATCH_STATE::PLAYING);
    EXPECT_EQ(ball(g).side, SIDE::OPPONENT);
    EXPECT_EQ(rally(g, "X"), SIDE::OPPONENT);
    // The next serve (the player's again) goes out before anything touches it: the point
    // goes to the side that did not strike last.
    awaitServe(g);
    EXPECT_EQ(rally(g, "X"), SIDE::OPPONENT);
    EXPECT_EQ(states, (std::vector<MATCH_STATE>{MATCH_STATE::PLAYING, MATCH_STATE::SCORE, MATCH_STATE::SERVING,
                                                MATCH_STATE::PLAYING, MATCH_STATE::SCORE}));
}

TEST_F(Q55RulesTest, TheOpponentComesForwardOnlyAfterABounceOnItsHalf) {
    // A first play: the saved level is 1, whose row lets the opponent come to z 4.
    Q55_MainController* g = startMatch(std::nullopt, false);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->level, 1);
    Q55_OpponentController& o = opponent(g);
    EXPECT_FLOAT_EQ(o.minZActive, 4.0f);
    EXPECT_FLOAT_EQ(o.minZ, 7.0f);
    rally(g, "RQ");
    EXPECT_FLOAT_EQ(o.minZ, 4.0f);
    rally(g, "O");
    EXPECT_FLOAT_EQ(o.minZ, 7.0f);
    rally(g, "P");
    EXPECT_FLOAT_EQ(o.minZ, 7.0f);
}

TEST_F(Q55RulesTest, SetsGoToElevenWithALeadOfTwo) {
    struct Case {
        const char* points;
        int playerSet, opponentSet, playerScore, opponentScore;
    };
    const Case cases[] = {
        {"PPPPPPPPPPP", 1, 0, 0, 0},                       // 11:0
        {"PPPPPPPPPOOOOOOOOOPP", 1, 0, 0, 0},              // 11:9
        {"PPPPPPPPPPOOOOOOOOOOP", 0, 0, 11, 10},           // 11:10 is not enough
        {"PPPPPPPPPPOOOOOOOOOOPOPOPP", 1, 0, 0, 0},        // past 10:10 until a lead of 2: 14:12
        {"OOOOOOOOOOPPPPPPPPPPOO", 0, 1, 0, 0},            // 10:12
        {"OOOOOOOOOOO" "PPPPPPPPPPP", 1, 1, 0, 0},         // one set each
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        Q55_MainController* g = startMatch(3, false);
        ASSERT_TRUE(g);
        points(g, c.points);
        Q55_MatchController& m = match(g);
        EXPECT_EQ(m.playerSet, c.playerSet);
        EXPECT_EQ(m.opponentSet, c.opponentSet);
        EXPECT_EQ(m.playerScore, c.playerScore);
        EXPECT_EQ(m.opponentScore, c.opponentScore);
        EXPECT_EQ(m.playerScoreText->text(), std::to_string(c.playerScore));
        EXPECT_EQ(m.opponentSetText->text(), std::to_string(c.opponentSet));
        EXPECT_FALSE(m.matchOver());
        TearDown();
        SetUp();
    }
}

TEST_F(Q55RulesTest, ServesRotateEveryThreePointsAndAfterEachSet) {
    Q55_MainController* g = startMatch(3, false);
    ASSERT_TRUE(g);
    Q55_MatchController& m = match(g);
    auto servers = [&](const std::string& pts) {
        std::string out;
        for (char s : pts) {
            points(g, std::string(1, s));
            out += m.CurrentServingSide == SIDE::PLAYER ? 'P' : 'O';
        }
        return out;
    };
    // The first serve is the player's; then three serves each, the serve after each point
    // shown. The 11th point ends the set: the opponent opens the second set and serves
    // twice before the turn passes, then three each again.
    EXPECT_EQ(m.CurrentServingSide, SIDE::PLAYER);
    EXPECT_EQ(servers(std::string(11, 'P')), "PPOOOPPPOOO");
    EXPECT_EQ(m.playerSet, 1);
    EXPECT_EQ(servers("OOOOO"), "OPPPO");
    // The player opens the third set (two sets played).
    servers(std::string(6, 'O'));
    EXPECT_EQ(m.opponentSet, 1);
    EXPECT_EQ(m.CurrentServingSide, SIDE::PLAYER);
    EXPECT_EQ(m.currentServeCount, 1);
    EXPECT_EQ(servers("PPP"), "POO");
    EXPECT_GE(playedCount("Q55_SetCompleted"), 1);
}

TEST_F(Q55RulesTest, ThreeSetsEndTheMatchOnceEvenWhenPointsKeepComing) {
    Q55_MainController* g = startMatch(4, false);
    ASSERT_TRUE(g);
    Q55_MatchController& m = match(g);
    const std::string set(11, 'P');
    points(g, set + std::string(11, 'O') + set + set);
    EXPECT_TRUE(m.matchOver());
    EXPECT_EQ(m.playerSet, 3);
    EXPECT_EQ(m.opponentSet, 1);
    EXPECT_EQ(m.playerSetText->text(), "3");
    EXPECT_EQ(playedCount("Q55_GameCompleted"), 1);
    // Points, contacts and out-of-bounds after the deciding point change nothing and start
    // no serve.
    points(g, "OOOOO");
    EXPECT_EQ(rally(g, "RPX"), std::nullopt);
    EXPECT_EQ(m.opponentScore, 0);
    EXPECT_EQ(m.opponentSet, 1);
    advance(1.5);
    EXPECT_EQ(m.State(), MATCH_STATE::SCORE);
    EXPECT_EQ(playedCount("Q55_GameCompleted"), 1);
    EXPECT_FALSE(lastResult());
    // The end runs two seconds after the deciding point, once.
    ASSERT_TRUE(stepUntilGameOver(10));
    step(200);
    EXPECT_EQ(ui().count("OnDisplayGameOverView"), 1);
    EXPECT_EQ(db().count("saveGameScore"), 1);
    auto r = lastResult();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->level, 5);
    EXPECT_EQ(r->score, 600);
}

TEST_F(Q55RulesTest, AWonOrLostMatchMovesTheLevelWithinItsRangeAndScoresTheNewRow) {
    struct Case {
        int32_t saved;
        std::optional<int32_t> playedAt;  // the level in play, when it is not the saved one
        bool win;
        int32_t level, score;
    };
    const Case cases[] = {
        {9, {}, true, 9, 1000},
        {9, {}, false, 8, 900},
        {14, {}, false, 8, 900},  // a saved level past the table is brought to 9
        // A stored 0 reaches a game as 1 (the framework's floor for saved levels): level 0 is
        // set in play here.
        {1, 0, false, 0, 100},
        {1, 0, true, 1, 200},
        {0, {}, true, 2, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.saved) + (c.win ? " won" : " lost"));
        Q55_MainController* g = startMatch(c.saved, false);
        ASSERT_TRUE(g);
        if (c.playedAt) g->level = *c.playedAt;
        const std::string set(11, c.win ? 'P' : 'O');
        points(g, set + set + set);
        ASSERT_TRUE(stepUntilGameOver(10));
        auto r = lastResult();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->level, c.level);
        EXPECT_EQ(r->score, c.score);
        EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
        TearDown();
        SetUp();
    }
}

TEST_F(Q55RulesTest, StreaksAreTakenOverOnlyWhenTheyBeatTheBest) {
    Q55_MainController* g = startMatch(3, false);
    ASSERT_TRUE(g);
    Q55_MatchController& m = match(g);
    // The player scores 5, concedes 1, scores 3, concedes 1, scores 3 and concedes 1: the run
    // of 3 set no new best, so it was not reset and the next 3 were added to it.
    points(g, "PPPPPOPPPOPPPO");
    EXPECT_EQ(m.longestStreak, 6);
    EXPECT_EQ(m.opponentLongestStreak, 1);
    EXPECT_EQ(counter(*g, "longestStreak"), 6);
    EXPECT_EQ(counter(*g, "longestRally"), 1);
    // The opponent's run of 1 set no new best either, so its count goes on (2 now); a run
    // counts only once the other side scores.
    EXPECT_EQ(m.opponentCurrentLongestStreak, 2);
    points(g, "OOOO");
    EXPECT_EQ(m.opponentLongestStreak, 1);
    EXPECT_EQ(m.opponentCurrentLongestStreak, 6);
    points(g, "P");
    EXPECT_EQ(m.opponentLongestStreak, 6);
    EXPECT_EQ(m.opponentCurrentLongestStreak, 0);
}

} // namespace
