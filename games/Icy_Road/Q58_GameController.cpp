/*
 * Turns swipes and keys into player moves, and keeps the level, the lanes and the clock. A press
 * is stored and its release classified by swipeOf, which picks the move passed to the player.
 * ControlLevel takes the result of a crossing, shifts the level, rebuilds the lanes and only then
 * places the player. Separately, update counts gameTime down once CustomStart has started the
 * clock, and ends play when it runs out.
 */
#include "games/Icy_Road/Q58_GameController.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/UITweens.h"
#include "games/Icy_Road/Q58_FloeLane.h"
#include "games/Icy_Road/Q58_LevelConfigs.h"
#include "games/Icy_Road/Q58_Player.h"

using namespace engine;
using Q58::FLOW;

namespace {

// The upper bound is exclusive, so the draw is 0 or 1 and both directions are equally likely.
FLOW randomFlow() { return Random::range(0, 2) == 0 ? FLOW::RIGHT : FLOW::LEFT; }

} // namespace

Q58_GameController::Q58_GameController()
    : ControllerGameManager({.gameId = kGameId,
                             .minLevel = 0,
                             .maxLevel = 9,
                             .levelChangeLog = games::controller::LevelChangeLog::None,
                             .logSoundStates = false}) {
    // Each key is a name from statValues with a number and a dash before it.
    statDescriptions = {
        {"0-levelsPassed", "Penguins returned"},
        {"1-levelsFailed", "Most levels failed"},
        {"2-jumpCount", "Number of successful jumps"},
    };
}

void Q58_GameController::awake() {
    initBaseOperations(kGameId);
    SetInGameTopbarTimerStatus(true);
    // The saved level comes from outside: into 0..9 before a row is read.
    takeSavedLevel();
}

void Q58_GameController::onEnable() {
    // A zero handle means not subscribed, so enabling twice does not make one swipe count as two.
    if (!downHandle_) downHandle_ = FingerGestures::onFingerDown().add(this, [this](const Finger& f) { OnFingerDown(f); });
    if (!upHandle_) upHandle_ = FingerGestures::onFingerUp().add(this, [this](const Finger& f) { OnFingerUp(f); });
}

void Q58_GameController::onDisable() {
    if (downHandle_) FingerGestures::onFingerDown().remove(downHandle_);
    if (upHandle_) FingerGestures::onFingerUp().remove(upHandle_);
    downHandle_ = upHandle_ = 0;
}

void Q58_GameController::start() {
    SetCameraFOVAndHeight();
    // The table has to be filled before SetLanes, which reads the row of the current level.
    levelCFG = games::controller::LevelTable<Q58_LevelConfig>::fromRows(Q58_LevelConfigs::levelConfigs(), 0);
    SetLanes();
}

void Q58_GameController::CustomStart() { timerActive = true; }

// Scales the width to the design height and divides the angle by its share of the design width.
// With 60 degrees and a 1080 x 1920 design, a 1080 x 2400 screen counts as 864 wide, a share of
// 0.8, and gets 75; a 1536 x 2048 one counts as 1440 and gets 45. A size of zero or less returns
// the angle unchanged.
float Q58_GameController::fieldOfViewFor(float width, float height, float fov, float designWidth, float designHeight) {
    if (width <= 0 || height <= 0 || designWidth <= 0 || designHeight <= 0) return fov;
    const float widthAtDesignHeight = width * designHeight / height;
    return std::min(fov / (widthAtDesignHeight / designWidth), 120.0f);
}

void Q58_GameController::SetCameraFOVAndHeight() {
    if (Camera* c = cam.get())
        c->fieldOfView = fieldOfViewFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), defaultFOV,
                                        designScreenWidth);
}

Tween Q58_GameController::ShowWhiteBlocker() {
    Image* white = whiteBlocker.get();
    if (!white) return {};
    // An earlier fade still running would work against the new one on the same alpha.
    if (flash_.isActive()) flash_.kill();
    Color c = white->color();
    c.a = 1;
    white->setColor(c);
    flash_ = tweenFade(white, 0, kFlashSeconds);
    return flash_;
}

// Hides every lane, so that going down to a level with fewer lanes leaves none of the old ones
// showing.
void Q58_GameController::ResetLanes() {
    for (auto& r : lanes)
        if (Q58_FloeLane* lane = r.get()) lane->gameObject()->setActive(false);
}

void Q58_GameController::SetLanes() {
    ShowWhiteBlocker();
    ResetLanes();
    const Q58_LevelConfig& row = levelCFG[level];
    // This one direction serves all the lanes unless the row asks for varying ones.
    FLOW direction = randomFlow();
    // Starting from 0 means the first lane must also drift at a speed of at least 2.
    float previous = 0;
    const int count = std::min(row.numberOfLanes, static_cast<int>(lanes.size()));
    if (count < row.numberOfLanes) Log::warning("Q58: the scene has fewer lanes than the level asks for");
    for (int i = 0; i < count; ++i) {
        // Neighbouring lanes drift at speeds at least 2 apart (the draws are bounded: a
        // table whose range leaves no such speed takes the farther end).
        float speed = Random::range(row.flowSpeedMin, row.flowSpeedMax);
        // After a lane at 5, a draw of 4 is only 1 away and is repeated, while 3 or 7 would be
        // kept.
        for (int tries = 0; std::fabs(previous - speed) < kNeighbourSpeedGap; ++tries) {
            if (tries == 1000) {
                // With a range of 3 to 4 after a lane at 3.2, the ends are 0.2 and 0.8 away, so 4
                // is taken.
                speed = std::fabs(previous - row.flowSpeedMin) > std::fabs(previous - row.flowSpeedMax) ? row.flowSpeedMin
                                                                                                        : row.flowSpeedMax;
                Log::warning("Q58: no lane speed 2 away from its neighbour's in this level's range");
                break;
            }
            speed = Random::range(row.flowSpeedMin, row.flowSpeedMax);
        }
        const float distance = Random::range(row.floeDistanceMin, row.floeDistanceMax);
        if (row.varyingDirection) direction = randomFlow();
        if (Q58_FloeLane* lane = lanes[static_cast<size_t>(i)].get()) {
            // The floes are lined up while the lane is still inactive, so it does not appear with
            // its old layout.
            lane->InitFloes(speed, distance, direction);
            lane->gameObject()->setActive(true);
        }
        previous = speed;
    }
    // The finish moves to the z of the last lane in use: with three lanes, that of lanes[2]. If
    // that entry is empty, it stays where it was.
    if (GameObject* finish = finishCollider.get(); finish && count > 0)
        if (const Q58_FloeLane* last = lanes[static_cast<size_t>(count - 1)].get())
            finish->transform()->setPosition({0, 0.25f, last->transform()->position().z});
}

void Q58_GameController::OnFingerDown(const Finger& finger) { fingerDown = finger.screenPosition; }

void Q58_GameController::OnFingerUp(const Finger& finger) {
    fingerUp = finger.screenPosition;
    DetectSwipe();
}

// The vertical test comes first, even if the sideways part is longer: with a threshold of 150, a
// move of 200 across and 160 up is Forward. A length equal to the threshold does not count as a
// swipe.
Q58_GameController::Swipe Q58_GameController::swipeOf(Vec2 down, Vec2 up, float minSwipe) {
    const float dy = down.y - up.y, dx = down.x - up.x;
    if (std::fabs(dy) > minSwipe) return up.y > down.y ? Swipe::Forward : Swipe::Backwards;
    if (std::fabs(dx) > minSwipe) return up.x > down.x ? Swipe::Right : Swipe::Left;
    return Swipe::Forward;
}

void Q58_GameController::DetectSwipe() {
    switch (swipeOf(fingerDown, fingerUp, minSwipeDistance)) {
    case Swipe::Forward: MoveForward(); break;
    case Swipe::Backwards: MoveBackwards(); break;
    case Swipe::Left: MoveLeft(); break;
    case Swipe::Right: MoveRight(); break;
    }
}

void Q58_GameController::MoveForward() {
    if (Q58_Player* p = player.get()) p->MoveForward();
}
void Q58_GameController::MoveBackwards() {
    if (Q58_Player* p = player.get()) p->MoveBackwards();
}
void Q58_GameController::MoveLeft() {
    if (Q58_Player* p = player.get()) p->MoveLeft();
}
void Q58_GameController::MoveRight() {
    if (Q58_Player* p = player.get()) p->MoveRight();
}

void Q58_GameController::ControlLevel(bool isSuccessFull) {
    // A crossing or fall that ends after the clock has run out is not counted.
    if (playEnded()) return;
    ++levelsPlayedCount;
    if (isSuccessFull) ++levelsPassedCount;
    // The order matters from here: SetLanes reads the new level, and the player is placed once the
    // lanes stand ready.
    level = levelInRange(level + (isSuccessFull ? 1 : -1));
    SetLanes();
    if (Q58_Player* p = player.get()) p->SetPlayer();
}

// The tests are chained, so one frame makes at most one move from the keys, even if several go
// down together.
void Q58_GameController::update() {
    // On a desktop the arrow keys stand in for swipes (Space for a tap).
    if (Input::getKeyDown(SDLK_UP) || Input::getKeyDown(SDLK_SPACE)) MoveForward();
    else if (Input::getKeyDown(SDLK_DOWN)) MoveBackwards();
    else if (Input::getKeyDown(SDLK_LEFT)) MoveLeft();
    else if (Input::getKeyDown(SDLK_RIGHT)) MoveRight();
    GameTimeCounter();
}

void Q58_GameController::GameTimeCounter() {
    if (!timerActive) return;
    gameTime -= Time::deltaTime;
    // Exactly 0 still counts as running; play ends on the first frame below it.
    if (gameTime < 0) {
        // Stopping the clock first makes later frames return early, so GameCompleted is not called
        // from here again.
        timerActive = false;
        gameTime = 0;
        SetTimerText("0");
        GameCompleted();
        return;
    }
    // The shown seconds change once a second: the text is sent only then.
    const int whole = static_cast<int>(gameTime);
    // The fraction is cut off, so 59.98 shows as 59 and the last second as 0. shownSeconds_ starts
    // at -1, which matches no shown value, so the first text is sent.
    if (whole != shownSeconds_) {
        shownSeconds_ = whole;
        SetTimerText(std::to_string(whole));
    }
}

void Q58_GameController::GameCompleted() { endPlay({.level = level, .score = levelCFG[level].levelScore}); }

// Failures have no counter of their own: 9 levels played with 6 passed give 3 failed.
IQRealtimeDB::StatData Q58_GameController::statValues() const {
    return {
        {"levelsPassed", levelsPassedCount},
        {"levelsFailed", levelsPlayedCount - levelsPassedCount},
        {"jumpCount", jumpCount},
    };
}
