/*
 * Runs one descent round: the frame sinks through a column of platforms, and the depth the cube
 * reaches sets the score and, through it, the level. OnLoad resets the round and lays the first
 * platforms; StartRoutine lets the frame go after a delay. From then on fixedUpdate works in a
 * fixed order: end check, frame speed, removal, score, new platform. setScore hands the level to
 * the GameManager, and playerLevel asks the manager for it when speed and contents are worked out.
 * _platforms runs from top to bottom, so the next platform is measured from its last entry.
 */
#include "games/Dudoder_Ader/LevelBehaviour.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/kit/KitFormat.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "games/Dudoder_Ader/DescentLevels.h"
#include "games/Dudoder_Ader/GameManager.h"
#include "games/Dudoder_Ader/MovingPlatform.h"
#include "games/Dudoder_Ader/PrefabData.h"

namespace Quorvel_DudoderAder {

using namespace engine;

namespace {

int32_t playerLevel() {
    const GameManager* m = GameManager::Instance.get();
    return m ? m->PlayerLevel : 1;
}

void setActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->setActive(on);
}

// Places a copy of a template at the local origin of a point.
GameObject* placeAt(GameObject* templ, Transform* point) {
    if (!templ || !point) return nullptr;
    GameObject* copy = GameObject::instantiate(*templ, point->gameObject());
    copy->transform()->setLocalPosition({0, 0, 0});
    return copy;
}

} // namespace

LevelBehaviour::LevelBehaviour() {
    // The round's time counts up from 0 (the base's count-down is not used).
    _levelTimer = 0;
    loadStartsTimer = false;
    loadShowsTimer = false;
}

// --- rules ----------------------------------------------------------------------------------

float LevelBehaviour::RampedSpeed(float speed, int32_t level, float acceleration, float maxSpeed, float dt) {
    // One step may carry the speed past top, and the next returns top itself: with top 2, a speed
    // of 1.99 gaining 0.05 gives 2.04, then 2. A speed above a new row's top drops to it at once.
    const DescentLevel& row = DescentLevels::At(level);
    const float top = row.topSpeedFactor * row.speedFactor * maxSpeed;
    if (speed < top) return speed + row.speedFactor * acceleration * dt;
    return top;
}

float LevelBehaviour::FrameSpeed(float platformSpeed, float cubeY, float cubeVelocityY, float frameY, float minY,
                                 float threshold) {
    // With frameY 0, minY -16 and threshold 4, a cube at -13 is 3 above the limit, so a fall of 6
    // per second lifts a platformSpeed of 2 to 6.
    if (cubeY - (frameY + minY) < threshold) return std::max(platformSpeed, -cubeVelocityY);
    return platformSpeed;
}

int32_t LevelBehaviour::ScoreAt(int32_t score, float cubeY, float maxY, float spacing) {
    if (spacing <= 0) return score;
    // With spacing 3 and maxY 8 the depth counts from cubeY 8.5; at cubeY -0.5 raw is 100 / 3 * 9
    // = 300 and the score becomes 293.
    const float raw = -100.0f / spacing * (cubeY - 0.5f - maxY);
    if (!(raw > static_cast<float>(score))) return score;
    // The score only grows: it trails the raw depth by 7 and never falls back.
    const double trailed = std::floor(static_cast<double>(raw) - kScoreTrail);
    const double capped = std::min(trailed, static_cast<double>(std::numeric_limits<int32_t>::max()));
    // Raw can lead the score by less than the trail: at score 293 a raw of 296 trails to 289, and
    // the max keeps 293.
    return std::max(score, static_cast<int32_t>(capped));
}

int32_t LevelBehaviour::LevelForScore(int32_t score) { return std::max(0, score) / 1000 + 1; }

// For frequency 20, v = 4 draws from 16..24 and v = 0 gives 20; v = -4 has first 24 and second 17,
// and draws from 18..24.
int32_t LevelBehaviour::PowerUpCount(int32_t frequency, int32_t v) {
    const int32_t first = frequency - v, second = frequency + v + 1;
    if (first < second) return Random::range(first, second);
    if (first == second) return first;
    // For a negative variation the bounds come reversed (the first is the larger); the draw
    // then takes second + 1 up to first, both included. The engine's integer range would
    // return its minimum for a reversed range, so the draw is made here.
    return Random::range(second + 1, first + 1);
}

// Undoes the scale of ScoreAt, but not its half unit or its trail: 300 with spacing 3 and maxY 8
// lies at 8 - 9 = -1.
float LevelBehaviour::RecordHeight(float maxY, float score, float spacing) {
    return maxY - score * spacing / 100.0f;
}

// --- score ----------------------------------------------------------------------------------

void LevelBehaviour::setScore(int32_t score) {
    _score = std::max(score, 0);
    if (_score != _shownScore) {
        _shownScore = _score;
        if (Text* t = _scoreText.get()) t->setText(Kit::KitFormat::compose("{0}", static_cast<int64_t>(_score)));
    }
    if (GameManager* m = GameManager::Instance.get()) m->setPlayerLevel(LevelForScore(_score));
}

// --- lifecycle ------------------------------------------------------------------------------

void LevelBehaviour::awake() {
    const int w = Screen::width(), h = Screen::height();
    const float aspect = h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 0.5625f;
    transform()->setLocalScale({2 * aspect, 1, 1});
    if (Transform* cam = _cameraTransform.get()) {
        const Transform* frame = _frameTransform.get();
        _cameraOffsetY = cam->position().y - (frame ? frame->position().y : 0.0f);
    }
}

void LevelBehaviour::Subscribe() {
    // _deathHandle holds one handler; adding a second without dropping the first would leave one
    // that can no longer be removed.
    Unsubscribe();
    if (IceCube* cube = _iceCube.get()) {
        Ref<LevelBehaviour> self(this);
        _deathHandle = cube->Death.add(this, [self] { self.with([](LevelBehaviour& l) { l.Finish(false); }); });
    }
}

void LevelBehaviour::Unsubscribe() {
    if (IceCube* cube = _iceCube.get(); cube && _deathHandle) cube->Death.remove(_deathHandle);
    _deathHandle = 0;
}

void LevelBehaviour::OnLoad() {
    setActive(_deathTrigger, false);
    if (Transform* f = _frameTransform.get()) f->setLocalPosition({0, 0, 0});
    if (Transform* b = _backgroundTransform.get()) b->setLocalPosition({0, 0, 0});
    ResetPowerUpCounter();
    if (IceCube* cube = _iceCube.get()) cube->Initialize();
    _platformCount = 0;
    // Sets the level too, so it has to precede the platforms, whose contents are drawn by level;
    // the power-up counter is reset earlier for the same reason.
    setScore(0);
    _platformSpeed = _platformCurrentSpeed = 0;
    setTimer(0);
    GenerateStartingPlatforms();
    PlaceRecordLines();
    // A load within the start delay would otherwise leave the earlier routine to start the frame
    // too soon.
    if (_startRoutine) stopRoutine(_startRoutine);
    _startRoutine = startRoutine(StartRoutine());
}

Routine LevelBehaviour::StartRoutine() {
    auto wait = seconds(kStartDelay);
    co_await wait;
    // Until here _ended keeps its value from the last round, so after a lost round update and the
    // end check stay idle during the delay.
    _ended = false;
    _finished = false;
    _moving = true;
    setActive(_deathTrigger, true);
    _timerRunning = true;
    _startRoutine = 0;
}

// Stops the frame and the time but does not end the game: fixedUpdate calls End once the cube has
// dropped below the view. Unsubscribing first keeps a further Death from finishing the round
// again.
void LevelBehaviour::Finish(bool /*success*/) {
    Unsubscribe();
    _timerRunning = false;
    _finished = true;
    _moving = false;
    if (GameManager* m = GameManager::Instance.get()) m->Finish();
}

float LevelBehaviour::FrameY() const {
    const Transform* f = _frameTransform.get();
    return f ? f->position().y : 0.0f;
}

void LevelBehaviour::update() {
    if (_ended) return;
    const float dt = Time::deltaTime;
    if (_timerRunning) setTimer(Timer() + dt);
    Transform* background = _backgroundTransform.get();
    if (!background) return;
    const IceCube* cube = _iceCube.get();
    const float target = (cube ? cube->HInput() : 0.0f) * _backgroundShiftAmount;
    const Vec3 local = background->localPosition();
    // With rate 0.1 and target 0.2, step at x = 0 is 0.02, a drift of 0.02 units per second. Once
    // about 0.1 is left, step is down to 0.01 and the background is set onto the target.
    const float step = std::clamp(_backgroundShiftRate * (target - local.x), -_backgroundShiftRate, _backgroundShiftRate);
    if (std::fabs(step) > 0.01f) background->setLocalPosition({local.x + step * dt, local.y, local.z});
    else background->setLocalPosition({target, 0, 0});
}

void LevelBehaviour::fixedUpdate() {
    IceCube* cube = _iceCube.get();
    Transform* frame = _frameTransform.get();
    if (!cube || !frame) return;
    const float dt = Time::fixedDeltaTime;
    const float cubeY = cube->VerticalPosition();
    // Checked before _moving, because a death has already stopped the frame and the cube still has
    // to fall out of view for End to be called.
    if (!_ended && cubeY - FrameY() < _minY) {
        _ended = true;
        // A cube that leaves the view alive (it never died) still has its try recorded.
        if (!_finished) Finish(false);
        if (GameManager* m = GameManager::Instance.get()) m->End(false);
        return;
    }
    if (!_moving) return;

    _platformSpeed = RampedSpeed(_platformSpeed, playerLevel(), _platformAcceleration, _platformMaxSpeed, dt);
    // Kept apart from _platformSpeed, so that following a falling cube does not raise the speed
    // the next step's ramp builds on.
    _platformCurrentSpeed =
        FrameSpeed(_platformSpeed, cubeY, cube->VerticalVelocity(), FrameY(), _minY, _platformAccelerationTreshold);
    Vec3 p = frame->localPosition();
    p.y -= _platformCurrentSpeed * dt;
    frame->setLocalPosition(p);

    // Platforms above the frame's top are gone.
    for (auto it = _platforms.begin(); it != _platforms.end();) {
        Platform* platform = it->get();
        if (!platform) {
            it = _platforms.erase(it);
            continue;
        }
        if (frame->inverseTransformPoint(platform->transform()->position()).y > _maxY) {
            GameObject::destroy(platform->gameObject());
            it = _platforms.erase(it);
            continue;
        }
        ++it;
    }

    if (!_finished) setScore(ScoreAt(_score, cubeY, _maxY, _platformsRelativeOffset));

    const float lowerLimit = FrameY() + _minY;
    const Platform* last = _platforms.empty() ? nullptr : _platforms.back().get();
    const float lastY = last ? last->transform()->position().y : lowerLimit + _platformsRelativeOffset;
    // With spacing 3 and the limit at -16, a last platform at -13.5 is only 2.5 above it and
    // nothing is added; once the limit is at -16.5 the gap is 3 and one goes there.
    if (lastY - lowerLimit >= _platformsRelativeOffset) AddPlatform(lastY - _platformsRelativeOffset);
}

void LevelBehaviour::lateUpdate() {
    if (Transform* cam = _cameraTransform.get()) {
        Vec3 p = cam->position();
        p.y = FrameY() + _cameraOffsetY;
        cam->setPosition(p);
    }
}

// --- platforms ------------------------------------------------------------------------------

void LevelBehaviour::DestroyPlatforms() {
    for (const Ref<Platform>& r : _platforms)
        if (Platform* p = r.get()) GameObject::destroy(p->gameObject());
    _platforms.clear();
}

void LevelBehaviour::Reshuffle() {
    const PrefabData* data = GameManager::PrefabData();
    _shuffled = data ? PrefabData::Shuffle(data->PlatformPrefabs) : std::vector<Ref<GameObject>>{};
    _prefabIndex = 0;
}

GameObject* LevelBehaviour::NextTemplate() {
    if (_shuffled.empty()) return nullptr;
    GameObject* templ = _shuffled[static_cast<size_t>(_prefabIndex)].get();
    if (++_prefabIndex >= static_cast<int>(_shuffled.size())) Reshuffle();
    return templ;
}

void LevelBehaviour::GenerateStartingPlatforms() {
    DestroyPlatforms();
    Reshuffle();
    // A spacing of 0 or less would keep the loop below from ever getting past _minY.
    if (_shuffled.empty() || _platformsRelativeOffset <= 0) {
        Log::error("Dudoder_Ader: no platform templates to place");
        return;
    }
    // From 4.5 in steps of 3 down to -16 this gives seven platforms, the last at -13.5. With five
    // templates the first and the sixth are bare.
    for (float height = _firstPlatformOffset; height >= _minY; height -= _platformsRelativeOffset) {
        const bool bare = _prefabIndex == 0;
        GameObject* templ = _shuffled[static_cast<size_t>(_prefabIndex)].get();
        const PlatformContents contents = bare ? PlatformContents{} : RandomContents();
        PlacePlatform(templ, height, contents);
        if (++_prefabIndex >= static_cast<int>(_shuffled.size())) Reshuffle();
    }
}

Platform* LevelBehaviour::AddPlatform(float height) {
    const int32_t level = playerLevel();
    const PrefabData* data = GameManager::PrefabData();
    // The chance is drawn only from level 4 on, a score of 3000. A moving platform uses up no
    // template and leaves the speed bolt's counter alone.
    if (level >= 4 && Random::value() < DescentLevels::At(level).movingPlatformChance) {
        GameObject* templ = data ? data->MovingPlatformPrefab.get() : nullptr;
        PlatformContents snow;
        snow.collectible = true;
        return PlacePlatform(templ, height, snow);
    }
    if (_shuffled.empty()) return nullptr;
    GameObject* templ = _shuffled[static_cast<size_t>(_prefabIndex)].get();
    const PlatformContents contents = RandomContents();
    Platform* placed = PlacePlatform(templ, height, contents);
    if (++_prefabIndex >= static_cast<int>(_shuffled.size())) Reshuffle();
    return placed;
}

PlatformContents LevelBehaviour::RandomContents() {
    const DescentLevel& row = DescentLevels::At(playerLevel());
    const float r1 = Random::value();
    bool speedDue = false;
    // A counter of 2 goes to 1, 0 and -1, so the third call is the due one. Bare and moving
    // platforms don't count, as they skip this method.
    if (--_powerUpCounter < 0) {
        ResetPowerUpCounter();
        speedDue = true;
    }
    const float r2 = Random::value();
    const float r3 = Random::value();
    PlatformContents c;
    c.obstacle = r1 < row.obstacleChance;
    // A due speed bolt that does not come is lost.
    c.collectible = r2 < kPickUpChance;
    c.powerUp = c.collectible && speedDue;
    c.movingObstacle = r3 < row.movingObstacleChance;
    return c;
}

void LevelBehaviour::ResetPowerUpCounter() {
    // Chance enters twice, first in v and then in the count around it: with 20 and 4 the result
    // lies in 16..24, and 16 itself needs v = 4.
    const int32_t v = Random::range(-powerUpVariation, powerUpVariation + 1);
    _powerUpCounter = PowerUpCount(powerUpFrequency, v);
}

Platform* LevelBehaviour::PlacePlatform(GameObject* templ, float height, const PlatformContents& contents) {
    Transform* parent = _platformsParent.get();
    if (!templ || !parent) {
        Log::error("Dudoder_Ader: a platform without a template or parent is left out");
        return nullptr;
    }
    GameObject* go = GameObject::instantiate(*templ, {0, height, 0}, Quat::identity(), parent->gameObject());
    Platform* platform = go->getComponent<Platform>();
    if (!platform) {
        Log::error("Dudoder_Ader: a platform template has no Platform");
        GameObject::destroy(go);
        return nullptr;
    }
    const PrefabData* data = GameManager::PrefabData();
    std::vector<Transform*> free;
    for (const Ref<Transform>& s : platform->Slots())
        if (Transform* t = s.get()) free.push_back(t);
    // Removes each slot it hands out, so obstacle and pick-up never share one. The obstacle goes
    // first: on a platform with a single slot it takes that, and the pick-up is left out.
    auto takeSlot = [&free]() -> Transform* {
        if (free.empty()) return nullptr;
        const auto i = static_cast<size_t>(Random::range(0, static_cast<int>(free.size())));
        Transform* slot = free[i];
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(i));
        return slot;
    };
    if (data && contents.obstacle)
        if (Transform* slot = takeSlot()) placeAt(data->GetObstacle(), slot);
    if (data && contents.collectible)
        if (Transform* slot = takeSlot()) placeAt(data->GetCollectible(contents.powerUp), slot);
    if (data && contents.movingObstacle) placeAt(data->GetMovingObstacle(), platform->Gap());
    // Appended at the back, where fixedUpdate looks for the lowest platform, so callers must place
    // from top to bottom.
    _platforms.emplace_back(platform);
    ++_platformCount;
    return platform;
}

// --- record lines ---------------------------------------------------------------------------

void LevelBehaviour::PlaceRecordLine(const Ref<GameObject>& line, float score, bool shown) {
    GameObject* g = line.get();
    if (!g) return;
    Vec3 p = g->transform()->position();
    p.y = RecordHeight(_maxY, score, _platformsRelativeOffset);
    g->transform()->setPosition(p);
    g->setActive(shown);
}

// Lines are moved even when they stay hidden. A high or last score of 0 is not shown, and the
// average needs two tries.
void LevelBehaviour::PlaceRecordLines() {
    const GameManager* m = GameManager::Instance.get();
    if (!m) return;
    const int32_t tries = m->RecordCount();
    const int32_t high = m->HighScore(), last = m->LastScore();
    PlaceRecordLine(_recordLine, static_cast<float>(high), tries >= 1 && high > 0);
    PlaceRecordLine(_lastScoreLine, static_cast<float>(last), tries >= 1 && last > 0);
    PlaceRecordLine(_averageLine, m->AverageScore(), tries >= 2);
}

} // namespace Quorvel_DudoderAder
