/*
 * Moves one bird from its start to a drawn place and later to its exit, driven by flags that
 * update reads each frame. start picks the place through Space, which shares static state with the
 * other birds so that a group's places can be kept apart. AnimalClicked, run through the event
 * system, marks the bird for leaving. The last bird to leave asks the controller for the next
 * level.
 */
#include "games/prototypes/Q17/Q17_Animal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "games/prototypes/Q17/Q17_GameEventSystem.h"
#include "games/prototypes/Q17/Q17_MainController.h"

using namespace engine;

namespace {
bool same(Vec3 a, Vec3 b) { return (a - b).sqrLength() < Q17_Animal::kArrived; }
} // namespace

// Statics outlive a scene, so a new play must reset them; Flag set to true makes the next bird
// placed open a group.
void Q17_Animal::resetStatics() {
    middleY = 0;
    SpawnPoint = {};
    FinishPoint = {};
    Selectable = false;
    Score = 0;
    Sayac = 0;
    Flag = true;
}

void Q17_Animal::start() {
    if (!mainController)
        if (GameObject* gm = GameObject::find(Q17_MainController::kObjectName)) mainController = gm->getComponent<Q17_MainController>();
    if (Q17_GameEventSystem* events = Q17_GameEventSystem::GameEvents.get())
        events->subscribeOnAnimalClicked(this, [this] { AnimalClicked(); });
    Space();
}

void Q17_Animal::onDestroy() {
    // The subscribed callback holds a plain pointer to this bird, so it must not outlast it.
    if (Q17_GameEventSystem* events = Q17_GameEventSystem::GameEvents.get()) events->unsubscribeOnAnimalClicked(this);
}

// middleY becomes x and middleX becomes y, giving 2 by 6 places. At most two are barred, so the
// loop can finish. Places have z 1, so a cleared point with z 0 bars none.
void Q17_Animal::Space() {
    Vec3 place;
    do {
        middleX = Random::range(-3, 3);
        do {
            middleY = Random::range(-1, 2);
        } while (middleY == 0);
        place = {static_cast<float>(middleY), static_cast<float>(middleX), 1};
    } while (same(place, SpawnPoint) || same(place, FinishPoint));
    middlePoint = place;
    if (Flag) {
        if (Q17_MainController* mc = mainController.get()) mc->PlayFx(Q17_MainController::kSongSound, 1, 1);
        FinishPoint = place;
        Flag = false;
        Sayac = 1;
    }
    SpawnPoint = place;
}

bool Q17_Animal::MoveAnimal(Vec3 destination) {
    const Vec3 p = transform()->position();
    const Vec3 to = destination - p;
    const float dist = to.length();
    const float stepLength = moving_speed * Time::deltaTime;
    // Lands exactly on the destination when the step would reach or pass it, which also avoids
    // dividing by zero. At speed 25 and a 0.02 second frame the step is 0.5: from 2 units away the
    // bird covers a quarter of the way.
    transform()->setPosition(dist <= stepLength || dist <= 0 ? destination : p + to * (stepLength / dist));
    return same(transform()->position(), destination);
}

void Q17_Animal::update() {
    Q17_MainController* mc = mainController.get();
    if (mc && mc->flagTimer)
        if (GameObject* arrow = mc->currentArrow.get()) arrow->setActive(true);
    // Comes before the exit branch, so a bird answered in flight reaches its place first and
    // leaves afterwards.
    if (onItsWayToMiddle) {
        if (MoveAnimal(middlePoint)) {
            arrived = true;
            Selectable = true;
            // A bird answered on its way keeps its way out (it would stay in the sky for good).
            onItsWayToMiddle = false;
        }
    } else if (onItsWayToExit && mc && mc->timer < Q17_MainController::kFlyOffBelow) {
        if (MoveAnimal(exitPoint)) {
            onItsWayToExit = false;
            isDone = true;
            if (GameObject* a = mc->falseArrow.get()) a->setActive(false);
            if (GameObject* a = mc->currentArrow.get()) a->setActive(false);
            --mc->numberOfAnimals;
            if (mc->numberOfAnimals <= 0) mc->NextLevel();
            GameObject::destroy(gameObject());
        }
    }
    SpawnPoint = {};
}

void Q17_Animal::onPointerDown(PointerEventData&) {
    if (isDone) return;
    if (Q17_MainController* mc = mainController.get()) mc->birdTapped(this);
}

void Q17_Animal::AnimalClicked() {
    Flag = true;
    Sayac = 0;
    onItsWayToExit = true;
}
