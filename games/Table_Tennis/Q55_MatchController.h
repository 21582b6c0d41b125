#pragma once
// The rules of a Q55 match: which contact or out-of-bounds ends a point and for whom, the
// score of the sets, the serve rotation, the serves themselves and the end of the match.
//
// A point: the striker's ball that lands on the striker's own half, bounces twice on a half,
// goes out without a bounce, or goes out after one bounce on the other half. Sets go to 11
// with a lead of 2 (the player tested first); the first side to three sets wins. Each side
// serves three times in a row, except that the side opening a later set serves twice before
// the turn passes. Once the deciding point is scored nothing more is judged and no serve
// starts; the end runs once, two seconds later.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/Collision.h"
#include "engine/ui/Text.h"
#include "games/Table_Tennis/Q55_Constants.h"
#include "games/Table_Tennis/Q55_LevelConfig.h"

class Q55_BallController;
class Q55_MainController;
class Q55_OpponentController;

class Q55_MatchController : public engine::Component {
public:
    static constexpr int32_t kSetPoints = 11;
    static constexpr int32_t kSetLead = 2;
    static constexpr int32_t kMatchSets = 3;
    static constexpr float kServeDelay = 1;
    static constexpr float kMatchEndDelay = 2;

    engine::Ref<Q55_BallController> ball;
    engine::Ref<Q55_MainController> mainController;
    engine::Ref<engine::GameObject> tablePlayerSide;
    engine::Ref<engine::GameObject> net;
    engine::Ref<engine::GameObject> tableOpponentSide;
    engine::Ref<engine::GameObject> player;  // the racket
    engine::Ref<Q55_OpponentController> opponent;
    // Bounces on each half since the last stroke.
    int32_t ballPlayerSideBounce = 0;
    int32_t ballOpponentSideBounce = 0;
    engine::Event<Q55::MATCH_STATE> onMatchStateChanged;
    Q55::SIDE lastHitter = Q55::SIDE::PLAYER;
    engine::Ref<engine::Text> playerScoreText;
    engine::Ref<engine::Text> opponentScoreText;
    engine::Ref<engine::Text> playerSetText;
    engine::Ref<engine::Text> opponentSetText;
    int32_t playerScore = 0;
    int32_t opponentScore = 0;
    int32_t playerSet = 0;
    int32_t opponentSet = 0;
    Q55::SIDE CurrentServingSide = Q55::SIDE::PLAYER;
    int32_t currentServeCount = 0;
    // Runs of points: the player's and the opponent's best and current ones.
    int32_t longestStreak = 0;
    int32_t currentLongestStreak = 0;
    int32_t opponentLongestStreak = 0;
    int32_t opponentCurrentLongestStreak = 0;

    Q55::MATCH_STATE State() const { return state_; }
    // Setting a new state raises onMatchStateChanged; the same state raises nothing.
    void setState(Q55::MATCH_STATE state);
    // Whether the deciding point has been scored.
    bool matchOver() const { return matchOver_; }

    void StartMatch(const Q55_LevelConfig& levelConfig);
    void BallCollided(const engine::Collision& collision);
    void BallOutOfBounds();
    void OnPointScored(Q55::SIDE scoredSide);
    void CalculateMatchScore(Q55::SIDE scoredSide);
    void ControlServe(Q55::SIDE servingSide);
    void OnSetChanged();
    void tempServePlayer();
    void tempServeOpponent();

    static Q55::SIDE other(Q55::SIDE side) { return side == Q55::SIDE::PLAYER ? Q55::SIDE::OPPONENT : Q55::SIDE::PLAYER; }

private:
    // A stroke by the striker: the other side strikes next; no bounce since.
    void stroke(Q55::SIDE striker);
    // A bounce on the owner's half: the owner's own ball, or its second bounce there, gives
    // the point to the other side. False when the owner's own ball ended the point at once.
    bool bounceOnHalfOf(Q55::SIDE owner);
    void showScores();
    void scheduleMatchEnd(bool playerWon);

    Q55::MATCH_STATE state_ = Q55::MATCH_STATE::SERVING;
    bool matchOver_ = false;
    bool subscribed_ = false;
};
