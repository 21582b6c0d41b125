/*
 * Runs the harbour of a play. CustomStart lays out docks and berths and only then lets update
 * work, which each frame fills free berths with ships, drops finished ones, starts decoy timers
 * and advances the clock. A tap on a ship stores its need in correctAnswer, and a later service
 * press is compared with it. Ships report back through manuallyAddDestination, which frees a berth
 * and delays the next spawn, and controlLevel, which moves the level. A berth is passed around as
 * its position, so the same Vec3 value links the free list, the ship and its crane.
 */
#include "games/Rurudi_Zurezudazo_Q1/Q1_PathController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_Button.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_DummyMover.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_MixButton.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_Mover.h"
#include "games/common/scene/TimerTexts.h"

using namespace engine;

namespace {

// Entry `level` of a level table; a level outside it reads the nearest entry (logged).
template <class T>
T tableAt(const std::vector<T>& table, int32_t level, const char* name) {
    // An empty table yields 0. For ships per evaluation that means the level never moves, because
    // the count of answered ships is at least 1 when it is compared.
    if (table.empty()) {
        Log::warning(std::string("Q1: the table ") + name + " is empty");
        return T{};
    }
    // The size is cast to a signed type so that a negative level compares correctly. With the 11
    // default entries last is 10, so level 12 reads entry 10 and level -1 reads entry 0.
    const auto last = static_cast<int32_t>(table.size()) - 1;
    if (level < 0 || level > last) {
        Log::warning(Log::format("Q1: level {0} is outside the table {1}; the nearest entry is used", {std::to_string(level), name}));
        level = std::clamp(level, 0, last);
    }
    return table[static_cast<size_t>(level)];
}

// Removes the first entry equal to p; false when there is none.
bool removePoint(std::vector<Vec3>& list, Vec3 p) {
    // Berths are matched by position, so callers must pass the value that came from the list, not
    // a recomputed one.
    auto it = std::find(list.begin(), list.end(), p);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// The list must not be empty, and the range must leave out its upper bound, since the size itself
// is no valid index. The result refers into the list, so copy it if the list may change.
template <class T>
const T& pick(const std::vector<T>& list) {
    return list[static_cast<size_t>(Random::range(0, static_cast<int>(list.size())))];
}

} // namespace

Q1_PathController::Q1_PathController()
    : ControllerGameManager({.gameId = kGameId, .maxLevel = kMaxLevel, .levelChangeLog = games::controller::LevelChangeLog::None}) {
    // Indexed by level like the other level tables, so it needs kMaxLevel + 1 entries: level 3 is
    // worth 250.
    levelScores = {0, 150, 200, 250, 360, 420, 520, 585, 730, 850, 1000};
    statDescriptions = {
        {"0-numberOfSuccessfulShipsTotal", "Number of successful ships "},
        {"1-numberOfFailedShipsTotal", "Number of failed ships  "},
        {"2-numberOfHalfFailedShipsTotal", "Number of ships failed to leave on time "},
        {"3-numberOfTimedOutShips", "Number of ships timed out "},
    };
}

IQRealtimeDB::StatData Q1_PathController::statValues() const {
    return {
        {"numberOfSuccessfulShipsTotal", numberOfSuccessfulShipsTotal},
        {"numberOfFailedShipsTotal", numberOfFailedShipsTotal},
        {"numberOfHalfFailedShipsTotal", numberOfHalfFailedShipsTotal},
        {"numberOfTimedOutShips", numberOfTimedOutShips},
    };
}

int32_t Q1_PathController::shipsPerEvaluation(int32_t atLevel) const { return tableAt(levels, atLevel, "levels"); }
float Q1_PathController::departureTime(int32_t atLevel) const {
    return tableAt(levelDepartureTimers, atLevel, "levelDepartureTimers");
}
float Q1_PathController::taskTime(int32_t atLevel) const { return tableAt(levelTimeLeftCounter, atLevel, "levelTimeLeftCounter"); }

int32_t Q1_PathController::mixedColor(int32_t a, int32_t b) {
    // Sorting the pair makes the order of picking irrelevant: yellow (1) then red (0) becomes lo
    // 0, hi 1 and gives orange.
    const int32_t lo = std::min(a, b), hi = std::max(a, b);
    if (lo == kRed && hi == kYellow) return kOrange;
    if (lo == kRed && hi == kBlue) return kPurple;
    if (lo == kYellow && hi == kBlue) return kGreen;
    return -1;
}

// With 2 of 4 ships sent off, 10 >= 12 fails; with 3 of 4, 15 >= 12 holds. No ships at all would
// count as a raise, 0 >= 0.
bool Q1_PathController::raisesLevel(int32_t successes, int32_t failures) {
    // successes / (successes + failures) >= 0.6, without a floating-point slip at exactly 60 %.
    return static_cast<int64_t>(successes) * 5 >= (static_cast<int64_t>(successes) + failures) * 3;
}

// Returns a separate list, so a caller may loop over it even if Movers changes meanwhile. The
// pointers are for use at once, not for keeping.
std::vector<Q1_Mover*> Q1_PathController::liveMovers() const {
    std::vector<Q1_Mover*> out;
    for (const auto& r : Movers)
        if (Q1_Mover* m = r.get(); m && !m->isDone) out.push_back(m);
    return out;
}

// --- Start ---------------------------------------------------------------------------------

void Q1_PathController::awake() {
    initBaseOperations(kGameId);
    takeSavedLevel();
    if (Canvas* c = canvas.get()) c->gameObject()->setActive(false);
}

void Q1_PathController::CustomStart() {
    ControllerGameManager::CustomStart();
    SetInGameTopbarTimerStatus(false);
    // StartGame must come before the flag below: update spawns as soon as the flag is set and
    // needs the berth lists filled.
    StartGame();
    countDownCompleted = true;
    if (Canvas* c = canvas.get()) c->gameObject()->setActive(true);
}

void Q1_PathController::StartGame() {
    showButtonSet(colorButtonsVisible);

    if (Transform* w = water.get(); w && !waterSteps.empty()) {
        Sequence s = Tweens::sequence(w);
        for (float x : waterSteps) s.append(tweenLocalMoveX(w, x, 1).setEase(Ease::Linear));
        s.setLoops(-1, LoopType::Restart);
    }

    // The docks stand at set points across the screen; the berths lie beside them.
    Camera* c = cam.get();
    // The order here fixes the berth order, and so which crane serves which berth. Only x follows
    // the camera, to keep the docks at the same share of the screen width; without a camera they
    // stay put.
    const std::array<Transform*, 3> docks{dest0.get(), dest1.get(), dest2.get()};
    const std::array<float, 3> viewportX{0.8f, 0.2f, 0.6f};
    for (size_t i = 0; i < docks.size(); ++i) {
        if (!docks[i] || !c) continue;
        const Vec3 p = docks[i]->position();
        docks[i]->setPosition({c->viewportToWorldPoint({viewportX[i], 0, 10}).x, p.y, p.z});
    }
    DestionationsList.clear();
    RotatedDestionations.clear();
    if (docks[0] && docks[1] && docks[2]) {
        const Vec3 d0 = docks[0]->position(), d1 = docks[1]->position(), d2 = docks[2]->position();
        // Read after the docks have moved. The berths lie 2 units left of dock 0, right of dock 1
        // and below dock 2, so a dock 0 at x 6 gives a berth at x 4. Ships turn only in the first
        // two.
        DestionationsList = {{d0.x - 2, d0.y, 0}, {d1.x + 2, d1.y, 0}, {d2.x, d2.y - 2, 0}};
        RotatedDestionations = {DestionationsList[0], DestionationsList[1]};
    } else {
        Log::warning("Q1: the harbour has no docks; no ship will come");
    }
    AvaibleDestionationsList = DestionationsList;
}

// --- Each frame ----------------------------------------------------------------------------

void Q1_PathController::update() {
    if (!countDownCompleted) return;
    cooldownTimer -= Time::deltaTime;
    // Once set, readyToSpawn stays true until a ship gives its berth back, so in between a wanted
    // ship can come in any frame.
    if (cooldownTimer < 0) {
        readyToSpawn = true;
        cooldownTimer = spawnCooldownAmount;
    }
    spawnMovers();
    // Runs after spawning, so a ship that is done still holds its place in the count for this
    // frame's spawn decision.
    countOutFinishedMovers();
    startDummyTimers();
    if (!gameOverTriggered) updatePlayTimer();
}

void Q1_PathController::spawnMovers() {
    // Fills every free berth in one frame. With the defaults three ships come at once; then the
    // minimum of 3 is met and no berth is free, so the loop ends.
    while (readyToSpawn) {
        // A berth that a ship is still sailing into is not free.
        for (const auto& r : Movers) {
            const Q1_Mover* m = r.get();
            // spawnMover has already taken the berth out, so this finds something only if the
            // berth was put back while its ship is under way.
            if (m && !m->arrived && !m->taskCompleted && !m->taskFailed && !m->taskHalfFailed && !m->Departed)
                removePoint(AvaibleDestionationsList, m->dest);
        }
        // Below the minimum a ship is wanted even with no berth free, so that the shortage is
        // logged. From the minimum up, a full harbour is normal and passes silently.
        const bool wanted = currentNumberOfMovers < minNumberOfMovers ||
                            (currentNumberOfMovers < maxNumberOfMovers && !AvaibleDestionationsList.empty());
        if (!wanted) return;
        if (AvaibleDestionationsList.empty() || StartingPositionsList.empty() || EndingPositionsList.empty() || !moverTemplate) {
            Log::warning("Q1: a ship is wanted but no berth is free; none comes");
            return;
        }
        spawnMover();
    }
}

// Relies on spawnMovers having checked that the template is set and the position lists are not
// empty.
void Q1_PathController::spawnMover() {
    const Vec3 start = pick(StartingPositionsList);
    const auto berthIndex = static_cast<size_t>(Random::range(0, static_cast<int>(AvaibleDestionationsList.size())));
    const Vec3 berth = AvaibleDestionationsList[berthIndex];
    AvaibleDestionationsList.erase(AvaibleDestionationsList.begin() + static_cast<long>(berthIndex));
    const Vec3 end = pick(EndingPositionsList);

    Q1_Mover* m = moverTemplate(parent.get());
    if (!m) return;
    m->pathController = this;
    m->spawnPoint = start;
    m->dest = berth;
    m->ending = end;
    m->transform()->setPosition(start);
    const auto dock = std::find(DestionationsList.begin(), DestionationsList.end(), berth);
    // The berth's place in the full list is its crane's index. A berth that is not found gives the
    // list size, which with three cranes selects none.
    const auto craneIndex = static_cast<size_t>(dock - DestionationsList.begin());
    if (craneIndex < cranes.size()) m->assignedCrane = cranes[craneIndex];
    if (SpriteRenderer* ship = m->shipRenderer.get(); ship && !m->moverSprites.empty()) ship->sprite = pick(m->moverSprites);
    // Both times are fixed at spawn, so a level change affects only ships that come later.
    m->departureCounter = departureTime(level);
    m->timeLeftCounter = taskTime(level);
    m->shouldRotate = std::find(RotatedDestionations.begin(), RotatedDestionations.end(), berth) != RotatedDestionations.end();
    if (trailTemplate)
        if (TrailRenderer* t = trailTemplate(parent.get())) m->trail = t;
    Movers.emplace_back(m);
    ++currentNumberOfMovers;
}

void Q1_PathController::countOutFinishedMovers() {
    for (auto it = Movers.begin(); it != Movers.end();) {
        const Q1_Mover* m = it->get();
        // A ship that no longer exists is counted out as well, which keeps the counter equal to
        // the size of Movers.
        if (!m || m->isDone) {
            --currentNumberOfMovers;
            it = Movers.erase(it);
        } else {
            ++it;
        }
    }
}

void Q1_PathController::startDummyTimers() {
    while (currentNumberOfDummyMovers < maxNumberOfDummies) {
        // Counted when the timer starts, not when the decoy appears; otherwise every frame of the
        // wait would start another timer.
        ++currentNumberOfDummyMovers;
        startDummyTimer();
    }
}

void Q1_PathController::startDummyTimer() {
    invoke(spawnTimerForDummies, [this] {
        // The timers start together and end together. The first one spawns, the others find 0 s
        // since the last decoy and wait another 8 s, so decoys come one by one.
        if (Time::time - lastDummySpawn < minSecondsBetweenDummies) startDummyTimer();
        else spawnDummy();
    });
}

void Q1_PathController::spawnDummy() {
    if (!dummyTemplate || dummyPaths.empty()) return;
    Q1_DummyMover* d = dummyTemplate(parent.get());
    if (!d) return;
    d->pc = this;
    d->setPath(pick(dummyPaths));
    d->setSprite();
    if (trailTemplate)
        if (TrailRenderer* t = trailTemplate(parent.get())) d->trail = t;
    lastDummySpawn = Time::time;
}

void Q1_PathController::updatePlayTimer() {
    time += Time::deltaTime;
    const auto whole = static_cast<int32_t>(time);
    // The text is rewritten only when the whole second changes. shownSecond_ starts at -1, so 0 is
    // shown on the first frame.
    if (whole != shownSecond_) {
        shownSecond_ = whole;
        const std::string text = games::scene::wholeSecondsText(time);
        SetTimerText(text);
        if (Text* t = timeText.get()) t->setText(text);
    }
    if (time > gameTime) {
        // Set before the end runs, so that update does not count on and end the play twice.
        gameOverTriggered = true;
        endOfPlay();
    }
}

void Q1_PathController::endOfPlay() { endPlayAtLevel(nullptr); }

// --- Ships, buttons and answers ------------------------------------------------------------

void Q1_PathController::moverClicked(Q1_Mover* selectedMover) {
    if (!selectedMover) return;
    selectedMover->selectMover();
    currentlySelectedMover = selectedMover;
    correctAnswer = selectedMover->selectedAnswer;
    for (Q1_Mover* m : liveMovers())
        if (m != selectedMover) m->deselectMover();
}

void Q1_PathController::manuallyAddDestination(Vec3 dest) {
    AvaibleDestionationsList.push_back(dest);
    // Holds back the next ship for the full cooldown. A berth back at 10 s allows one just after
    // 12 s; a second berth back at 11 s moves that to 13 s.
    readyToSpawn = false;
    cooldownTimer = spawnCooldownAmount;
}

void Q1_PathController::controlLevel() {
    // The success and failure counters must already include this ship, because they may be
    // evaluated and cleared in this call. At level 1, 2 of 3 ships raise the level (10 >= 9), 1 of
    // 3 lowers it.
    ++answeredTasks;
    if (answeredTasks != shipsPerEvaluation(level)) return;
    stepLevel(raisesLevel(numberOfSuccessfulTasks, numberOfFailedTasks) ? eGameLevelChangeStatus::LEVELUP
                                                                         : eGameLevelChangeStatus::LEVELDOWN);
    answeredTasks = 0;
    numberOfSuccessfulTasks = 0;
    numberOfFailedTasks = 0;
}

void Q1_PathController::setButtonID(int32_t button_ID) {
    selectedButtonID = button_ID;
    const bool control = button_ID == kMix || button_ID == kSwitch;
    if (colorMixingActive) {
        Q1_MixButton* mix = mixButton.get();
        if (mix) mix->setBaseColor(Q1_MixButton::kMixingColor);
        auto colorOf = [this](int32_t id) {
            return id >= 0 && static_cast<size_t>(id) < mixButtonColors.size() ? mixButtonColors[static_cast<size_t>(id)]
                                                                                : Color::white();
        };
        // While mixing, the first colour fills one half and is no answer yet; the second completes
        // the pair. Mix and switch presses leave the picks as they are.
        if (mixColor1 == -1 && !control) {
            mixColor1 = button_ID;
            if (mix) mix->setHalfColor(1, colorOf(button_ID));
        } else if (mixColor2 == -1 && !control) {
            mixColor2 = button_ID;
            if (mix) mix->setHalfColor(0, colorOf(button_ID));
            const int32_t mixed = mixedColor(mixColor1, mixColor2);
            // The mixed id is the answer from here on and is checked in this same call; only its
            // display waits. Red and blue give 4, which is wrong for a ship that needs 6.
            selectedButtonID = mixed;
            colorMixingActive = false;
            mixColor1 = mixColor2 = -1;
            // The lambda holds its own copy of the mixed id, since the picks are already cleared
            // when it runs. A pair without a mixed colour leaves the two halves as picked.
            invoke(kMixShowSeconds, [this, mixed, colorOf] {
                if (mixed == -1) return;
                if (Q1_MixButton* m = mixButton.get()) {
                    m->setHalfColor(0, colorOf(mixed));
                    m->setHalfColor(1, colorOf(mixed));
                }
            });
        }
        if (colorMixingActive) return;
    }
    if (selectedButtonID != kMix && selectedButtonID != kSwitch) checkAnswer();
}

void Q1_PathController::checkAnswer() {
    Q1_Mover* m = currentlySelectedMover.get();
    if (!m || correctAnswer == -1) return;
    if (correctAnswer != selectedButtonID) {
        m->wrongAnswer();
        return;
    }
    m->correctAnswer();
    // Dropping the selection stops further presses from answering this ship again until it, or
    // another, is tapped.
    currentlySelectedMover.reset();
    correctAnswer = -1;
}

void Q1_PathController::showButtonSet(bool colorSet) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        Q1_Button* b = buttons[i].get();
        if (!b) continue;
        // These are positions in the list, not button ids: entry 6 is the mix button, while id 6
        // is repair. Entries from 7 up would show with the service set.
        const bool inColorSet = i <= 2 || i == 6;
        b->gameObject()->setActive(inColorSet == colorSet);
    }
}
