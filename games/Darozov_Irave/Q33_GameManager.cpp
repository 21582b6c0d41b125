/*
 * Runs the play as a chain of routines. CustomStart begins flightIntro, the countdown and launch,
 * which ends in StartTheGame; that copies the level's record into the wave fields and starts
 * meteorRoutine, which spawns the meteors. NextWave raises the level and goes back to
 * StartTheGame, while update runs the play clock. GameOverScoreModel closes the play, and
 * _isGameOverRunning then bars further waves. Scene references are looked up again after a wait,
 * because the objects may have gone in the meantime.
 */
#include "games/Darozov_Irave/Q33_GameManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/Darozov_Irave/Q33_Meteor.h"
#include "games/Darozov_Irave/Q33_PlayerController.h"
#include "games/Darozov_Irave/Q33_SpecialItem.h"
#include "games/Darozov_Irave/Q33_UIManager.h"
#include "games/common/AppSound.h"

using namespace engine;
using Q33::eQ33FxSoundStates;

namespace Q33_Scripts {

Q33_GameManager::Q33_GameManager()
    : ControllerGameManager({.gameId = kGameId,
                             .minLevel = 1,
                             .maxLevel = kMaxLevel,
                             .levelChangeLog = games::controller::LevelChangeLog::None}) {
    _maxLevel = kMaxLevel;
    // Eleven entries for ten levels: the leading 0 puts level n's score at index n, 125 at 1 and
    // 1000 at 10.
    levelScores = {0, 125, 180, 245, 320, 405, 500, 605, 720, 845, 1000};
    statDescriptions = {
        {"0-numberOfPassedMeteorsTotal", "Number of successfully passed meteors "},
        {"1-numberOfCrashesTotal", "Number of crashes "},
        {"2-numberOfCollectiblesTotal", "Number of collected items "},
        {"3-cleanStreakTimeTotal", "Longest fly time without a crash "},
    };
}

void Q33_GameManager::awake() { initBaseOperations(kGameId); }

void Q33_GameManager::start() {
    // The saved level comes from outside: it is brought into 1..10 before a table is read.
    takeSavedLevel();
    OnLevelChange.add(this, [this](eGameLevelChangeStatus s) { ChangeLevelByAction(s); });
    if (Camera* cam = _camera.get()) {
        _minBounds = cam->viewportToWorldPoint({0.1f, transform()->position().y, 2});
        _maxBounds = cam->viewportToWorldPoint({0.9f, 1, 2});
    }
    CreateLevels();
}

void Q33_GameManager::CreateLevels() {
    levels.clear();
    // The empty entry takes index 0, so that level n is found at n.
    levels.addEmptyEntry();
    float speed = -1.5f, spawn = 2.5f, fade = 1.5f, background = -0.5f;
    int32_t items = 2;
    for (int32_t n = 1; n <= kMaxLevel; ++n) {
        levels.add(Q33_Level(n, n + 4, speed, spawn, fade, items, background));
        // The changes made here are for level m, the next one. The first matching test wins: 4 and
        // 10 are even, so speed changes at 7 alone and items at 5 alone. Level 3 keeps level 2's
        // values for all of these, and level 10 ends with speed -1.8, spawn 1.5, fade 1 and 3
        // items.
        const int32_t m = n + 1;
        if (m % 2 == 0) {
            spawn -= 0.2f;
            fade -= 0.1f;
        } else if (m % 3 == 1) {
            speed -= 0.3f;
            background -= 0.5f;
        } else if (m % 5 == 0) {
            items += 1;
        }
    }
}

void Q33_GameManager::CustomStart() {
    ControllerGameManager::CustomStart();
    startRoutine(flightIntro());
}

Routine Q33_GameManager::flightIntro() {
    Q33_UIManager* ui = _uiManager.get();
    if (ui) ui->showGetReady(true);
    auto first = seconds(1);
    co_await first;
    // Counts 3, 2, 1, 0 a second apart; at 0 the panel is switched off at once and no wait
    // follows.
    for (int i = 3; i >= 0; --i) {
        PlayFxBySoundState(eQ33FxSoundStates::FLIGHT, 0.5f);
        if (Q33_UIManager* u = _uiManager.get()) u->setGetReadyText(std::to_string(i));
        // Read anew at each step, so smoke and fire appear where the launch point is at that
        // moment.
        const Vec3 ship = _playerController ? _playerController->launchPoint() : Vec3{};
        switch (i) {
        case 3:
            PlayFxBySoundState(eQ33FxSoundStates::THREE);
            _smoke = makeEffect(smokeTemplate, ship);
            break;
        case 2:
            PlayFxBySoundState(eQ33FxSoundStates::TWO);
            _fireBlue = makeEffect(fireBlueTemplate, ship);
            _fire = makeEffect(fireTemplate, ship);
            break;
        case 1: PlayFxBySoundState(eQ33FxSoundStates::ONE); break;
        default:
            PlayFxBySoundState(eQ33FxSoundStates::LETS_MOVE);
            if (Q33_UIManager* u = _uiManager.get()) u->showGetReady(false);
            break;
        }
        if (i > 0) {
            auto step = seconds(1);
            co_await step;
        }
    }
    if (Animation* flight = _rocketFlight.get()) flight->play();
    if (Q33_PlayerController* ship = _playerController.get()) ship->engineOn(true);
    if (games::appSoundOn()) {
        if (AudioSource* a = _backgroundAudio.get()) a->play();
        if (AudioSource* a = _background2Audio.get()) a->play();
    }
    auto launch = seconds(3.2);
    co_await launch;
    PlayFxBySoundState(eQ33FxSoundStates::FLIGHT, 0.5f);
    PlayFxBySoundState(eQ33FxSoundStates::VORTEX);
    _vortex = makeEffect(vortexTemplate, {});
    _starFog = makeEffect(starFogTemplate, {});
    StartTheGame();
}

GameObject* Q33_GameManager::makeEffect(const Maker& make, Vec3 at) {
    if (!make) return nullptr;
    GameObject* go = make(_container.get());
    if (go) go->transform()->setPosition(at);
    return go;
}

void Q33_GameManager::StartTheGame() {
    const Q33_Level& r = currentLevel();
    // Copies are taken because _specialItemCount is counted down during the wave. _time is not
    // refilled here, so the 60 s run on across waves.
    _meteorCount = r.MeteorCount;
    _meteorSpawnTime = r.MeteorSpawnTime;
    _specialItemCount = r.SpecialItemCount;
    _dynamicObjectSpeed = r.DynamicObjectSpeed;
    if (Q33_PlayerController* ship = _playerController.get()) {
        ship->_life = kLives;
        ship->showFaultSmoke(false);
    }
    OnObjectSpeedChange.raise(_dynamicObjectSpeed);
    if (Q33_PlayerController* ship = _playerController.get()) ship->StartIdleAnimation();
    // Stops a spawner that is still running, so that two waves never spawn side by side.
    if (meteorRoutineRunning_) stopRoutine(meteorRoutine_);
    meteorRoutineRunning_ = true;
    meteorRoutine_ = startRoutine(meteorRoutine());
}

bool Q33_GameManager::itemDrawPlaces(int draw, int itemsLeft) {
    // Two or more left: draws 0 to 29, so 30 in 100. The last one: 0 to 9, so 10 in 100.
    if (itemsLeft >= 2) return draw < 30;
    if (itemsLeft == 1) return draw <= 9;
    return false;
}

Routine Q33_GameManager::meteorRoutine() {
    auto ready = seconds(1.5);
    co_await ready;
    // READY comes 2.5 s before the first meteor and lets the background's timers run from then on.
    _eStatue = Q33::eDynamicObjectsStatue::READY;
    auto prepare = seconds(2.5);
    co_await prepare;
    if (Q33_UIManager* ui = _uiManager.get()) {
        ui->showButtons(true);
        ui->showNextWave(false);
    }
    // The clock starts with the spawning, so the 4 s of preparation cost no play time.
    _isTimerOn = true;
    for (int i = 0; i < _meteorCount; ++i) {
        spawnMeteor(i);
        auto gap = seconds(_meteorSpawnTime);
        co_await gap;
    }
    meteorRoutineRunning_ = false;
}

void Q33_GameManager::spawnMeteor(int i) {
    if (refMeteors.empty()) return;
    float x = Random::range(kSpawnMinX, kSpawnMaxX);
    if (followsShip(i))
        if (Q33_PlayerController* ship = _playerController.get()) x = ship->transform()->position().x;
    const float y = Random::range(kSpawnMinY, kSpawnMaxY);
    const int pick = Random::range(0, static_cast<int>(std::min<size_t>(refMeteors.size(), 3)));
    Q33_Meteor* m = refMeteors[static_cast<size_t>(pick)](_meteorParent.get());
    if (!m) return;
    m->transform()->setPosition({x, y, kSpawnZ});
    m->_gameManager = this;
    m->serial = ++meteorSerial;
    instantiatedMeteors.emplace_back(m);
    // i counts from 0, so items come from the sixth meteor on: level 1 with its five meteors has
    // none. The new meteor is in the list already, so the size test asks for one more beside it.
    if (i >= 5 && instantiatedMeteors.size() >= 2 && _specialItemCount > 0) {
        const int draw = Random::range(0, 100);
        if (itemDrawPlaces(draw, _specialItemCount)) {
            spawnSpecialItem();
            _specialItemCount -= 1;
        }
    }
}

void Q33_GameManager::spawnSpecialItem() {
    if (specialItems.empty()) return;
    const auto& make = specialItems[static_cast<size_t>(Random::range(0, static_cast<int>(specialItems.size())))];
    const float x = Random::range(kSpawnMinX, kSpawnMaxX), y = Random::range(kSpawnMinY, kSpawnMaxY);
    Q33_SpecialItem* item = make(_container.get());
    if (!item) return;
    item->transform()->setPosition({x, y, kSpawnZ});
    item->_gameManager = this;
}

void Q33_GameManager::NextWave() {
    // Once the end has begun no wave follows (a meteor leaving after the ship's loss).
    if (_isGameOverRunning) return;
    _isTimerOn = false;
    instantiatedMeteors.clear();
    // The level has to change before StartTheGame, which reads the record of _level.
    OnLevelChange.raise(eGameLevelChangeStatus::LEVELUP);
    if (Q33_UIManager* ui = _uiManager.get()) ui->showNextWave(true);
    StartTheGame();
}

// Looks only at meteors already listed, not at those still to spawn; an empty list counts as true.
bool Q33_GameManager::IsLastMeteorDestroyed() const {
    return std::none_of(instantiatedMeteors.begin(), instantiatedMeteors.end(), [](const Ref<Q33_Meteor>& m) { return bool(m); });
}

// The pointer is compared and never followed, so it may belong to a dead meteor. Entries whose
// meteor is gone are dropped along with it.
void Q33_GameManager::forgetMeteor(const Q33_Meteor* meteor) {
    instantiatedMeteors.erase(std::remove_if(instantiatedMeteors.begin(), instantiatedMeteors.end(),
                                             [meteor](const Ref<Q33_Meteor>& r) { return !r || r.get() == meteor; }),
                              instantiatedMeteors.end());
}

void Q33_GameManager::update() {
    if (!_isTimerOn) return;
    _time -= Time::deltaTime;
    currentCleanStreakTime += Time::deltaTime;
    if (_time <= 0) {
        _time = 0;
        _isTimerOn = false;
        PlayFxBySoundState(eQ33FxSoundStates::GOOD_SCORE);
        if (!_isGameOverRunning) GameOverScoreModel(0);
    }
}

void Q33_GameManager::GameOverScoreModel(float delay) {
    // Set before the routine starts, so that NextWave does nothing during the delay.
    _isGameOverRunning = true;
    startRoutine(endRoutine(delay));
}

Routine Q33_GameManager::endRoutine(float delay) {
    if (delay > 0) {
        auto wait = seconds(delay);
        co_await wait;
    }
    // _level is read after the wait, so a level change during it still counts.
    endPlay({.level = _level, .score = levelScoreAt(_level)});
}

std::string Q33_GameManager::sceneText(Q33::eQ33LocalizationDefKey key) const {
    const auto i = static_cast<size_t>(key);
    return i < Q33Constants.LocalizationKeys.size() ? getLocalizedString(Q33Constants.LocalizationKeys[i]) : std::string{};
}

IQRealtimeDB::StatData Q33_GameManager::statValues() const {
    // The names are those of statDescriptions without the number and dash; the streak's seconds
    // are cut to whole ones, 59.9 to 59.
    return {
        {"numberOfPassedMeteorsTotal", numberOfPassedMeteorsTotal},
        {"numberOfCrashesTotal", numberOfCrashesTotal},
        {"numberOfCollectiblesTotal", numberOfCollectiblesTotal},
        {"cleanStreakTimeTotal", static_cast<int32_t>(cleanStreakTimeTotal)},
    };
}

} // namespace Q33_Scripts
