/*
 * Runs one round on a ring of road segments. start() builds the road, CustomStart() flies the
 * camera in, and only then does startGame() let update() work. Each frame moves the segments
 * towards a fixed point behind the vehicle; a segment that arrives is hung on the far end, and
 * that same moment drives the vehicle's height and direction, the spawning and the next bend.
 * Speed, lane lines and timer follow in the same frame. The timer spawns the finish gate, and
 * startFinishSequence() leads through a camera move to gameOver(), which turns the sampled speed
 * into the score.
 */
#include "games/VED_ad_Arareve/Q8_ForegroundManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "games/VED_ad_Arareve/Q8_DynamicEnemies.h"
#include "games/VED_ad_Arareve/Q8_Enemies.h"
#include "games/VED_ad_Arareve/Q8_Gate.h"
#include "games/VED_ad_Arareve/Q8_Math.h"
#include "games/VED_ad_Arareve/Q8_Player.h"
#include "games/VED_ad_Arareve/Q8_RoadSegment.h"
#include "games/VED_ad_Arareve/Q8_RoadSideObjects.h"

using namespace engine;
using Q8::eQ8FxSoundStates;

namespace {
void show(const Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.get()) o->setActive(on);
}
} // namespace

Q8_ForegroundManager::Q8_ForegroundManager()
    : ControllerGameManager({.gameId = kGameId,
                             .minLevel = 1,
                             .maxLevel = 10,
                             .levelChangeLog = games::controller::LevelChangeLog::None}) {
    // Parallel to averageSpeedIntervals: calculateAverageScoreIndex() finds an index there and
    // reads the score at the same index here.
    levelScores = {0, 100, 170, 250, 360, 480, 550, 640, 750, 860, 1000};
    statDescriptions = {
        {"0-numberOfEnemiesTotal", "Total number of obstacles passed "},
        {"1-numberOfStaticEnemiesTotal", "Total number of static obstacles passed "},
        {"2-numberOfDynamicEnemiesTotal", "Total number of moving obstacles passed "},
        {"3-numberOfEnemiesCollidedTotal", "Total number of enemies collided "},
    };
}

// --- Life cycle ----------------------------------------------------------------------------

void Q8_ForegroundManager::awake() {
    initBaseOperations(kGameId);
}

void Q8_ForegroundManager::start() {
    // The saved level comes from outside: brought into 1..10, then kept as it is.
    takeSavedLevel();
    level = _level;
    prepareForCountdown();
}

void Q8_ForegroundManager::prepareForCountdown() {
    if (Image* a = leftArrow.get()) a->gameObject()->setActive(false);
    if (Image* a = rightArrow.get()) a->gameObject()->setActive(false);
    SetTimerText(std::to_string(static_cast<int>(time)));
    show(canvas, false);
    if (Q8_Player* p = player.get()) p->gameObject()->setActive(false);
    buildRoad();
    activateWarning(-1);
}

void Q8_ForegroundManager::CustomStart() {
    ControllerGameManager::CustomStart();
    StartGameAnimation();
}

// Flies the camera in two legs, 4 s up and back and then 3 s to a place above and behind the
// vehicle, so play begins after about 7 s. A camera is required: startGame() is reached only from
// the end of the second leg.
void Q8_ForegroundManager::StartGameAnimation() {
    Camera* c = cam.get();
    if (!c) return;
    Transform* ct = c->transform();
    ct->setPosition({0, ct->position().y, -19.5f});
    if (Q8_Player* p = player.get()) p->gameObject()->setActive(true);
    show(canvas, true);
    show(speedometerContainer, false);
    playFxBySoundState(eQ8FxSoundStates::FIRST_REV, 1, 1);
    const Vec3 at = ct->position();
    tweenMove(ct, {0, at.y + 1, at.z - 1}, 4).bindTo(this).onComplete([this, ct] {
        for (const Ref<Image>& arrow : {leftArrow, rightArrow}) {
            Image* a = arrow.get();
            if (!a) continue;
            a->gameObject()->setActive(true);
            RectTransform* rt = a->rectTransform();
            // The fade lasts 10 s but the second leg only 3 s, so the arrows are still fading
            // during the first 7 s of driving.
            tweenFade(a, 0, 10)
                .onStart([rt] { tweenScale(rt, 1.5f, 0.5f).onComplete([rt] { tweenScale(rt, 1, 0.5f); }); })
                .onComplete([a] { a->gameObject()->setActive(false); });
        }
        const Q8_Player* p = player.get();
        const float y = p ? p->transform()->position().y : 1;
        tweenMove(ct, {0, y + 5, -25}, 3).bindTo(this).onComplete([this] { startGame(); });
    });
    // Runs at once, not after the flight: the ring has to be closed before update() starts moving
    // it.
    connectFirstAndLastSegments();
}

void Q8_ForegroundManager::startGame() {
    if (Q8_Player* p = player.get()) {
        p->startingSequenceCompleted = true;
        p->startWheelDust();
    }
    show(speedometerContainer, true);
    startingSequenceCompleted = true;
    // Started together with the flag that opens update(), so the sampling begins when the clock
    // does.
    startRoutine(averageSpeedSampler());
}

void Q8_ForegroundManager::update() {
    if (!startingSequenceCompleted || finishSequenceStarted) return;
    // The road moves first because drawRoadLanes() reads the segments' positions; drawn earlier,
    // the lines would trail the road by a frame.
    handleRoadMovement();
    increaseSpeed();
    drawRoadLanes();
    controlTimer();
}

// --- Speed, time and score -------------------------------------------------------------------

void Q8_ForegroundManager::increaseSpeed() {
    // At 7 units per second each second, going from 20 to 100 takes about 11.4 s. The test comes
    // before the addition, so the speed can end up above top_speed by less than one frame's gain.
    if (moving_speed < top_speed) moving_speed += acceleration * Time::deltaTime;
    if (Text* t = speedometerText.get()) {
        const std::string s = std::to_string(static_cast<int>(moving_speed));
        if (t->text() != s) t->setText(s);
    }
    // The fill is relative to the current top_speed: 45 fills 0.45 of the dial at a top speed of
    // 100, but about 0.47 at 95.
    if (Image* f = speedometerFill.get()) f->setFillAmount(top_speed > 0 ? moving_speed / top_speed : 0);
}

void Q8_ForegroundManager::decreaseSpeed() {
    // A hit at 100 leaves 45; a hit at 30 would leave 13.5 and is raised to 15. The clamp needs
    // minimum_speed to stay at or below top_speed.
    moving_speed = std::clamp(moving_speed * decrease_speed_amount, minimum_speed, top_speed);
    // Each hit also lowers the top speed while it is above 70: 100, 95, 90.25 and so on. The
    // seventh hit gives about 69.8, after which it stays there.
    if (top_speed > minimum_top_speed) top_speed *= decrease_topspeed_coef;
}

void Q8_ForegroundManager::controlTimer() {
    time = std::max(time - Time::deltaTime, 0.0f);
    SetTimerText(std::to_string(static_cast<int>(time)));
    // The shown number is cut to a whole one, so the gate is spawned just as the display reaches
    // 0. The flag keeps later frames from spawning another.
    if (time < 1 && !finishGateSpawned) {
        finishGateSpawned = true;
        spawnGate(lastSpawnedRoadSegment.get(), true);
    }
}

Routine Q8_ForegroundManager::averageSpeedSampler() {
    while (time > 0) {
        averageSpeed += static_cast<float>(static_cast<int>(moving_speed));
        co_await seconds(1.0);
    }
    averageSpeed /= gameTotalTime;
    averageSpeedSampled = true;
}

void Q8_ForegroundManager::startFinishSequence() {
    // playEnded() turns true only at the end of the camera move, so finishCalled_ is needed to
    // stop a second call from dividing the speed again and starting the tweens twice.
    if (playEnded() || finishCalled_) return;
    finishCalled_ = true;
    if (GameObject* f = fog.get()) f->transform()->setPosition({0, 0, 50});
    moving_speed /= 3;
    Q8_Player* p = player.get();
    Camera* c = cam.get();
    if (p) {
        if (Rigidbody* b = p->rb.get()) b->setIsKinematic(true);
        p->isSpinning = true;
        p->camYCoorOffset = 2;
    }
    if (!c) {
        gameOver();
        return;
    }
    Transform* ct = c->transform();
    const Vec3 at = ct->position(), e = ct->eulerAngles();
    const float px = p ? p->transform()->position().x : 0;
    // x and z have tweens of their own, so these leave the camera's height alone. All three last 5
    // s, and the end of the rotation alone ends the play.
    tweenMoveX(ct, px + 2, 5).bindTo(this);
    tweenMoveZ(ct, at.z + 6, 5).bindTo(this);
    tweenRotate(ct, {e.x, -30, e.z}, 5).bindTo(this).onComplete([this] { gameOver(); });
}

void Q8_ForegroundManager::gameOver() {
    if (playEnded()) return;
    endPlay({.level = level, .score = calculateAverageScoreIndex(), .status = eGameOverStatus::TIMESUP});
}

// Returns the score of the interval entry nearest to averageSpeed. For 62 the distances start 62,
// 12, 2, 8, so index 2 wins and the score is 170.
int32_t Q8_ForegroundManager::calculateAverageScoreIndex() const {
    // Only as many entries as there are scores: a longer list set by the scene would pick an
    // index past the scores.
    const size_t n = std::min({averageSpeedIntervals.size(), levelScores.size(), kScoreEntries});
    float best = 999;
    size_t index = 0;
    for (size_t i = 0; i < n; ++i) {
        const float d = std::fabs(static_cast<float>(averageSpeedIntervals[i]) - averageSpeed);
        // The strict comparison keeps the earlier entry on a tie: 55 is 5 away from both 50 and 60
        // and takes index 1, score 100.
        if (d < best) {
            best = d;
            index = i;
        }
    }
    return index < levelScores.size() ? levelScores[index] : 0;
}

IQRealtimeDB::StatData Q8_ForegroundManager::statValues() const {
    return {
        {"numberOfEnemiesTotal", numberOfEnemiesTotal},
        {"numberOfStaticEnemiesTotal", numberOfStaticEnemiesTotal},
        {"numberOfDynamicEnemiesTotal", numberOfDynamicEnemiesTotal},
        {"numberOfEnemiesCollidedTotal", numberOfEnemiesCollidedTotal},
    };
}

// --- Road ----------------------------------------------------------------------------------

Q8_RoadSegment* Q8_ForegroundManager::segmentAt(int i) const {
    // Callers may pass an index beyond either end of the ring and must check for null, which also
    // stands for a segment that was not built.
    if (i < 0 || i >= kSegmentCount) return nullptr;
    return road_segments[static_cast<size_t>(i)].get();
}

// Lays the segments in a chain, each starting at the cube of the one before, then sets up the
// lines, the road-side pool and the opening gate. If the template yields no segment, the rest of
// the setup is skipped.
void Q8_ForegroundManager::buildRoad() {
    if (!road) {
        Log::error("VED_ad_Arareve: no road segment template");
        return;
    }
    GameObject* parent = roadContainer.get();
    for (int i = 0; i < kSegmentCount; ++i) {
        Q8_RoadSegment* s = road(parent);
        if (!s) return;
        s->roadID = i;
        if (i == 0) {
            s->transform()->setPosition({0, 0, -20});
            // Read only after segment 0 has been placed, since the lane positions depend on where
            // it stands. These x values become the end points towards which obstacles ride.
            leftDestinationPoint = s->laneCurrentPos(0).x;
            rightDestinationPoint = s->laneCurrentPos(2).x;
            leftLaneDestination = {leftDestinationPoint, 0, -24};
            middleLaneDestination = {0, 0, -24};
            rightLaneDestination = {rightDestinationPoint, 0, -24};
        } else {
            const Transform* prev = Cubes[static_cast<size_t>(i - 1)].get();
            const Vec3 at = prev ? prev->position() : Vec3{};
            s->transform()->setPosition(at + Vec3{0, zFightingOffset, zFightingOffset});
        }
        road_segments[static_cast<size_t>(i)] = s;
        Cubes[static_cast<size_t>(i)] = s->cube;
    }
    turningPoint = {1, 0};
    // The counts must be set before drawRoadLanes(), because feedLine() writes no more points than
    // a line has positions.
    if (LineRenderer* l = leftStraightLineRenderer.get()) l->setPositionCount(kSegmentCount);
    if (LineRenderer* l = rightStraightLineRenderer.get()) l->setPositionCount(kSegmentCount);
    if (LineRenderer* l = leftDottedLineRenderer.get()) l->setPositionCount(kSegmentCount / 3);
    if (LineRenderer* l = rightDottedLineRenderer.get()) l->setPositionCount(kSegmentCount / 3);
    for (auto* list : {&leftStraightPoints, &rightStraightPoints, &leftDottedPoints, &rightDottedPoints})
        list->reserve(kSegmentCount);
    currentlyFirstRoadSegment = road_segments[0];
    drawRoadLanes();
    buildRoadSidePool();
    spawnGate(segmentAt(10), false);
}

// Moves segment 0 from the near end to behind segment 58. The road then runs 1 to 58 and 0, the
// order drawRoadLanes() produces while segment 0 is currentlyFirstRoadSegment.
void Q8_ForegroundManager::connectFirstAndLastSegments() {
    Q8_RoadSegment* first = segmentAt(0);
    const Transform* lastCube = Cubes[kSegmentCount - 1].get();
    if (!first || !lastCube) return;
    first->transform()->setPosition(lastCube->position() + Vec3{rotationAmount, 0.0001f, 0});
}

void Q8_ForegroundManager::handleRoadMovement() {
    const float step = moving_speed * Time::deltaTime;
    for (int i = 0; i < kSegmentCount; ++i) {
        Q8_RoadSegment* s = segmentAt(i);
        if (!s) continue;
        Transform* t = s->transform();
        auto moveOn = [&] {
            const Vec3 p = t->position();
            // The target takes the segment's own y, so a step changes only x and z and the hills
            // keep their height.
            t->setPosition(Q8::moveTowards(p, {destination.x, p.y, destination.z}, step));
        };
        moveOn();
        // Less than 1 unit from z -24 counts as arrived: -23.4 does, -22.5 does not.
        if (std::fabs(t->position().z - destination.z) >= 1) continue;
        // Arrived: attach it again at the far end.
        moveOn();
        // Despite its name this becomes the farthest segment, as it is about to be re-attached;
        // the lane lines start at the one after it.
        currentlyFirstRoadSegment = s;
        // The sign changes at each odd index, so segments 1 and 2 share one offset and 3 and 4 the
        // opposite one.
        if (i % 2 == 1) zFightingOffset = -zFightingOffset;
        Q8_Player* p = player.get();
        // The height comes from the segment three places further on. For indices 55 to 58 the
        // previous height is kept.
        if (i < kSegmentCount - 4)
            if (Q8_RoadSegment* ahead = segmentAt(i + 3); ahead && p) p->roadYCoor = ahead->transform()->position().y + 1;
        // The far end is the ring's predecessor, which arrived just before this segment; for
        // segment 0 that is segment 58.
        const Transform* attach = Cubes[static_cast<size_t>(i == 0 ? kSegmentCount - 1 : i - 1)].get();
        if (i >= 7)
            if (Q8_RoadSegment* ahead = segmentAt(i - 6)) {
                // Must be read before this segment is moved away. It is still at the near end,
                // while segment i - 6, re-attached six arrivals ago, lies close to the far end, so
                // the difference gives the road's overall direction.
                playerDeltaRotation = ahead->transform()->position() - t->position();
                if (p) p->setDirection(playerDeltaRotation);
            }
        // Spawns on the predecessor, which already stands at the far end, whereas this segment has
        // not been moved there yet. The arrival of segment 0 spawns nothing.
        if (i >= 1) spawnRandomizedElements(i - 1);
        const Vec3 a = attach ? attach->position() : Vec3{};
        // Each segment is shifted sideways by rotationAmount against the previous one, and a run
        // of such shifts forms the bend. The climb is not added here; elevationAmount only selects
        // the tilt on the next line.
        t->setPosition(a + Vec3{rotationAmount, zFightingOffset, 0});
        t->setLocalEulerAngles({elevationAmount > 0 ? -2.0f : (elevationAmount == 0 ? 0.0f : 2.0f), 0, 0});
        lastSpawnedRoadSegment = s;
        // Called after the placing, so the new amounts take effect from the next segment to
        // arrive.
        controlCurvatureAndElevation(s);
    }
}

// Steers the far end of the road towards turningPoint. With x at 3 and the target at 10, each
// segment shifts by 0.5 until x is less than 1 away, and then a new target is chosen. Only the x
// distance triggers that choice; reaching the target height merely levels the road.
void Q8_ForegroundManager::controlCurvatureAndElevation(Q8_RoadSegment* segment) {
    if (!segment) return;
    const Vec3 p = segment->transform()->position();
    const float dx = std::fabs(p.x - turningPoint.x);
    rotationAmount = p.x < turningPoint.x ? 0.5f : (dx < 0.1f ? 0.0f : -0.5f);
    elevationAmount = p.y < turningPoint.y ? 1.0f : (std::fabs(p.y - turningPoint.y) < 0.3f ? 0.0f : -1.0f);
    if (dx < 1) {
        // One chance in 24, as the upper bound is exclusive. Otherwise the target returns to the
        // origin, so once the road is back near x 0 it stays there until a roll succeeds.
        if (Random::range(1, 25) == 1) {
            turningPoint = {static_cast<float>(Random::range(-20, 21)), static_cast<float>(Random::range(-50, 51))};
        } else {
            turningPoint = {0, 0};
            rotationAmount = 0;
        }
    }
}

void Q8_ForegroundManager::feedLine(LineRenderer* line, const std::vector<Vec3>& points) {
    if (!line) return;
    // The smaller count wins. The dotted lines have 59 / 3 = 19 positions, while the indices
    // divisible by three, 0 to 57, give 20 points, so the farthest one is dropped.
    const int n = std::min(line->positionCount(), static_cast<int>(points.size()));
    for (int i = 0; i < n; ++i) line->setPosition(i, points[static_cast<size_t>(i)]);
}

void Q8_ForegroundManager::drawRoadLanes() {
    for (auto* list : {&leftStraightPoints, &rightStraightPoints, &leftDottedPoints, &rightDottedPoints}) list->clear();
    const Q8_RoadSegment* first = currentlyFirstRoadSegment.get();
    const int from = first ? first->roadID : 0;
    auto add = [this](int i) {
        const Q8_RoadSegment* s = segmentAt(i);
        if (!s) return;
        auto at = [](const Ref<Transform>& t) { return t ? t->position() : Vec3{}; };
        leftStraightPoints.push_back(at(s->leftStraightPos));
        rightStraightPoints.push_back(at(s->rightStraightPos));
        // Chosen by segment index and not by place along the line, so the points stay on the same
        // segments as the road moves.
        if (i % 3 == 0) {
            leftDottedPoints.push_back(at(s->leftDottedPos));
            rightDottedPoints.push_back(at(s->rightDottedPos));
        }
    };
    // Goes from the nearest segment to the farthest: with 5 re-attached last, the order is 6 to 58
    // and then 0 to 5.
    for (int i = from + 1; i < kSegmentCount; ++i) add(i);
    for (int i = 0; i <= from; ++i) add(i);
    feedLine(leftStraightLineRenderer.get(), leftStraightPoints);
    feedLine(rightStraightLineRenderer.get(), rightStraightPoints);
    feedLine(leftDottedLineRenderer.get(), leftDottedPoints);
    feedLine(rightDottedLineRenderer.get(), rightDottedPoints);
}

Vec3 Q8_ForegroundManager::getDestinationVector(int laneID) const {
    switch (laneID) {
        case 0: return leftLaneDestination;
        case 1: return middleLaneDestination;
        case 2: return rightLaneDestination;
        default: return {};
    }
}

Q8_Gate* Q8_ForegroundManager::spawnGate(Q8_RoadSegment* segment, bool isFinish) {
    if (!segment || !gateObject) return nullptr;
    Q8_Gate* g = gateObject(environmentContainer.get());
    if (!g) return nullptr;
    g->transform()->setPosition(segment->transform()->position());
    // The segment may be tilted; only its position is taken, and the gate stands unrotated.
    g->transform()->setRotation({});
    g->fm = this;
    g->roadSegment = segment;
    g->isFinishGate = isFinish;
    g->destination = destination;
    g->previousPos = g->transform()->position();
    return g;
}

// --- Spawning ------------------------------------------------------------------------------

void Q8_ForegroundManager::spawnRandomizedElements(int roadSegmentID) {
    // Three separate rolls from 0 to 999, so with the default values the chances are 35 %, 2 % and
    // 1 %, and one segment can get several things.
    const int a = Random::range(0, 1000), b = Random::range(0, 1000), c = Random::range(0, 1000);
    Q8_RoadSegment* s = segmentAt(roadSegmentID);
    if (!s) return;
    if (a < roadSideSpawnProbabilityInThousand) placeRoadSideObject(s);
    // Keeps static obstacles apart: after one at segment 20, the next can come at 36 or later, or
    // at 4 or earlier on the next lap.
    if (b < obstacleSpawnProbabilityInThousand && std::abs(roadSegmentID - lastSpawnedRoadObstacleIndex) > 15) {
        spawnRoadObstacle(s);
        lastSpawnedRoadObstacleIndex = roadSegmentID;
    }
    if (c < dynamicObstacleSpawnProbabilityInThousand && readyToSpawnDynamic) startRoutine(timerForDynamicObstacle());
}

// Creates the road-side objects once, switched off and far from the road. Being inactive is what
// marks an object as free for placeRoadSideObject().
void Q8_ForegroundManager::buildRoadSidePool() {
    if (!roadSideObject) return;
    for (int i = 0; i < kRoadSidePoolSize; ++i) {
        Q8_RoadSideObjects* o = roadSideObject(environmentContainer.get());
        if (!o) return;
        o->transform()->setPosition({-1000, 0, -1000});
        o->fm = this;
        o->gameObject()->setActive(false);
        roadSideObjectPool.emplace_back(o);
    }
}

bool Q8_ForegroundManager::placeRoadSideObject(Q8_RoadSegment* segment) {
    Q8_RoadSideObjects* free = nullptr;
    for (auto& r : roadSideObjectPool)
        if (Q8_RoadSideObjects* o = r.get(); o && !o->gameObject()->activeSelf()) {
            free = o;
            break;
        }
    // With all of the pool in use nothing is placed; no further object is created.
    if (!free || !segment) return false;
    const int offset = Random::range(20, 25);
    const float side = Random::range(0, 2) == 0 ? 1.0f : -1.0f;
    const float dx = side * static_cast<float>(offset);
    Transform* t = free->transform();
    t->setPosition(segment->transform()->position() + Vec3{dx, 0, 0});
    t->setRotation(segment->transform()->rotation());
    // The same dx is added to the destination, so an object starting 22 units to one side stays
    // beside the road as it passes.
    free->roadSideObjectDestination = {destination.x + dx, t->position().y, destination.z};
    free->moving_speed = moving_speed;
    // Switched on last, once its position, destination and speed are set; from here on it no
    // longer counts as free.
    free->gameObject()->setActive(true);
    return true;
}

Q8_Enemies* Q8_ForegroundManager::spawnRoadObstacle(Q8_RoadSegment* segment) {
    if (!segment || !enemies) return nullptr;
    const int lane = Random::range(0, 3);
    Q8_Enemies* e = enemies(environmentContainer.get());
    if (!e) return nullptr;
    Transform* t = e->transform();
    t->setPosition(segment->laneCurrentPos(lane));
    // Keeps the y it was spawned at, so the obstacle rides level to the end of its lane.
    e->roadObstacleDestination = {getDestinationVector(lane).x, t->position().y, destination.z};
    e->fm = this;
    e->player = player;
    e->moving_speed = moving_speed;
    t->rotate({0, static_cast<float>(Random::range(0, 100)), 0});
    ++numberOfEnemiesTotal;
    ++numberOfStaticEnemiesTotal;
    return e;
}

// Shows the warning for one second, then spawns the obstacle. The lane is drawn before the wait
// and kept, so the obstacle comes in the lane that was announced.
Routine Q8_ForegroundManager::timerForDynamicObstacle() {
    const int lane = Random::range(0, 3);
    activateWarning(lane);
    playFxBySoundState(eQ8FxSoundStates::WARNING_SOUND, 1, 1);
    // Blocks a second warning during the wait, since spawnRandomizedElements() checks this flag
    // before starting the routine.
    readyToSpawnDynamic = false;
    co_await seconds(1.0);
    readyToSpawnDynamic = true;
    // The segment is looked up after the wait: the one that was last a second ago has already
    // moved nearer.
    spawnDynamicRoadObstacle(lastSpawnedRoadSegment.get(), lane);
    activateWarning(-1);
}

Q8_DynamicEnemies* Q8_ForegroundManager::spawnDynamicRoadObstacle(Q8_RoadSegment* segment, int lane) {
    if (!segment || !dynamic_enemies) return nullptr;
    const int offset = Random::range(5, 10);
    const float side = Random::range(0, 2) == 0 ? 1.0f : -1.0f;
    Q8_DynamicEnemies* e = dynamic_enemies(environmentContainer.get());
    if (!e) return nullptr;
    const Vec3 sp = segment->transform()->position();
    Transform* t = e->transform();
    // Starts 5 to 9 units to either side of its lane; laneOffset below holds the x of the line it
    // has to reach.
    t->setPosition({segment->laneCurrentPos(lane).x + side * static_cast<float>(offset), sp.y, sp.z});
    e->fm = this;
    e->player = player;
    e->assignedSegment = segment;
    const Vec3 d = getDestinationVector(lane);
    e->roadObstacleDestination = {d.x, t->position().y, destination.z};
    e->laneOffset = d.x;
    e->laneID = lane;
    e->moving_speed = moving_speed;
    // Raised together with the dynamic count, as spawnRoadObstacle() does with the static one, so
    // the total is the sum of both.
    ++numberOfEnemiesTotal;
    ++numberOfDynamicEnemiesTotal;
    return e;
}

void Q8_ForegroundManager::activateWarning(int lane) {
    // -1 matches no lane and switches all three signs off; values outside -1 to 2 leave them as
    // they are.
    if (lane < -1 || lane > 2) return;
    show(WarningLeft, lane == 0);
    show(WarningMiddle, lane == 1);
    show(WarningRight, lane == 2);
}
