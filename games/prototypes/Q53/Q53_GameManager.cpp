/*
 * Runs the rounds of a path-following game as a loop of routines. NewRoundTimer waits a frame and
 * calls SetPath, whose CreateFinal places the dot and the goal and opens play through canPlay and
 * camState 2. A round ends in Arrived, one level up, or in lost, which update calls when
 * sapmaCounter has run out; endRound and ClearRound then remove the old path and start
 * NewRoundTimer again. A loss on level 1 skips this loop and retries the same path. Past
 * kLastLevel, update just parks the camera and shows the finish board.
 */
#include "games/prototypes/Q53/Q53_GameManager.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/seams/IQUIManager.h"
#include "core/seams/Seam.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "games/prototypes/Q53/Q53_LineCreator.h"
#include "games/prototypes/Q53/Q53_dotMovement.h"

using namespace engine;

namespace {

std::string oneDecimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    return buf;
}

} // namespace

Q53_GameManager::Q53_GameManager()
    : ControllerGameManager({.gameId = {}, .levelChangeLog = games::controller::LevelChangeLog::None}) {}

void Q53_GameManager::awake() {
    // A second run from the launcher starts as the first.
    sapmaCounter = kAllowance;
    // inLine is static and would otherwise keep its value from the last run.
    Q53_dotMovement::inLine = true;
}

void Q53_GameManager::start() {
    Camera* cam = Seam<IQUIManager>::get().mainCamera.get();
    if (!cam) cam = Camera::main();
    mainCamera = cam;
    if (cam) {
        // The camera comes from outside this game, so its clip planes are kept for onDestroy to
        // put back.
        savedNear_ = cam->nearClipPlane;
        savedFar_ = cam->farClipPlane;
        clipSaved_ = true;
        cam->nearClipPlane = kNearClip;
        cam->farClipPlane = kFarClip;
    }
    if (Canvas* c = gameCanvas.get(); c && cam) {
        c->renderMode = RenderMode::ScreenSpaceCamera;
        c->worldCamera = cam;
    }
    camState = 0;
    startRoutine(NewRoundTimer());
    if (GameObject* dot = player.get()) {
        Vec3 p = dot->transform()->position();
        dot->transform()->setPosition({p.x, p.y, -0.3f});
    }
    for (size_t i = 0; i < wall.size(); ++i)
        if (wall[i] && wallPos[i]) wallPos[i]->setPosition(wall[i]->transform()->position());
    if (tick) tick->setActive(false);
    if (wrong) wrong->setActive(false);
}

void Q53_GameManager::onDestroy() {
    if (Camera* cam = mainCamera.get(); cam && clipSaved_) {
        cam->nearClipPlane = savedNear_;
        cam->farClipPlane = savedFar_;
    }
}

const std::vector<Vec3>* Q53_GameManager::pathOf(int32_t atLevel) const {
    // Levels count from 1: level 1 reads entry 0, and BeginnerPaths must hold at least kLastLevel
    // entries.
    if (atLevel < 1 || atLevel > kLastLevel) return nullptr;
    return &BeginnerPaths[static_cast<size_t>(atLevel - 1)];
}

Vec3 Q53_GameManager::dotPosition() const {
    const GameObject* dot = player.get();
    return dot ? dot->transform()->position() : Vec3{};
}

void Q53_GameManager::setDotPosition(Vec3 p) {
    GameObject* dot = player.get();
    if (!dot) return;
    // Body and transform are set together so that physics does not carry on from the old place;
    // the 2D body takes no z, so the transform alone keeps it.
    if (auto* rb = dot->getComponent<Rigidbody2D>()) rb->setPosition({p.x, p.y});
    dot->transform()->setPosition(p);
}

void Q53_GameManager::setCamera(Vec3 p) {
    if (Camera* cam = mainCamera.get()) cam->transform()->setPosition(p);
}

void Q53_GameManager::followDot() {
    const Vec3 d = dotPosition();
    if (wall[2]) wall[2]->transform()->setPosition({d.x, kWall3Y, d.z});
    if (wall[3]) wall[3]->transform()->setPosition({d.x, kWall4Y, d.z});
}

void Q53_GameManager::update() {
    // 1. After the last level the camera is parked away from the play area.
    if (level > kLastLevel) {
        setCamera(kParkedCamera);
        if (finishBoard && !finishBoard->activeSelf()) finishBoard->setActive(true);
        return;
    }
    // 2. The allowance has run out: the level is lost.
    if (sapmaCounter <= 0) lost();
    // 3. Off the path the allowance runs down.
    if (!Q53_dotMovement::inLine && flag1) sapmaCounter -= Time::deltaTime;
    // 4. The labels.
    if (Point) Point->setText(std::to_string(static_cast<long long>(std::lround(score))));
    // A counter that has just dropped below 0 is not shown; lost refills it on the next update.
    if (Sure && sapmaCounter >= 0) Sure->setText(oneDecimal(sapmaCounter));
    if (Level) Level->setText("Round " + std::to_string(level));
    // 5. The marks' clocks.
    auto markClock = [this](bool& on, GameObject* mark) {
        if (!on) return;
        // One timer serves both marks. From 1 it runs down to 0.2, so a mark shows for about 0.8
        // s, and it is then set back to 1 for the next mark.
        timer -= Time::deltaTime;
        if (timer > 0.2f) {
            if (mark) mark->setActive(true);
        } else {
            if (mark) mark->setActive(false);
            on = false;
            timer = 1;
        }
    };
    markClock(controlLevel, tick.get());
    markClock(controlLevel1, wrong.get());
    // 6. The camera and the walls.
    CamStates();
    // 7. A developer key: one more path for the current level.
    if (Input::getKeyDown(SDLK_a)) SetPath();
}

void Q53_GameManager::lost() {
    PlayFx(kLossSound, 0.2f, 1);
    // There is no level below 1, so the path stays and the dot goes back. The allowance must be
    // refilled here, since endRound is not reached; otherwise the next update would call lost
    // again.
    if (level == 1) {
        controlLevel1 = true;
        if (wrong) wrong->setActive(true);
        sapmaCounter = kAllowance;
        setCamera(kLevelOneCamera);
        setDotPosition(kLevelOneDot);
        return;
    }
    camState = 2;
    level = std::max(1, level - 1);
    const Vec3 d = dotPosition();
    setCamera({d.x, d.y, d.z + kFollowZ});
    endRound(controlLevel1);
}

void Q53_GameManager::CamStates() {
    if (camState == 2) {
        if (level == 1) {
            camState = 0;
        } else if (canPlay) {
            const Vec3 d = dotPosition();
            setCamera({d.x, d.y, d.z + kFollowZ});
            if (wall[0]) wall[0]->transform()->setPosition({kWall1X, d.y, d.z});
            if (wall[1]) wall[1]->transform()->setPosition({kWall2X, d.y, d.z});
            followDot();
        }
    } else if (camState == 0) {
        if (Camera* cam = mainCamera.get()) {
            const Vec3 from = cam->transform()->position();
            // Covers a share of the remaining way each frame, 10% at 0.02 s; the clamp keeps a
            // frame longer than 0.2 s from overshooting.
            cam->transform()->setPosition(Vec3::lerp(from, camStartPos, std::clamp(Time::deltaTime * 5, 0.0f, 1.0f)));
        }
    }
}

void Q53_GameManager::SetPath() {
    if (!pathObject) return;
    const Vec3 at = pathSpawnPos ? pathSpawnPos->position() : Vec3{};
    GameObject* path = pathObject(cloneParent.get(), at);
    if (!path) return;
    startRoutine(CreateFinal(Ref<GameObject>(path)));
}

Routine Q53_GameManager::CreateFinal(Ref<GameObject> path) {
    // Gives the new path a frame before its points are read; it may be destroyed meanwhile, hence
    // the Ref and the check after the wait.
    auto frame = nextFrame();
    co_await frame;
    GameObject* p = path.get();
    if (!p) co_return;
    auto* lc = p->getComponent<Q53_LineCreator>();
    if (lc && lc->firstPos) setDotPosition(lc->firstPos->position());
    LineRenderer* lr = lc ? lc->_lineRenderer.get() : nullptr;
    if (lr && lr->positionCount() > 0 && finalPoint) {
        const Vec3 last = lr->getPosition(lr->positionCount() - 1);
        const Vec3 world = lr->useWorldSpace ? last : p->transform()->transformPoint(last);
        finalPoint(cloneParent.get(), {world.x, world.y, 0});
    }
    camState = 2;
    canPlay = true;
}

void Q53_GameManager::Arrived() {
    canPlay = false;
    // The allowance can run out in update after its check for a loss; such a round is left to lost
    // and earns nothing.
    if (sapmaCounter <= 0) return;
    PlayFx(kWinSound, 1, 1);
    // Must come before ++TrueAnswer, as the points depend on the arrivals before this one: after 5
    // of them this one earns 15 x 5 = 75.
    PointSystem();
    if (level == 1) {
        setCamera(kLevelOneCamera);
        setDotPosition(kLevelOneDot);
    }
    camState = 2;
    ++TrueAnswer;
    if (level > 1) {
        const Vec3 d = dotPosition();
        setCamera({d.x, d.y, d.z + kFollowZ});
    }
    ++level;
    endRound(controlLevel);
}

void Q53_GameManager::endRound(bool& markClock) {
    for (size_t i = 0; i < 2; ++i)
        if (wall[i] && wallPos[i]) wall[i]->transform()->setPosition(wallPos[i]->position());
    followDot();
    markClock = true;
    sapmaCounter = kAllowance;
    startRoutine(ClearRound());
}

Routine Q53_GameManager::ClearRound() {
    // Stops the allowance from running down between rounds; NewRoundTimer sets the flag again
    // after calling SetPath.
    flag1 = false;
    auto pause = seconds(kClearPause);
    co_await pause;
    if (GameObject* path = GameObject::findWithTag(Q53_LineCreator::kTag)) GameObject::destroy(path);
    if (GameObject* goal = GameObject::findWithTag("TriggerZone")) GameObject::destroy(goal);
    startRoutine(NewRoundTimer());
}

Routine Q53_GameManager::NewRoundTimer() {
    if (level > kLastLevel) {
        Time::timeScale = 0;  // play is over
        co_return;
    }
    auto frame = nextFrame();
    co_await frame;
    SetPath();
    flag1 = true;
}

// Each factor applies to the whole count, not just to the part above the band's limit, so the
// points jump at the edges: 4 gives 50, 5 gives 75, 9 gives 135 and 10 gives 200.
float Q53_GameManager::pointsFor(int32_t t) {
    const auto f = static_cast<float>(t);
    if (t <= 4) return 50;
    if (t <= 9) return 15 * f;
    if (t <= 14) return 20 * f;
    if (t <= 19) return 25 * f;
    if (t <= 24) return 35 * f;
    if (t <= 29) return 45 * f;
    return 60 * f;
}

void Q53_GameManager::PointSystem() { score += pointsFor(TrueAnswer); }
