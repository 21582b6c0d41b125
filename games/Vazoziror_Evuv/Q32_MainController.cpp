/*
 * Runs the round: it keeps ships on the sea, lets the player pick one by a three-signal Morse code
 * and steers that ship towards the target gate. A ship's id is at once its code, its slot in Ships
 * and its entry in currentlyActiveShipIDs. Signals collect in message, the third one selects a
 * ship, and currentRigidbody hands that ship to the physics step. update tops up ships and runs
 * the clocks, while fixedUpdate moves the selected ship. Both wait for countDownCompleted and stop
 * at gameoverTriggered.
 */
#include "games/Vazoziror_Evuv/Q32_MainController.h"
#include "games/common/AppSound.h"

#include <algorithm>
#include <cmath>

#include "core/QManagers.h"
#include "core/framework/tutorial/TutorialController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/Vazoziror_Evuv/Q32_Ship.h"
#include "games/common/scene/TimerTexts.h"

using namespace engine;
using Q32::eQ32FxSoundStates;

namespace {

// One table of 16 entries (levels 0 to 15) from its values at levels 1 to 15.
std::vector<int32_t> levelTable(int32_t l1to4, int32_t l5, int32_t l6to10, int32_t l11to15) {
    // Entry 0 stays 0. For example, the arguments 3, 3, 4, 5 give 3 at levels 1 to 5, 4 at levels
    // 6 to 10 and 5 from level 11.
    std::vector<int32_t> t(16, 0);
    for (int i = 1; i <= 15; ++i) t[static_cast<size_t>(i)] = i <= 4 ? l1to4 : i == 5 ? l5 : i <= 10 ? l6to10 : l11to15;
    return t;
}

// The arrow that points from `from` to `to` turns about z to this angle (the arrow is drawn
// pointing to -x).
float arrowAngle(Vec3 from, Vec3 to) { return std::atan2(to.y - from.y, to.x - from.x) * 57.29578f - 180; }

} // namespace

Q32_MainController::Q32_MainController()
    : ControllerGameManager({.gameId = kGameId,
                             .minLevel = 0,
                             .maxLevel = kTopLevel,
                             .levelChangeLog = games::controller::LevelChangeLog::None}) {
    // Sixteen values, indexed by level from 0 to 15 like the two tables below.
    levelScores = {0, 150, 180, 210, 240, 300, 440, 480, 520, 560, 600, 750, 800, 850, 950, 1000};
    levelNumberOfTasksList = levelTable(3, 3, 4, 5);
    numberOfFailsLimitList = levelTable(2, 3, 3, 3);
    statDescriptions = {
        {"0-successfulShipsTotal", "Successfully guided ships "},
        {"1-failedShipsTotal", "Unsuccessfully guided ships "},
    };
}

void Q32_MainController::awake() {
    initBaseOperations(kGameId);
    // The saved level comes from outside: it is brought into 0..15 before a table is read.
    takeSavedLevel();
}

// StartGame has to come before countDownCompleted is set, because that flag lets update create
// ships, and makeLevel copies their codes from the alphabet that StartGame fills.
void Q32_MainController::CustomStart() {
    ControllerGameManager::CustomStart();
    SetInGameTopbarTimerStatus(true);
    StartGame();
    countDownCompleted = true;
    if (tutorialRuns()) {
        tutorialStepID = 0;
        createTutorialElement(0, kTutorialHidingTime, nullptr, false);
    } else {
        // No tutorial transition starts from -1, so later calls to tutorialStep and
        // tutorialShipGuided do nothing.
        tutorialStepID = -1;
    }
}

void Q32_MainController::StartGame() {
    startRoutine(controlTimer());
    placeTarget();
    if (Text* t = morseText.get()) t->setColor(textColors[0]);
    for (int id = 0; id < kMaxShips; ++id) {
        std::string code;
        // Reads the id's three bits from the highest down, a dash for 1 and a dot for 0: id 5 is
        // binary 101 and becomes "_._". shipIdOf reads signals in the same order, so the two must
        // change together.
        for (int bit = 2; bit >= 0; --bit) code += (id >> bit) & 1 ? "_" : ".";
        alphabet[static_cast<size_t>(id)] = code;
    }
}

// Raises the wanted number of ships after 40 seconds and starts itself again until that number has
// reached 8. It creates no ship itself: makeLevel sees the higher number in a later update.
Routine Q32_MainController::controlTimer() {
    auto wait = seconds(40);
    co_await wait;
    NumberOfShips += 1;
    if (NumberOfShips <= 7) startRoutine(controlTimer());
}

// Picks one of three walls for the gate: 0 and 2 are the sides, 1 is the wall whose place along x
// comes from the bottom of the view. The clamps at the end need insideWallsRect to be at least 4
// units wide and high, since std::clamp requires its lower bound not to exceed the upper.
void Q32_MainController::placeTarget() {
    GameObject* target = mapObjects.get();
    if (!target) return;
    const int b = Random::range(0, 3);
    GameObject* edge = spawnWalls[static_cast<size_t>(b)].get();
    const Vec3 edgeAt = edge ? edge->transform()->position() : Vec3{};
    Vec3 at = target->transform()->position();
    // A share of the view's width in tenths, from 0 to 1; the side walls don't use it.
    const float k = static_cast<float>(Random::range(0, 11)) / 10;
    if (b == 0 || b == 2) {
        // A side gate: r (0.7 to 2.3) picks its height along the side, bottom to top.
        const float r = Random::range(0.7f, 2.3f);
        // Maps r onto 25 to 85 percent of the rectangle's height: 0.7 gives 0.25, 1.5 gives 0.55
        // and 2.3 gives 0.85.
        at = {edgeAt.x, insideWallsRect.y + insideWallsRect.height * (0.25f + 0.6f * (r - 0.7f) / 1.6f), 0};
    } else {
        // The viewport point supplies x alone, and y comes from the wall. Without a camera hit the
        // gate goes to the wall's own position.
        if (auto p = seaPointOfViewport({k, 0})) at = {p->x, edgeAt.y, 0};
        else at = {edgeAt.x, edgeAt.y, 0};
    }
    // The gate stays on the sea, inside the walls.
    at.x = std::clamp(at.x, insideWallsRect.x + 2, insideWallsRect.x + insideWallsRect.width - 2);
    at.y = std::clamp(at.y, insideWallsRect.y + 2, insideWallsRect.y + insideWallsRect.height - 2);
    target->transform()->setPosition(at);
    // The enabled flag doubles as the mark that the boost loop is running, so it has to start out
    // false for checkBoost to start the sound.
    if (AudioSource* s = boostSoundSource.get()) s->setEnabled(false);
    // Quarter turns by wall number: the upright gate stays upright at the sides and lies flat for
    // wall 1.
    target->transform()->setRotation(Quat::euler(0, 0, static_cast<float>(b) * 90));
}

// Follows the camera's ray to the plane z = 0, where the ships sail. An origin at z = -10 and a
// direction with z = 0.5 give a distance of 20. There is no result without a camera, for a ray
// nearly parallel to the plane, or when the plane lies behind the ray's start.
std::optional<Vec3> Q32_MainController::seaPointOfViewport(Vec2 viewport) const {
    Camera* c = cam.get();
    if (!c) return std::nullopt;
    const Ray ray = c->viewportPointToRay({viewport.x, viewport.y, 0});
    if (std::abs(ray.direction.z) < 1e-6f) return std::nullopt;
    const float d = -ray.origin.z / ray.direction.z;
    if (d < 0) return std::nullopt;
    Vec3 p = ray.getPoint(d);
    // Removes the rounding error that the multiplication may leave in z.
    p.z = 0;
    return p;
}

std::optional<Vec3> Q32_MainController::seaPointOfScreen(Vec2 screen) const {
    Camera* c = cam.get();
    // A view without width or height has no ratio from pixels to viewport shares, so it gives no
    // point.
    if (!c || c->pixelWidth() <= 0 || c->pixelHeight() <= 0) return std::nullopt;
    const Vec3 v = c->screenToViewportPoint({screen.x, screen.y, 0});
    return seaPointOfViewport({v.x, v.y});
}

void Q32_MainController::update() {
    if (!countDownCompleted || gameoverTriggered) return;
    makeLevel();
    updateTargetIndicator();
    const float dt = Time::deltaTime;
    // A complete message stays readable until this timer runs out. resetMessage then empties it,
    // so the check below does not reset a second time in the same frame.
    if (messageCompleted) {
        messageCompletedTextResetTimer -= dt;
        if (messageCompletedTextResetTimer < 0) resetMessage();
    }
    // Drops a code that was begun but not finished in time. morseSignal does not restart this
    // timer, so the time runs from the first signal and not from the latest.
    if (!message.empty()) {
        messageDelayTimer -= dt;
        if (messageDelayTimer < 0) resetMessage();
    }
    time += dt;
    SetTimerText(games::scene::wholeSecondsText(time));
    // The round ends here when its time is used up, whatever the number of ships guided.
    if (time > gameTime) {
        handleLevelFail();
        return;
    }
    // The frame comparison leaves the last tutorial step up until a later frame than the one in
    // which the ship was guided. Dropping the controller afterwards makes tutorialStep refuse
    // further steps.
    if (tutorialStepID == 6 && engine::Time::frameCount > tutorialGuidedFrame_) {
        tutorialStepID = 7;
        if (Tutorial::TutorialController* tc = gameTutorialController.get()) tc->setTutorialIsVisited();
        gameTutorialController.reset();
    }
}

// --- Ships ----------------------------------------------------------------------------------

bool Q32_MainController::isInPlay(int id) const {
    return std::find(currentlyActiveShipIDs.begin(), currentlyActiveShipIDs.end(), id) != currentlyActiveShipIDs.end();
}

// Leaves currentlyActiveShips as it is. makeLevel goes by that count, so a replacement comes only
// once the count has been lowered as well. An id that isn't in the list changes nothing.
void Q32_MainController::removeFromPlay(int id) {
    currentlyActiveShipIDs.erase(std::remove(currentlyActiveShipIDs.begin(), currentlyActiveShipIDs.end(), id),
                                 currentlyActiveShipIDs.end());
}

// Creates the ships missing between the wanted and the current number: with 4 wanted and 3 active
// it makes one.
void Q32_MainController::makeLevel() {
    if (currentlyActiveShips == kMaxShips || currentlyActiveShips == NumberOfShips) return;
    const int missing = std::min(NumberOfShips, kMaxShips) - currentlyActiveShips;
    for (int i = 0; i < missing; ++i) {
        // Without this exit the draw below would loop for ever once no id is free.
        if (static_cast<int>(currentlyActiveShipIDs.size()) >= kMaxShips) break;  // every id is taken
        int id = Random::range(0, kMaxShips);
        while (isInPlay(id)) id = Random::range(0, kMaxShips);
        Q32_Ship* ship = shipInstance ? shipInstance(shipContainer.get()) : nullptr;
        // Returns before currentlyActiveShips is brought up to date, so the next update tries
        // again.
        if (!ship) {
            Log::error("Q32: the ship template made no ship");
            return;
        }
        // Keeps ships made in the same pass 1000 units apart on both axes until makeShipEnterScene
        // gives them their real places.
        ship->transform()->setPosition({-1000.0f * static_cast<float>(i), -1000.0f * static_cast<float>(i), 0});
        ship->mc = this;
        ship->setSprite(id);
        ship->id = id;
        ship->idString = alphabet[static_cast<size_t>(id)];
        // Stored under its id so that a decoded Morse number can be used directly as the index.
        Ships[static_cast<size_t>(id)] = ship;
        makeShipEnterScene(*ship);
        currentlyActiveShipIDs.push_back(id);
    }
    currentlyActiveShips = NumberOfShips;
}

// Starts the ship beyond the left or right edge of the view but inside the walls, and sends it
// roughly towards a random point, x from -3 to 7 and y from -5 to 14.
void Q32_MainController::makeShipEnterScene(Q32_Ship& ship) {
    const float ax = static_cast<float>(Random::range(-3, 8));
    const float ay = static_cast<float>(Random::range(-5, 15));
    const float sx = Random::range(0.4f, 0.8f), sy = Random::range(0.4f, 0.8f);
    Vec3 at{};
    // Entry points are drawn until one lies inside the walls (bounded: the last draw stands
    // clamped inside when none does).
    for (int draw = 0; draw < 200; ++draw) {
        const bool left = Random::range(0, 2) == 0;
        const float vx = left ? Random::range(-0.4f, -0.1f) : Random::range(1.1f, 1.4f);
        const float vy = Random::range(-1.4f, 1.4f);
        const auto p = seaPointOfViewport({vx, vy});
        if (!p) continue;
        at = {p->x, p->y, 0};
        if (insideWallsRect.contains(at.x, at.y)) break;
        if (draw == 199) {
            at.x = std::clamp(at.x, insideWallsRect.x + 1, insideWallsRect.x + insideWallsRect.width - 1);
            at.y = std::clamp(at.y, insideWallsRect.y + 1, insideWallsRect.y + insideWallsRect.height - 1);
        }
    }
    Rigidbody* body = ship.rb.get();
    if (!body) {
        ship.transform()->setPosition(at);
        return;
    }
    body->setIsKinematic(true);
    body->setIsKinematic(false);
    body->setPosition(at);
    Vec3 d = Vec3{ax, ay, 0} - at;
    // A ship that starts on its aim point has no direction to normalise; it gets a zero vector and
    // so no speed.
    d = d.length() < 0.00001f ? Vec3{} : d.normalized();
    // The separate factors bend the course a little away from the aim point: direction (0.6, 0.8)
    // with 0.5 and 0.75 gives (0.3, 0.6). As neither factor exceeds 0.8, neither does the speed.
    const Vec3 v{sx * d.x, sy * d.y, 0};
    body->setVelocity(v);
    // Turns the bow along the course with z as the up axis. A zero velocity names no heading, so
    // the rotation is left alone.
    if (v.sqrLength() > 0) body->setRotation(Quat::lookRotation(v, {0, 0, 1}));
}

// Keeps the direction and brings the length between min and max. With max 3 and min 1, a length of
// 4 becomes 3 and 0.5 becomes 1. A vector of almost no length becomes zero instead of min, because
// it has no usable direction.
Vec3 Q32_MainController::ClampMagnitude(Vec3 v, float max, float min) {
    const float sq = v.sqrLength();
    if (sq > max * max) return v.normalized() * max;
    if (sq < min * min) {
        const float len = std::sqrt(sq);
        if (len < 0.00001f) return {};
        return v * (min / len);
    }
    return v;
}

// --- Morse and selection ----------------------------------------------------------------------

int Q32_MainController::shipIdOf(const std::string& m) {
    // The first signal is the highest bit: "101" runs through 1, 2 and 5. Characters other than
    // '1' count as 0.
    int id = 0;
    for (char c : m) id = id * 2 + (c == '1' ? 1 : 0);
    return id;
}

std::string Q32_MainController::morseLabelOf(const std::string& m) {
    std::string s;
    for (char c : m) s += c == '1' ? "_ " : ". ";
    return s;
}

// Expects one character per call, '1' for a dash, because completion is tested as a length of
// exactly 3. A signal after a complete code clears it and begins the next one.
void Q32_MainController::morseSignal(const std::string& incomingSignal) {
    if (message.size() >= 3) resetMessage();
    message += incomingSignal;
    if (Text* t = morseText.get()) t->setText(morseLabelOf(message));
    if (message.size() == 3) {
        getShipFromMorse();
        messageCompleted = true;
    }
}

void Q32_MainController::getShipFromMorse() {
    const int id = shipIdOf(message);
    // The slot can be empty or hold a ship that is already lost; controlSelection sorts that out.
    currentlySelectedShip = id >= 0 && id < kMaxShips ? Ships[static_cast<size_t>(id)] : Ref<Q32_Ship>{};
    controlSelection();
}

// Applies currentlySelectedShip to the whole fleet. A ship that is gone or crashed counts as no
// selection: steering is released, the marks go out and the text takes the third colour.
void Q32_MainController::controlSelection() {
    Q32_Ship* selected = currentlySelectedShip.get();
    if (selected && (selected->gone() || selected->crashed)) selected = nullptr;
    if (!selected) {
        currentRigidbody.reset();
        for (auto& s : Ships)
            if (Q32_Ship* ship = s.get(); ship && ship->selectedIndicator) ship->selectedIndicator->setActive(false);
        if (Text* t = morseText.get()) t->setColor(textColors[2]);
    }
    for (auto& slot : Ships) {
        Q32_Ship* ship = slot.get();
        if (!ship || ship->gone() || !isInPlay(ship->id)) continue;
        if (ship != selected) {
            if (GameObject* mark = ship->selectedIndicator.get()) mark->setActive(false);
            // fixedUpdate limits the selected ship alone, so a ship that loses the selection while
            // boosted has to be slowed here or it would keep its high speed.
            if (Rigidbody* b = ship->rb.get(); b && !ship->crashed)
                b->setVelocity(ClampMagnitude(b->velocity(), notBoostedTopSpeed, minSpeed));
            continue;
        }
        playFxBySoundState(eQ32FxSoundStates::SHIP_CHANGED);
        for (auto& fx : feedBackTexts)
            if (ParticleSystem* p = fx.get()) {
                p->stop(true);
                p->play();
            }
        if (GameObject* mark = ship->selectedIndicator.get()) mark->setActive(true);
        if (Text* t = morseText.get()) t->setColor(textColors[1]);
        // From the next physics step on, the joystick and the boost act on this body.
        currentRigidbody = ship->rb;
        tutorialStep({0, 1}, 2);
    }
}

// Clears the typed code and restores both timers but keeps the selection, so the chosen ship can
// still be steered after its code has vanished.
void Q32_MainController::resetMessage() {
    if (Text* t = morseText.get()) {
        t->setColor(textColors[0]);
        t->setText("");
    }
    messageCompleted = false;
    message.clear();
    messageCompletedTextResetTimer = ResetMessageCompletedTextResetTimer;
    messageDelayTimer = ResetDelayTimer;
}

// --- Steering ---------------------------------------------------------------------------------

void Q32_MainController::fixedUpdate() {
    Rigidbody* rb = currentRigidbody.get();
    if (!rb || rb->destroyRequested() || !countDownCompleted || gameoverTriggered) {
        // No ship to boost: the loop of one that sank or reached the target stops with it.
        if (AudioSource* loop = boostSoundSource.get(); loop && loop->enabled()) {
            loop->stop();
            loop->setEnabled(false);
        }
        return;
    }
    const Joystick* stick = joystick.get();
    horizontalMove = (stick ? stick->horizontal() : 0) * horizontalSpeed;
    verticalMove = (stick ? stick->vertical() : 0) * verticalSpeed;
    const float dt = Time::fixedDeltaTime;
    // Scaling by the step length makes the push per second independent of the physics rate.
    rb->addForce({horizontalMove * moveSpeed * dt, verticalMove * moveSpeed * dt, 0}, ForceMode::Impulse);
    if (horizontalMove > 0 || verticalMove > 0) tutorialStep({2}, 3);
    // Has to come before the clamp, because it chooses topSpeed and multiplies the velocity that
    // the clamp then limits.
    checkBoost(*rb);
    const Vec3 v = ClampMagnitude(rb->velocity(), topSpeed, minSpeed);
    rb->setVelocity(v);
    const Vec3 flat{v.x, v.y, 0};
    if (flat.sqrLength() > 0) rb->setRotation(Quat::lookRotation(flat, {0, 0, 1}));
}

// Sets the speed limit for this step and matches the loop sound to the button.
void Q32_MainController::checkBoost(Rigidbody& rb) {
    topSpeed = isBoosting ? boostedTopSpeed : notBoostedTopSpeed;
    AudioSource* loop = boostSoundSource.get();
    if (!isBoosting) {
        if (loop && loop->enabled()) {
            loop->stop();
            loop->setEnabled(false);
        }
        return;
    }
    const bool soundOn = games::appSoundOn();
    // The test for enabled starts the loop once per hold instead of at each physics step. With the
    // app's sound off the ship still boosts, silently.
    if (loop && soundOn && !loop->enabled()) {
        loop->setEnabled(true);
        loop->play();
    }
    // Repeats in each step while the button is held, and the caller's clamp keeps it bounded. With
    // top speeds 1 and 3, a speed of 1 becomes 3, then 9, which is cut back to 3.
    rb.setVelocity(rb.velocity() * (boostedTopSpeed / notBoostedTopSpeed));
    tutorialStep({3}, 4);
}

// --- Target -----------------------------------------------------------------------------------

void Q32_MainController::updateTargetIndicator() {
    GameObject* target = mapObjects.get();
    Camera* c = cam.get();
    GameObject* indicator = targetIndicatorObject.get();
    if (!target || !c) return;
    const Vec3 at = target->transform()->position();
    const Vec3 v = c->worldToViewportPoint({at.x, at.y, 0});
    // Viewport shares run from 0 to 1. The margins let the target go slightly past the top and
    // sides before it counts as lost; at the bottom there is no margin.
    const bool outOfView = v.y > 1.1f || v.y < 0 || v.x < -0.15f || v.x > 1.15f;
    GameObject* arrow = targetIndicatorArrow.get();
    if (indicator) indicator->setActive(outOfView);
    if (arrow) arrow->setActive(outOfView);
    if (!outOfView) tutorialStep({4}, 5);
    if (!indicator || !outOfView) return;
    Transform* t = indicator->transform();
    // Pulls the target's view position into a frame within the screen: (1.6, 0.2) becomes (0.95,
    // 0.35). The depth in z is kept, since the way back to world space needs it.
    Vec3 iv = c->worldToViewportPoint(at);
    iv.x = std::clamp(iv.x, 0.05f, 0.95f);
    iv.y = std::clamp(iv.y, 0.35f, 0.85f);
    t->setPosition(c->viewportToWorldPoint(iv));
    if (arrow) {
        Transform* a = arrow->transform();
        const Quat to = Quat::euler(0, 0, arrowAngle(a->position(), at));
        // Turns by a share of the remaining angle, 8 percent in a frame of 0.02 seconds. The clamp
        // stops a frame longer than a quarter second from turning past the goal.
        a->setRotation(Quat::slerp(a->rotation(), to, std::clamp(Time::deltaTime * 4, 0.0f, 1.0f)));
    }
}

void Q32_MainController::activateTargetLights() {
    for (auto& l : lightObjects)
        if (ParticleSystem* p = l.get()) {
            p->stop(true);
            p->play();
        }
}

// --- Level and end ----------------------------------------------------------------------------

int32_t Q32_MainController::levelEntry(const std::vector<int32_t>& table) const {
    // An empty table must leave early, because the clamp below would get an upper bound of -1.
    // Otherwise a level beyond the table reads its nearest end.
    if (table.empty()) return 0;
    return table[static_cast<size_t>(std::clamp(_level, 0, static_cast<int32_t>(table.size()) - 1))];
}

// Success is tested first, so it wins when both limits are reached. At level 6, four guided ships
// step up and three lost ones step down. The counts run on until the level changes, and then both
// start again.
void Q32_MainController::controlLevel() {
    bool changed = false;
    if (successfulShipsAtLevel >= levelEntry(levelNumberOfTasksList)) {
        stepLevel(eGameLevelChangeStatus::LEVELUP);
        changed = true;
    } else if (failedShipsAtLevel >= levelEntry(numberOfFailsLimitList)) {
        stepLevel(eGameLevelChangeStatus::LEVELDOWN);
        changed = true;
    }
    if (changed) successfulShipsAtLevel = failedShipsAtLevel = 0;
}

void Q32_MainController::resetLevel() {
    currentlyActiveShipIDs.clear();
    currentlyActiveShips = 0;
    currentlySelectedShip.reset();
    currentRigidbody.reset();
    successfulShipsAtLevel = failedShipsAtLevel = 0;
    resetMessage();
}

// Ends the round once. The flag is set first and also halts update; otherwise makeLevel would
// refill the sea after resetLevel has put the ship count at zero. The ships are destroyed before
// their bookkeeping is cleared.
void Q32_MainController::handleLevelFail() {
    if (gameoverTriggered) return;
    gameoverTriggered = true;
    for (auto& s : Ships)
        if (Q32_Ship* ship = s.get(); ship && !ship->gone()) ship->destroyShip();
    resetLevel();
    if (AudioSource* loop = boostSoundSource.get()) loop->stop();
    endPlayAtLevel(nullptr);
}

// Reports the totals of the whole round, which controlLevel and resetLevel leave untouched when
// they clear the counts per level.
IQRealtimeDB::StatData Q32_MainController::statValues() const {
    return {{"successfulShipsTotal", successfulShipsTotal}, {"failedShipsTotal", failedShipsTotal}};
}

// --- Tutorial ---------------------------------------------------------------------------------

bool Q32_MainController::tutorialRuns() const { return isTutorialInitialized && gameTutorialController; }

// A given config is shown as it is; with nullptr one is built from the step's pose. An index
// outside indicatorPoses gets a zero pose.
void Q32_MainController::createTutorialElement(int index, int hidingTime, const Tutorial::TutorialItemConfig* config,
                                               bool isIndicatorActive) {
    if (config) {
        showTutorialStep(*config, index, cam.get());
        return;
    }
    // Steps 1 to 3 point at the Morse button, the joystick and the boost button; the others at nothing.
    const Vec3 pose = index >= 0 && index < static_cast<int>(indicatorPoses.size()) ? indicatorPoses[static_cast<size_t>(index)] : Vec3{};
    const Tutorial::TutorialItemConfig made = topPopUp(pose, isIndicatorActive, static_cast<float>(hidingTime));
    showTutorialStep(made, index, cam.get());
}

Routine Q32_MainController::tutorialNext(int step, int hidingTime, bool isIndicatorActive) {
    if (!gameTutorialController) co_return;
    auto wait = seconds(1);
    co_await wait;
    // Looked up again because the tutorial can end during the second of waiting.
    if (Tutorial::TutorialController* tc = gameTutorialController.get()) {
        tc->DestroyLastComponent();
        createTutorialElement(step, hidingTime, nullptr, isIndicatorActive);
    }
}

// Moves on only from one of the listed steps and returns whether it did. The step number changes
// at once while the pop-up follows a second later, so callers that run every frame can't start the
// same step twice: after {2} to 3, the next call with {2} fails.
bool Q32_MainController::tutorialStep(std::initializer_list<int> froms, int to) {
    if (!gameTutorialController || std::find(froms.begin(), froms.end(), tutorialStepID) == froms.end()) return false;
    tutorialStepID = to;
    MarkExpectedAction(true);
    startRoutine(tutorialNext(to, kTutorialHidingTime, true));
    return true;
}

void Q32_MainController::tutorialShipGuided() {
    Tutorial::TutorialController* tc = gameTutorialController.get();
    if (!tc || tutorialStepID != 5) return;
    tutorialStepID = 6;
    // Noted so that update closes the tutorial in a later frame than this one.
    tutorialGuidedFrame_ = Time::frameCount;
    MarkExpectedAction(true);
    // Step 6 replaces the pop-up directly, without the second of waiting in tutorialNext.
    tc->DestroyLastComponent();
    createTutorialElement(6, kTutorialHidingTime, nullptr, true);
}
