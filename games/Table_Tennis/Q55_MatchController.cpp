/*
 * Judges the ball's two events and drives the match through its states. The first event after a
 * serve turns SERVING into PLAYING; strokes and bounces then update lastHitter and the bounce
 * counts until a point is decided. OnPointScored moves to SCORE, where further events are ignored,
 * updates the score and the serve turn, and schedules the next serve, which returns to SERVING.
 * matchOver_ stops this cycle for good.
 */
#include "games/Table_Tennis/Q55_MatchController.h"

#include <string>

#include "core/QManagers.h"
#include "core/tasks/KitTaskManager.h"
#include "engine/device/Haptics.h"
#include "games/Table_Tennis/Q55_BallController.h"
#include "games/Table_Tennis/Q55_MainController.h"
#include "games/Table_Tennis/Q55_OpponentController.h"

using namespace engine;
using Q55::eQ55FxSoundStates;
using Q55::MATCH_STATE;
using Q55::SIDE;

void Q55_MatchController::setState(MATCH_STATE state) {
    if (state == state_) return;
    // Stored before the event is raised, so a listener that calls State() sees the new state.
    state_ = state;
    onMatchStateChanged.raise(state);
}

void Q55_MatchController::StartMatch(const Q55_LevelConfig& levelConfig) {
    if (Q55_OpponentController* o = opponent.get()) o->minZActive = levelConfig.opponentZMovement;
    // The flag keeps a second StartMatch from subscribing again, which would handle each contact
    // twice and count one bounce as two.
    if (Q55_BallController* b = ball.get(); b && !subscribed_) {
        subscribed_ = true;
        b->onBallCollided.add(this, [this](const Collision& c) { BallCollided(c); });
        b->onBallOutOfBounds.add(this, [this] { BallOutOfBounds(); });
    }
    setState(MATCH_STATE::SERVING);
}

void Q55_MatchController::BallCollided(const Collision& collision) {
    if (matchOver_) return;
    // The contact that opens play is also judged below, so the racket's serve counts as a stroke.
    if (state_ == MATCH_STATE::SERVING) setState(MATCH_STATE::PLAYING);
    else if (state_ != MATCH_STATE::PLAYING) return;

    Q55_OpponentController* opp = opponent.get();
    // Each contact in play sends the opponent's limit back; only a bounce on its own half, further
    // down, lets it come forward again.
    if (opp) opp->minZ = opp->minZInactive;
    const GameObject* other = collision.gameObject.get();
    if (!other) return;
    if (other == player.get()) {
        stroke(SIDE::PLAYER);
    } else if (opp && opp->isOpponent(other)) {
        stroke(SIDE::OPPONENT);
    } else if (other == tablePlayerSide.get()) {
        bounceOnHalfOf(SIDE::PLAYER);
    } else if (other == tableOpponentSide.get()) {
        // The opponent may come forward for a ball in its half.
        if (bounceOnHalfOf(SIDE::OPPONENT) && opp) opp->minZ = opp->minZActive;
    }
    // The net has no rule of its own.
}

void Q55_MatchController::stroke(SIDE striker) {
    lastHitter = striker;
    // This is what allows the opponent's return: the ball's OpponentHitBall does nothing unless
    // side is OPPONENT.
    if (Q55_BallController* b = ball.get()) b->side = other(striker);
    ballPlayerSideBounce = ballOpponentSideBounce = 0;
}

bool Q55_MatchController::bounceOnHalfOf(SIDE owner) {
    // One point per contact: a ball that has just decided a point judges nothing more.
    if (lastHitter == owner) {
        OnPointScored(other(owner));
        return false;
    }
    int32_t& here = owner == SIDE::PLAYER ? ballPlayerSideBounce : ballOpponentSideBounce;
    int32_t& there = owner == SIDE::PLAYER ? ballOpponentSideBounce : ballPlayerSideBounce;
    ++here;
    // Clearing the other half's count makes 2 mean two bounces in a row on the same half. After
    // the player's stroke, a first bounce on the opponent's half gives 1 and play goes on; a
    // second gives 2 and the player scores.
    there = 0;
    if (here == 2) OnPointScored(other(owner));
    return true;
}

void Q55_MatchController::BallOutOfBounds() {
    if (matchOver_) return;
    if (state_ == MATCH_STATE::SERVING) setState(MATCH_STATE::PLAYING);
    else if (state_ != MATCH_STATE::PLAYING) return;

    // Without a bounce the striker missed the table and loses the point. With one bounce on the
    // other half, the striker wins it, since the ball was not returned.
    if (ballPlayerSideBounce == 0 && ballOpponentSideBounce == 0) {
        OnPointScored(other(lastHitter));
        return;
    }
    if (ballOpponentSideBounce == 1 && lastHitter == SIDE::PLAYER) OnPointScored(SIDE::PLAYER);
    else if (ballPlayerSideBounce == 1 && lastHitter == SIDE::OPPONENT) OnPointScored(SIDE::OPPONENT);
}

void Q55_MatchController::OnPointScored(SIDE scoredSide) {
    if (matchOver_) return;
    // Comes first, so that contacts and out-of-bounds events before the next serve cannot score
    // again.
    setState(MATCH_STATE::SCORE);
    CalculateMatchScore(scoredSide);
    // The count goes 0, 1, 2 over a side's points, and the third point passes the serve. When a
    // set has just ended, OnSetChanged has already chosen the side and put the count at 0, so this
    // step makes it 1 and leaves that side one more serve.
    if (currentServeCount > 1) {
        CurrentServingSide = other(CurrentServingSide);
        currentServeCount = 0;
    } else {
        ++currentServeCount;
    }
    ControlServe(CurrentServingSide);
}

void Q55_MatchController::CalculateMatchScore(SIDE scoredSide) {
    Q55_MainController* main = mainController.get();
    const bool player = scoredSide == SIDE::PLAYER;
    Haptics::play(player ? HapticType::Success : HapticType::Failure);
    if (main) main->playFxBySoundState(player ? eQ55FxSoundStates::PLAYER_SCORED : eQ55FxSoundStates::OPPONENT_SCORED);
    ++(player ? playerScore : opponentScore);
    ++(player ? currentLongestStreak : opponentCurrentLongestStreak);
    // The other side's run is taken over (and reset) only when it is a new best.
    int32_t& otherRun = player ? opponentCurrentLongestStreak : currentLongestStreak;
    int32_t& otherBest = player ? opponentLongestStreak : longestStreak;
    if (otherRun > otherBest) {
        otherBest = otherRun;
        otherRun = 0;
    }

    // 11:9 wins the set, 11:10 plays on, and 12:10 wins it.
    auto wins = [](int32_t mine, int32_t theirs) { return mine >= kSetPoints && mine - theirs >= kSetLead; };
    if (wins(playerScore, opponentScore)) {
        ++playerSet;
        playerScore = opponentScore = 0;
        OnSetChanged();
    } else if (wins(opponentScore, playerScore)) {
        ++opponentSet;
        playerScore = opponentScore = 0;
        OnSetChanged();
    }
    if (playerSet == kMatchSets || opponentSet == kMatchSets) {
        // Set before OnPointScored reaches ControlServe, which then schedules no further serve.
        matchOver_ = true;
        if (main) main->playFxBySoundState(eQ55FxSoundStates::GAME_COMPLETED);
        scheduleMatchEnd(playerSet == kMatchSets);
    }
    // Runs after the set check, so a finished set shows 0 points on both sides beside the new set
    // count.
    showScores();
}

void Q55_MatchController::scheduleMatchEnd(bool playerWon) {
    Q55_MainController* main = mainController.get();
    if (!main) return;
    // The delay belongs to the main controller, and the Ref is tested again when it runs, so the
    // end does not depend on this component still being there.
    Ref<Q55_MainController> owner(main);
    auto end = [owner, playerWon] {
        if (Q55_MainController* m = owner.get()) m->MatchCompleted(playerWon);
    };
    if (KitTaskManager* tasks = QManagers::QTASKM.get()) tasks->TimedMethod(kMatchEndDelay, end, main);
    else main->invoke(kMatchEndDelay, end);
}

void Q55_MatchController::showScores() {
    if (Text* t = playerScoreText.get()) t->setText(std::to_string(playerScore));
    if (Text* t = opponentScoreText.get()) t->setText(std::to_string(opponentScore));
    if (Text* t = playerSetText.get()) t->setText(std::to_string(playerSet));
    if (Text* t = opponentSetText.get()) t->setText(std::to_string(opponentSet));
}

void Q55_MatchController::ControlServe(SIDE servingSide) {
    if (matchOver_) return;
    if (servingSide == SIDE::PLAYER) invoke(kServeDelay, [this] { tempServePlayer(); });
    else invoke(kServeDelay, [this] { tempServeOpponent(); });
}

void Q55_MatchController::OnSetChanged() {
    // The opening side alternates by finished sets: the player opens at 0, the opponent at 1, and
    // at 2:1 the sum 3 gives the opponent again.
    CurrentServingSide = static_cast<SIDE>((playerSet + opponentSet) % 2);
    currentServeCount = 0;
    if (Q55_MainController* main = mainController.get()) main->playFxBySoundState(eQ55FxSoundStates::SET_COMPLETED);
}

void Q55_MatchController::tempServePlayer() {
    // Tested again here because the serve was scheduled a second earlier.
    if (matchOver_) return;
    setState(MATCH_STATE::SERVING);
    ballPlayerSideBounce = ballOpponentSideBounce = 0;
    if (Q55_BallController* b = ball.get()) b->SetPlayerServing();
}

void Q55_MatchController::tempServeOpponent() {
    if (matchOver_) return;
    // Back to SERVING before the ball is placed, so that the serve's first contact or miss is
    // judged again.
    setState(MATCH_STATE::SERVING);
    ballPlayerSideBounce = ballOpponentSideBounce = 0;
    if (Q55_BallController* b = ball.get()) b->SetOpponentServing();
}
