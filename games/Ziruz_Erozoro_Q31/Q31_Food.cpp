/*
 * Turns presses, drags and releases into moves of a kitchen item, and decides whether a spot keeps
 * it, destroys it or sends it back. Breads act on the press in mouseDown(); other items follow the
 * pointer through mouseDrag(). On release mouseUp() hands the point to tryToDrop(), which picks a
 * spot for dropTo(). currentPosition is the resting point to return to, while position() is where
 * the item stands now, and the controller reads both to find what lies where.
 */
#include "games/Ziruz_Erozoro_Q31/Q31_Food.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEventData.h"
#include "games/Ziruz_Erozoro_Q31/Q31_MainController.h"

using namespace engine;
using Q31::eQ31FxSoundStates;

// An item whose destruction was requested counts as dead at once, so checks made later in the same
// call already skip it.
bool Q31_Food::alive() const { return gameObject() && !gameObject()->destroyRequested() && !destroyRequested(); }

Vec2 Q31_Food::position() const {
    Q31_MainController* m = mc.get();
    return m ? m->spacePoint(transform()) : transform()->position().xy();
}

void Q31_Food::setPosition(Vec2 p) {
    Q31_MainController* m = mc.get();
    transform()->setPosition(m ? m->worldPoint(p) : Vec3{p.x, p.y, 0});
}

Vec2 Q31_Food::breadBottomPosition() const {
    Image* b = breadBottom.get();
    Q31_MainController* m = mc.get();
    if (!b || !m) return position();
    return m->spacePoint(b->transform());
}

void Q31_Food::setSprite(SpritePtr sprite) {
    if (Image* i = image.get()) i->setSprite(std::move(sprite));
}

// Reads mc, foodID and the item's position, so all three must be set before the call.
void Q31_Food::init() {
    currentPosition = position();
    // The spot list is a copy taken now; spots changed later do not reach this item.
    if (Q31_MainController* m = mc.get()) possibleDestinationsToDrop = m->getMainSpots();
    // Auto-kill is off so both tweens can be paused and replayed as long as the item lives;
    // onDestroy() kills them.
    floatTween = tweenShakeRotation(transform(), 5, 30, 1, 50, true).setLoops(-1).setAutoKill(false);
    floatTween.pause();
    shakeTween = tweenPunchScale(transform(), {2, 2, 0}, 0.5f, 5, 2).setAutoKill(false);
    shakeTween.pause();
    // Only two ids count as cups, so foodID - kFirstCup below is 0 or 1, the valid indexes of
    // drinkMaskColors.
    isDrink = foodID == Q31::kFirstCup || foodID == Q31::kFirstCup + 1;
    isBread = foodID >= Q31::kFirstBread && foodID < Q31::kSupplyCount;
    if (Image* mask = drinkMask.get()) {
        mask->gameObject()->setActive(isDrink);
        if (isDrink) {
            mask->setColor(drinkMaskColors[static_cast<size_t>(foodID - Q31::kFirstCup)]);
            mask->setFillAmount(drinkReady ? 1.0f : 0.0f);
        }
    }
    if (Image* b = breadBottom.get()) b->gameObject()->setActive(false);
}

void Q31_Food::onDestroy() {
    floatTween.kill();
    shakeTween.kill();
}

void Q31_Food::DestroyFood() {
    if (GameObject* g = gameObject()) GameObject::destroy(g);
}

// --- pointer -----------------------------------------------------------------------------------

void Q31_Food::onPointerDown(PointerEventData&) {
    if (isBread) mouseDown();
}

void Q31_Food::onDrag(PointerEventData& e) {
    if (isBread) return;
    Q31_MainController* m = mc.get();
    mouseDrag(m ? m->screenToSpace(e.position) : e.position);
}

void Q31_Food::onPointerUp(PointerEventData& e) {
    Q31_MainController* m = mc.get();
    mouseUp(m ? m->screenToSpace(e.position) : e.position);
}

void Q31_Food::mouseDown() {
    Q31_MainController* m = mc.get();
    if (!m || !isBread) return;
    // Destroys whatever rests at either end of the column, so a new bread replaces the old one and
    // a bread already there destroys itself.
    m->clearBreadSpots();
    if (!alive()) return;  // pressed on the stack: taken off it
    const auto& spots = m->getMainSpots();
    if (spots.size() < static_cast<size_t>(Q31_MainController::kFirstMakingSpot + Q31_MainController::kMakingSpotCount)) return;
    const Vec2 top = spots[Q31_MainController::kFirstMakingSpot];
    const Vec2 bottom = spots[Q31_MainController::kFirstMakingSpot + Q31_MainController::kMakingSpotCount - 1];
    setPosition(top);
    currentPosition = top;
    if (Image* b = breadBottom.get()) {
        if (foodID >= 0 && foodID < static_cast<int>(m->breadBottoms.size())) b->setSprite(m->breadBottoms[static_cast<size_t>(foodID)]);
        b->gameObject()->setActive(true);
        // Placed after the bread itself has moved, because the bottom is its child and would be
        // carried along.
        b->transform()->setPosition(m->worldPoint(bottom));
    }
    // The bread's supply slot is empty now: a fresh one takes its place.
    m->spawnIfSlotsEmpty();
}

void Q31_Food::mouseDrag(Vec2 pointer) {
    if (!isDragging) transform()->setAsLastSibling();  // drawn above its layer while carried
    isDragging = true;
    // Runs on every drag event; controlMiddleStack() returns early once the stack is closed or
    // closing.
    if (isProduct)
        if (Q31_MainController* m = mc.get()) m->controlMiddleStack(false);
    setPosition(pointer);
}

void Q31_Food::mouseUp(Vec2 pointer) {
    Q31_MainController* m = mc.get();
    if (!m || !alive()) return;
    m->playFxBySoundState(eQ31FxSoundStates::DRAGGING_FINISHED, 1, 1);
    isDragging = false;
    if (isProduct) m->controlMiddleStack(true);
    tryToDrop(pointer);
}

void Q31_Food::tryToDrop(Vec2 releasePoint) {
    Q31_MainController* m = mc.get();
    if (!m) return;
    bool dropped = false;
    // Distance is taken from the release point, so putting the item back does not change it. With
    // a threshold of 80, a release 40 across and 60 up from a spot (about 72) is close enough; 60
    // and 60 (about 85) is not.
    for (size_t i = 0; i < possibleDestinationsToDrop.size(); ++i) {
        const Vec2 spot = possibleDestinationsToDrop[i];
        // The item is put back before the next spot is looked at, so only the first spots
        // see it where it was released.
        if ((releasePoint - spot).length() >= dropThreshold || !m->checkSpotAvailable(spot)) {
            setPosition(currentPosition);
            continue;
        }
        if (i == 1 && !isProduct) continue;  // the middle window takes only products
        dropTo(static_cast<int>(i));
        dropped = true;
        break;
    }
    if (dropped) return;
    setPosition(currentPosition);
    bool onSlot = false;
    for (Vec2 s : m->Slots)
        if (Q31_MainController::near(currentPosition, s, Q31_MainController::kNear)) onSlot = true;
    // A bread is only pressed, never carried: it does not shake (a shake would throw its
    // bottom half, a child of it, about the column).
    if (!onSlot && !isBread && shakeTween.isActive()) shakeTween.restart();
}

// Rests the item on the spot first, then applies that spot's rule, which may destroy it. An
// ingredient released at window 0, for example, passes tryToDrop() and is destroyed here, as is a
// product at a window whose isOpeningOccupied entry is false.
void Q31_Food::dropTo(int spotIndex) {
    Q31_MainController* m = mc.get();
    if (!m || spotIndex < 0 || spotIndex >= static_cast<int>(possibleDestinationsToDrop.size())) return;
    const Vec2 spot = possibleDestinationsToDrop[static_cast<size_t>(spotIndex)];
    setPosition(spot);
    currentPosition = spot;
    bool destroyed = false;
    auto destroyThis = [&] {
        if (!destroyed) DestroyFood();
        destroyed = true;
    };
    if (spotIndex == Q31_MainController::kCupHolder) {
        onCupHolder = true;
        if (!isDrink) destroyThis();
    } else {
        onCupHolder = false;
    }
    if (spotIndex < Q31_MainController::kWindowCount) {
        const bool waiting = m->isOpeningOccupied[static_cast<size_t>(spotIndex)];
        if (!(isProduct && waiting)) destroyThis();
    }
    if (m->onMakingSpot(currentPosition)) {
        if (!isBread) floatTween.play();
        if (isDrink) destroyThis();
        if (GameObject* layer = m->ingredientParent.get()) transform()->setParent(layer->transform(), true);
    } else {
        floatTween.pause();
        if (GameObject* layer = m->foodParent.get()) transform()->setParent(layer->transform(), true);
    }
    if (spotIndex == Q31_MainController::kTrash && !destroyed) m->moveToTrash(*this);
    // Comes last, when the item has left its slot or died, so the vacated slot is found empty and
    // refilled.
    m->spawnIfSlotsEmpty();
}
