/*
 * Runs the rounds of the bird game: it builds each group, judges one tap per group and carries a
 * colour over into the next. start builds a lone bird; NextLevel builds the later groups and then
 * lets SetArrays move the colour ids on. A tap goes to birdTapped, which places the arrows, raises
 * the click event and settles points and chances; the event comes back through onAnimalClicked,
 * which shows the arrows and starts the pause that update counts down. The flags set in
 * SpawnAnimal tell the tap code which birds and arrows the group has.
 */
#include "games/prototypes/Q17/Q17_MainController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "games/prototypes/Q17/Q17_Animal.h"
#include "games/prototypes/Q17/Q17_GameEventSystem.h"
#include "games/prototypes/Q17/Q17_PointSystem.h"

using namespace engine;

namespace {

// Makes the arrow hidden; it stays so until a group is answered.
GameObject* arrowAt(const Q17_MainController::Template& make, GameObject* parent, Vec3 at) {
    GameObject* a = make ? make(parent) : nullptr;
    if (!a) return nullptr;
    a->transform()->setPosition(at);
    a->setActive(false);
    return a;
}

// Takes x and y from the bird but a fixed z. If either is gone, the arrow stays where it was.
void moveArrow(GameObject* arrow, const Q17_Animal* bird) {
    if (!arrow || !bird) return;
    Vec3 p = bird->transform()->position();
    p.z = Q17_Animal::kArrowZ;
    arrow->transform()->setPosition(p);
}

} // namespace

Q17_MainController::Q17_MainController()
    : ControllerGameManager({.gameId = {}, .levelChangeLog = games::controller::LevelChangeLog::None}) {}

void Q17_MainController::resetStatics() {
    Level = 1;
    CorrectBird.reset();
    otherBird.reset();
    thirdBird.reset();
    flag = false;
    flag1 = false;
}

// t is TrueAnswer after its increment, and that count starts at 1, so the first right tap arrives
// as 2 and gives 50. The factor grows in steps: 9 gives 9 * 15 = 135, 10 gives 10 * 20 = 200.
int Q17_MainController::rightTapPoints(int t) {
    if (t <= 4) return 50;
    if (t <= 9) return t * 15;
    if (t <= 14) return t * 20;
    if (t <= 19) return t * 25;
    if (t <= 24) return t * 35;
    if (t <= 29) return t * 45;
    return t * 60;
}

void Q17_MainController::awake() {
    // A new play starts from the start values, whatever an earlier play left.
    resetStatics();
    Q17_Animal::resetStatics();
}

void Q17_MainController::start() {
    SetInGameTopbarTimerStatus(false);  // the game shows its own clock
    if (Q17_GameEventSystem* events = Q17_GameEventSystem::GameEvents.get())
        events->subscribeOnAnimalClicked(this, [this] { onAnimalClicked(); });
    // Must be filled before the first SpawnAnimal, which turns an id without an entry into white.
    animalColors = {s1, s2, s3, s4, s5, s6};
    Q17_Animal* first = SpawnAnimal(1, true);
    // The lone first bird wears colour 1, so colour 1 is the right one in the first group of
    // three.
    dogruOlanID = 1;
    if (first) currentArrow = arrowAt(ok, cloneParent.get(), first->transform()->position());
}

Vec3 Q17_MainController::ExitPointForBirds() {
    const int x = Random::range(-6, 6);
    const int y = Random::range(2, 9);
    return {static_cast<float>(x), static_cast<float>(y), 1};
}

Q17_Animal* Q17_MainController::SpawnAnimal(int id, bool isCorrect) {
    Q17_Animal* bird = animal ? animal(cloneParent.get()) : nullptr;
    if (!bird) return nullptr;
    bird->transform()->setPosition(kSpawn);
    bird->exitPoint = ExitPointForBirds();
    const Color c = id >= 0 && id < static_cast<int>(animalColors.size()) ? animalColors[static_cast<size_t>(id)] : Color::white();
    if (SpriteRenderer* r = bird->spriteRenderer.get()) r->color = c;
    bird->MyColor = c;
    bird->myID = id;
    bird->mainController = this;
    animalSpriteRenderer = bird->spriteRenderer;
    if (isCorrect) {
        CorrectBird = bird;
        flag = true;
    } else {
        flag = false;
        // NextLevel makes both Refs equal before it builds a group, so the first wrong bird lands
        // in otherBird. That makes them differ, and the second wrong bird goes to thirdBird.
        if (thirdBird.get() == otherBird.get()) {
            otherBird = bird;
            flag1 = false;
        } else {
            thirdBird = bird;
            flag1 = true;
        }
    }
    ++numberOfAnimals;
    if (Level == 2 && !isCorrect) {
        // Each arrow is made once and moved from group to group.
        if (!falseArrow && otherBird) falseArrow = arrowAt(falseOk, cloneParent.get(), otherBird->transform()->position());
        if (flag1 && !falseArrow2 && thirdBird) falseArrow2 = arrowAt(falseOk2, cloneParent.get(), thirdBird->transform()->position());
        Log::info("S");
    }
    return bird;
}

void Q17_MainController::birdTapped(Q17_Animal* bird) {
    // Before any bird of the play has reached its place a tap is not counted, and the group
    // can still be answered.
    if (!Q17_Animal::Selectable || alreadyClick) return;
    // Set before the event goes out, so one group is answered once; NextLevel opens taps again.
    alreadyClick = true;
    if (GameObject* a = currentArrow.get()) {
        a->setActive(true);
        moveArrow(a, CorrectBird.get());
    }
    // flag is still true only while the lone first bird is up, when there are no wrong birds to
    // point at.
    if (!flag) {
        if (flag1) moveArrow(falseArrow2.get(), thirdBird.get());
        moveArrow(falseArrow.get(), otherBird.get());
    }
    if (Q17_GameEventSystem* events = Q17_GameEventSystem::GameEvents.get()) events->AnimalClicked();
    if (Level == 1) {
        PlayFx(kRightSound, 1, 1);
        Q17_Animal::Score += 50;
    }
    // SetArrays has already moved dogruOlanID on to the coming group, so the tap is compared with
    // eskiDogruID.
    if (bird->myID == eskiDogruID) {
        ++Q17_PointSystem::TrueAnswer;
        PlayFx(kRightSound, 1, 1);
        Q17_Animal::Score += rightTapPoints(Q17_PointSystem::TrueAnswer);
    } else {
        --Q17_PointSystem::Haksayisi;
        if (Level >= 2) PlayFx(kWrongSound, 0.2f, 1);
    }
}

void Q17_MainController::onAnimalClicked() {
    flagTimer = true;
    timer = kPause;
    if (GameObject* a = currentArrow.get()) a->setActive(true);
    if (!flag) {
        if (GameObject* a = falseArrow.get()) a->setActive(true);
        if (flag1)
            if (GameObject* a = falseArrow2.get()) a->setActive(true);
    }
}

void Q17_MainController::update() {
    if (!flagTimer) return;
    timer -= Time::deltaTime;
    // The pause runs from 5 to below 4.5, so the third arrow is hidden after about half a second.
    if (timer >= kFlyOffBelow) return;
    if (flag1)
        if (GameObject* a = falseArrow2.get()) a->setActive(false);
    flagTimer = false;
}

void Q17_MainController::NextLevel() {
    // Makes thirdBird equal otherBird, which SpawnAnimal reads as the start of a new group.
    thirdBird = otherBird;
    alreadyClick = false;
    SpawnAnimal(dogruOlanID, true);
    // Raised before the wrong birds are built: SpawnAnimal makes their arrows only at Level 2, the
    // first group of three.
    ++Level;
    ayniGrup.clear();
    // Each new colour must differ from the right one, from the wrong ones left over from the last
    // group and from those already drawn. With three birds at most three of the six ids are
    // barred; a much larger group could leave none free, and the redraw would not end.
    for (int i = 0; i < numberOfAnimalsAtGivenTime - 1; ++i) {
        int c = Random::range(0, 6);
        auto taken = [&](int k) {
            return k == dogruOlanID || std::find(oncekiYanlisIDler.begin(), oncekiYanlisIDler.end(), k) != oncekiYanlisIDler.end() ||
                   std::find(ayniGrup.begin(), ayniGrup.end(), k) != ayniGrup.end();
        };
        while (taken(c)) c = Random::range(0, 6);
        ayniGrup.push_back(c);
        SpawnAnimal(c, false);
    }
    SetArrays();
}

void Q17_MainController::SetArrays() {
    // With right colour 1 and wrong colours {4, 2}, eskiDogruID becomes 1, dogruOlanID 4 and
    // oncekiYanlisIDler {2}. The next group then shows 4 as right and draws its wrong colours from
    // 0, 1, 3 and 5.
    eskiDogruID = dogruOlanID;
    if (ayniGrup.empty()) return;
    dogruOlanID = ayniGrup.front();
    oncekiYanlisIDler.assign(ayniGrup.begin() + 1, ayniGrup.end());
}
