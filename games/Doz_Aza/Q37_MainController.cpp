/*
 * Drives a play from its start to its stored result. CustomStart() draws the spawn intervals and
 * then opens the gate countDownCompleted, after which update() advances the clock and spawns
 * waves, while fixedUpdate() steers the missiles. Stars raise the level through controlLevel(),
 * and both the third rise and the plane's explosion end in handleGameOver(), which turns level and
 * stars into a result. The colour task part keeps counters that missiles report to and resets them
 * through a tweened indicator.
 */
#include "games/Doz_Aza/Q37_MainController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "games/Doz_Aza/Q37Collectible.h"
#include "games/Doz_Aza/Q37_Missile.h"
#include "games/Doz_Aza/Q37_Player.h"
#include "games/Doz_Aza/Q37_Rocket.h"
#include "games/common/scene/TimerTexts.h"

using namespace engine;
using Q37::eQ37FxSoundStates;

// levelScores and the timer tables are indexed by level, so entry 0 is a filler that keeps level 1
// at index 1.
Q37_MainController::Q37_MainController()
    : ControllerGameManager({.gameId = kGameId,
                             .minLevel = 1,
                             .maxLevel = kTopLevel,
                             .levelChangeLog = games::controller::LevelChangeLog::None}) {
    levelScores = {0, 300, 400, 500, 600, 700, 800, 850, 900, 950, 1000};
    statDescriptions = {
        {"0-numberOfCollectedStars", "Collected Stars "},
        {"1-flyTime", "Fly time"},
        {"2-cleanFlyTime", "Fly time without getting hit"},
        {"3-numberOfRocketsEscaped", "Number of rockets escaped"},
        {"4-numberOfHitsTotal", "Number of rockets hit"},
    };
}

void Q37_MainController::awake() {
    initBaseOperations(kGameId);
    // The saved level comes from outside: it is brought into 1..10 before a table is read.
    takeSavedLevel();
}

void Q37_MainController::CustomStart() {
    ControllerGameManager::CustomStart();
    SetInGameTopbarTimerStatus(false);
    if (Text* t = starCaption.get()) t->setText(getLocalizedString(Q37Constants.LocalizationKeys[0]));
    StartGame();
    // Set last: update() and the plane's own steps wait for it. With the intervals still 0, the
    // first frame would already spawn all three kinds.
    countDownCompleted = true;
}

// Each interval is drawn once here and spawnSchedule() keeps it, so the waves of one kind come at
// an even pace.
void Q37_MainController::StartGame() {
    missileSpawnInterval = Random::range(minSpawnInterval, maxSpawnInterval);
    rocketSpawnInterval = Random::range(minSpawnInterval, maxSpawnInterval);
    collectibleSpawnInterval = Random::range(minSpawnInterval, maxSpawnInterval);
    if (GameObject* c = colorChangeIndicatorContainer.get()) c->setActive(false);
    if (Image* i = task1_indicatorPlaneImage.get()) i->gameObject()->setActive(false);
    taskDone();
}

// Levels outside the table read its nearest end, and an empty table gives 0. For example, level 11
// in the 11 entries of levelMissileSpawnTimer reads index 10, which is 6.
int32_t Q37_MainController::entry(const std::vector<int32_t>& table, int32_t level) {
    if (table.empty()) return 0;
    return table[static_cast<size_t>(std::clamp(level, 0, static_cast<int32_t>(table.size()) - 1))];
}

int32_t Q37_MainController::starTargetAt(int32_t level) const { return entry(numberOfStarForEachLevel, level); }

void Q37_MainController::update() {
    if (!countDownCompleted) return;
    timeCount += Time::deltaTime;
    currentCleanFly += Time::deltaTime;
    if (Text* t = starText.get())
        t->setText(std::to_string(numberOfCollectedStarsAtLevel) + " / " + std::to_string(starTargetAt(_level)));
    SetTimerText(games::scene::wholeSecondsText(timeCount));
    spawnSchedule();
}

// Each kind has its own timer. The last spawn time is stored in whole seconds, so the part of a
// second by which a frame comes late does not add up: with an interval of 9, waves come just after
// 9, 18 and 27 s.
void Q37_MainController::spawnSchedule() {
    const float t = timeCount;
    const int32_t whole = static_cast<int32_t>(std::floor(t));
    if (t > static_cast<float>(lastMissileSpawnTime + missileSpawnInterval)) {
        lastMissileSpawnTime = whole;
        for (int32_t i = 0; i < missileSpawnRate; ++i) spawnMissile();
        // The rate grows after the wave, so it takes effect from the next one. At level 1 the
        // limit is 15 s: with an interval of 9, the waves at 9 and 18 s bring one missile each,
        // and the one at 27 s brings two.
        if (whole > entry(levelMissileSpawnTimer, _level)) ++missileSpawnRate;
    }
    if (t > static_cast<float>(lastRocketSpawnTime + rocketSpawnInterval)) {
        lastRocketSpawnTime = whole;
        for (int32_t i = 0; i < rocketSpawnRate; ++i) spawnRocket();
        if (whole > entry(levelRocketSpawnTimer, _level)) ++rocketSpawnRate;
    }
    if (t > static_cast<float>(lastCollectibleSpawnTime + collectibleSpawnInterval)) {
        lastCollectibleSpawnTime = whole;
        spawnCollectible();
    }
}

// Both axes share the distance r, so the point lies on a diagonal through the plane and at least 5
// units away on each axis. With the plane at (2, 3), r = 6, sx = -1 and sy = 1, it is (-4, 9).
// Without a plane the origin takes its place.
Vec3 Q37_MainController::spawnPoint() const {
    const int r = Random::range(0, 2) == 0 ? Random::range(-10, -5) : Random::range(5, 10);
    const float sx = Random::range(0, 2) == 0 ? 1.0f : -1.0f;
    const float sy = Random::range(0, 2) == 0 ? 1.0f : -1.0f;
    Vec3 p{};
    if (Q37_Player* pl = plane.get()) p = pl->transform()->position();
    return {p.x + sx * static_cast<float>(r), p.y + sy * static_cast<float>(r), 0};
}

// Returns null when the template is empty or makes nothing, and the callers then record nothing.
// The controller reference must be in place before the object's start() runs, since
// Q37_Missile::start() reads its colours through it.
template <class T>
T* Q37_MainController::spawn(const std::function<T*(GameObject*)>& make) {
    T* made = make ? make(cloneParent.get()) : nullptr;
    if (!made) return nullptr;
    made->transform()->setPosition(spawnPoint());
    made->mc = this;
    made->player = plane;
    return made;
}

void Q37_MainController::spawnMissile() {
    if (Q37_Missile* m = spawn(missileInstance)) {
        activeMissiles.emplace_back(m);
        // Counted only for a missile that was really made, because statValues() subtracts the hits
        // from this total.
        ++numberOfMissilesSpawnedTotal;
    }
}

void Q37_MainController::spawnRocket() {
    if (Q37_Rocket* r = spawn(rocketInstance)) activeRockets.emplace_back(r);
}

void Q37_MainController::spawnCollectible() {
    if (collectibles.empty()) return;
    const auto& make = collectibles[static_cast<size_t>(Random::range(0, static_cast<int>(collectibles.size())))];
    if (Q37Collectible* c = spawn(make)) activeCollectibles.emplace_back(c);
}

void Q37_MainController::fixedUpdate() { steerMissiles(); }

void Q37_MainController::steerMissiles() {
    Q37_Player* p = plane.get();
    const float dt = Time::fixedDeltaTime;
    for (size_t i = 0; i < activeMissiles.size(); ++i) {
        Q37_Missile* m = activeMissiles[i].get();
        if (!m) {
            // A missile that is gone leaves the list; this step ends there.
            activeMissiles.erase(activeMissiles.begin() + static_cast<long>(i));
            return;
        }
        // Without a plane the missiles stay where they are, but the loop still looks for one that
        // is gone.
        if (!p) continue;
        Transform* t = m->transform();
        const Vec3 at = t->position(), to = p->transform()->position();
        // The missile flies along its local -x, hence the half turn. For a plane straight to the
        // right atan2 gives 0 and the angle is -180, which points -x to the right. The factor
        // converts radians to degrees.
        const float angle = std::atan2(to.y - at.y, to.x - at.x) * 57.29578f - 180;
        // Turns by a share of the remaining angle, so the missile curves instead of snapping
        // round: rotateSpeed 3 and a step of 0.02 s give 6 % per step. The clamp keeps a long step
        // from turning past the target.
        t->setRotation(Quat::slerp(t->rotation(), Quat::euler(0, 0, angle), std::clamp(m->rotateSpeed * dt, 0.0f, 1.0f)));
        t->setPosition(at + t->rotation() * Vec3{-1, 0, 0} * (m->moveSpeed * dt));
    }
}

// Compares for equality, so it has to run after each single star; a count that skipped the target
// would not raise the level.
void Q37_MainController::controlLevel() {
    if (numberOfCollectedStarsAtLevel != starTargetAt(_level)) return;
    _level += 1;
    timesLevelIncreased += 1;
    // Must come before the star count is cleared, since the result depends on it. From level 1 the
    // third rise leads to level 4 with 5 stars still counted; half of level 4's target is 3, so
    // level 4 is kept. A cleared count would store level 3.
    if (timesLevelIncreased >= kRisesToEnd) handleGameOver();
    // Filling level 10 gives 11 for a moment; this brings it back to 10.
    _level = std::clamp(_level, 1, kTopLevel);
    numberOfCollectedStarsAtLevel = 0;
    if (Q37_Player* p = plane.get()) {
        p->numberOfLives = 2;
        p->planeOnFire(false);
    }
}

// Fewer than half of the level's stars drop the stored level by one. At level 4, with a target of
// 6, 2 stars store level 3 and 3 stars store level 4; both score entry 3. The halving is done in
// float so that an odd target keeps its half: with a target of 5, 2 stars are below 2.5.
Q37_MainController::EndResult Q37_MainController::endResultFor(int32_t L, int32_t stars) const {
    EndResult r;
    if (static_cast<float>(stars) < static_cast<float>(starTargetAt(L)) / 2) {
        r.level = std::clamp(L - 1, 1, kTopLevel);
        r.score = levelScoreAt(r.level);
    } else {
        r.level = std::clamp(L, 1, kTopLevel);
        // The entry below the stored level, never entry 0 (which would score nothing at level 1).
        r.score = levelScoreAt(std::max(r.level - 1, 1));
    }
    return r;
}

void Q37_MainController::handleGameOver() {
    // A third rise and the plane's explosion can both arrive here; once the play has ended, a
    // further call changes nothing.
    if (playEnded()) return;
    const EndResult r = endResultFor(_level, numberOfCollectedStarsAtLevel);
    _level = r.level;
    endPlay({.level = r.level, .score = r.score});
}

IQRealtimeDB::StatData Q37_MainController::statValues() const {
    return {
        {"numberOfCollectedStars", numberOfCollectedStars},
        {"flyTime", static_cast<int32_t>(timeCount)},
        {"cleanFlyTime", static_cast<int32_t>(totalCleanFly)},
        {"numberOfRocketsEscaped", numberOfMissilesSpawnedTotal - numberOfHitsTotal},
        {"numberOfHitsTotal", numberOfHitsTotal},
    };
}

// --- The colour task ----------------------------------------------------------------------

void Q37_MainController::taskDone() {
    GameObject* container = taskIndicatorContainer.get();
    if (!container) {
        askTask();
        return;
    }
    // A sequence still running is stopped first, or two of them would pull at the same scale.
    taskCycle_.kill();
    taskCycle_ = Tweens::sequence(this);
    taskCycle_.append(tweenScale(container->transform(), 0.0f, kTaskIndicatorSeconds));
    // The reset happens at scale 0, between shrinking and growing, so the change is not seen.
    taskCycle_.appendCallback([this] { askTask(); });
    taskCycle_.append(tweenScale(container->transform(), kTaskIndicatorScale, kTaskIndicatorSeconds));
}

void Q37_MainController::askTask() {
    numberOfMissilesWithTaskColor = 0;
    if (Image* fill = colorChangeIndicator.get()) fill->setFillAmount(0);
    if (GameObject* c = colorChangeIndicatorContainer.get()) c->setActive(false);
    if (Image* i = task1_indicatorPlaneImage.get()) i->gameObject()->setActive(false);
    // With -1, new missiles are not counted and checkTaskLimitReached() returns at once.
    taskType = -1;
}

void Q37_MainController::collectedTargetColor() {
    currentTargetColorCount += 1;
    if (Image* fill = colorChangeIndicator.get()) {
        if (targetColorIndex >= 0 && targetColorIndex < static_cast<int32_t>(planeColors.size()))
            fill->setColor(planeColors[static_cast<size_t>(targetColorIndex)]);
        // With a limit of 3, the first hit fills a third of the indicator.
        fill->setFillAmount(static_cast<float>(currentTargetColorCount) / static_cast<float>(taskLimitMissileCount));
    }
    if (currentTargetColorCount == taskLimitMissileCount) {
        if (Q37_Player* p = plane.get()) p->setPlaneColor(targetColorIndex);
        taskDone();
    }
}

// In type 1 the counted missiles are those of the target colour, and reaching the limit is a
// failure; in type 0 it is a success.
void Q37_MainController::checkTaskLimitReached() {
    if (taskType < 0 || numberOfMissilesWithTaskColor != taskLimitMissileCount) return;
    if (taskType == 1) ++numberOfFailedTasks;
    else ++numberOfSuccessfulTasks;
    taskDone();
}
