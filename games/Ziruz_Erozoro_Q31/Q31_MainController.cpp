/*
 * Holds the kitchen's shared state: the spots, the supply slots, the items, the middle stack, the
 * drink machine and the trash. start() measures spots and slots from the scene and fills the
 * slots; after that, items call back in as they are pressed, dragged and dropped. burgerReady()
 * turns the column into recipe text, and a match makes the stack fall onto the plate and become a
 * product. The drink machine is polled from update() instead. Items are found by comparing points
 * in the game's space, so every position has to go through spacePoint() and worldPoint().
 */
#include "games/Ziruz_Erozoro_Q31/Q31_MainController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITweens.h"
#include "games/Ziruz_Erozoro_Q31/Q31_Food.h"
#include "games/Ziruz_Erozoro_Q31/Q31_LevelController.h"
#include "games/Ziruz_Erozoro_Q31/Q31_UIController.h"

using namespace engine;
using Q31::eQ31FxSoundStates;

Q31_MainController::Q31_MainController()
    : ControllerGameManager({.gameId = kGameId,
                             .minLevel = 1,
                             .maxLevel = Q31_LevelController::kMaxLevel,
                             .levelChangeLog = games::controller::LevelChangeLog::None,
                             .logSoundStates = false}) {
    levelScores.assign(Q31::kLevelPoints.begin(), Q31::kLevelPoints.end());
    // After its digit and hyphen, each key here must match a key returned by statValues().
    statDescriptions = {
        {"0-numberOfCorrectBurgerOrdersTotal", "Burgers served "},
        {"1-numberOfCorrectDrinkOrdersTotal", "Drinks served "},
        {"2-numberOfIncorrectDrinkOrdersTotal", "Wrong drinks served "},
        {"3-numberOfIncorrectBurgerOrdersTotal", "Wrong burgers served "},
        {"4-numberOfTimedOutOrdersTotal", "Orders timed out "},
    };
}

// --- lifecycle ---------------------------------------------------------------------------------

void Q31_MainController::start() {
    if (Image* fx = drinkFX.get()) fx->gameObject()->setActive(false);
    SetInGameTopbarTimerStatus(false);
    initBaseOperations(kGameId);
    if (Q31_LevelController* l = lc.get()) {
        l->level = Q31_LevelController::clampLevel(gameScoreViewModel.level);
        _level = l->level;
    }
    // Order matters: each spawned item copies the spot list in init(), and spawning goes through
    // Slots, so both lists must be filled before the first spawn.
    setSpots();
    setSlots();
    spawnIfSlotsEmpty();
    createMenu();
}

void Q31_MainController::update() { checkDrinkFilling(); }

void Q31_MainController::CustomStart() {
    ControllerGameManager::CustomStart();
    if (Q31_UIController* u = uiController.get()) u->setUI();
}

// --- end and statistics ------------------------------------------------------------------------

void Q31_MainController::handleGameOver(int32_t score) {
    // The level controller's value wins; the stored _level is used only when there is no level
    // controller.
    const int32_t level = lc ? lc->level : _level;
    _level = level;
    endPlay({.level = level, .score = score, .status = eGameOverStatus::GAMEOVER});
}

IQRealtimeDB::StatData Q31_MainController::statValues() const {
    return {
        {"numberOfCorrectBurgerOrdersTotal", numberOfCorrectBurgerOrdersTotal},
        {"numberOfCorrectDrinkOrdersTotal", numberOfCorrectDrinkOrdersTotal},
        {"numberOfIncorrectBurgerOrdersTotal", numberOfIncorrectBurgerOrdersTotal},
        {"numberOfIncorrectDrinkOrdersTotal", numberOfIncorrectDrinkOrdersTotal},
        {"numberOfTimedOutOrdersTotal", numberOfTimedOutOrdersTotal},
    };
}

// --- points of the game's space ------------------------------------------------------------

Vec2 Q31_MainController::spacePoint(const Transform* t) const {
    // Without a root, world coordinates pass through unchanged here and in worldPoint(), so the
    // two remain inverses of each other.
    const RectTransform* root = space.get();
    if (!t) return {};
    if (!root) return t->position().xy();
    return root->inverseTransformPoint(t->position()).xy();
}

Vec2 Q31_MainController::screenToSpace(Vec2 screen) const {
    RectTransform* root = space.get();
    if (!root) return screen;
    Canvas* canvas = root->gameObject()->getComponentInParent<Canvas>();
    Vec2 local{};
    if (canvas && canvas->screenPointToLocal(root, screen, local)) {
        const Vec2 pivot = root->pivot(), size = root->size();
        // Adding pivot times size moves the origin from the pivot to the corner. With a pivot of
        // 0.5, 0.5 and a size of 1080 x 1920, local (0, 0) becomes (540, 960).
        return {local.x + pivot.x * size.x, local.y + pivot.y * size.y};
    }
    return root->inverseTransformPoint({screen.x, screen.y, 0}).xy();
}

Vec3 Q31_MainController::worldPoint(Vec2 p) const {
    const RectTransform* root = space.get();
    return root ? root->transformPoint({p.x, p.y, 0}) : Vec3{p.x, p.y, 0};
}

bool Q31_MainController::onMakingSpot(Vec2 p) const {
    for (Vec2 s : BurgerMakingSpots)
        if (near(p, s, kNear)) return true;
    return false;
}

// Returns a fresh list of raw pointers, so callers can request destruction or append to foods
// while looping over it. Use it at once and do not store it, as the pointers do not track an
// item's end.
std::vector<Q31_Food*> Q31_MainController::livingFoods() const {
    std::vector<Q31_Food*> out;
    out.reserve(foods.size());
    for (const auto& r : foods)
        if (Q31_Food* f = r.get(); f && f->alive()) out.push_back(f);
    return out;
}

// --- kitchen set-up ------------------------------------------------------------------------

void Q31_MainController::setSpots() {
    Spots.clear();
    BurgerMakingSpots.clear();
    GameObject* root = SpotsObject.get();
    if (!root) return;
    const Transform* rt = root->transform();
    for (int i = 0; i < rt->childCount(); ++i) {
        const Transform* child = rt->child(i);
        if (child->childCount() > 0) {
            for (int j = 0; j < child->childCount(); ++j) {
                Spots.push_back(spacePoint(child->child(j)));
                BurgerMakingSpots.push_back(spacePoint(child->child(j)));
            }
        } else {
            Spots.push_back(spacePoint(child));
        }
    }
    if (Spots.size() < static_cast<size_t>(kFirstMakingSpot + kMakingSpotCount))
        Log::warning("Q31: the kitchen has " + std::to_string(Spots.size()) + " spots");
}

// A slot's index becomes the foodID of what spawns there, so the order of the buttons decides
// which food each one supplies.
void Q31_MainController::setSlots() {
    Slots.clear();
    if (GameObject* b = Buttons.get())
        for (int i = 0; i < b->transform()->childCount(); ++i) Slots.push_back(spacePoint(b->transform()->child(i)));
}

void Q31_MainController::spawnIfSlotsEmpty() {
    const auto living = livingFoods();
    for (size_t i = 0; i < Slots.size(); ++i) {
        // Tests where items are now, not where they rest, so an item carried away from its slot no
        // longer holds it.
        const bool taken = std::any_of(living.begin(), living.end(), [&](Q31_Food* f) { return near(f->position(), Slots[i], kNear); });
        if (!taken) spawnFood(Slots[i], static_cast<int>(i));
    }
}

Q31_Food* Q31_MainController::spawnFood(Vec2 slot, int index) {
    if (!FoodInstance || !foodParent) return nullptr;
    Q31_Food* f = FoodInstance(foodParent.get());
    if (!f) return nullptr;
    f->mc = Ref<Q31_MainController>(this);
    // The id and the position must be set before init(), which derives the item's kind and its
    // resting point from them.
    f->foodID = index;
    if (index >= 0 && index < static_cast<int>(foodSprites.size())) f->setSprite(foodSprites[static_cast<size_t>(index)]);
    f->setPosition(slot);
    f->init();
    foods.emplace_back(f);
    return f;
}

void Q31_MainController::createMenu() {
    Menu.clear();
    MenuStrings.clear();
    for (const Q31::Recipe& r : Q31::kRecipes) Menu.emplace_back(std::string(r.text), r.burgerId);
    for (const auto& [text, id] : Menu) MenuStrings.push_back(text);
}

// --- spots -------------------------------------------------------------------------------------

bool Q31_MainController::checkSpotAvailable(Vec2 droppedSpot) const {
    for (Q31_Food* f : livingFoods()) {
        if (near(f->position(), droppedSpot, kTaken)) return false;
        // A pressed bread takes two spots: its own, and the one under its bottom half. An
        // unpressed bread's bottom is inactive and blocks nothing.
        if (f->isBread) {
            Image* bottom = f->breadBottom.get();
            if (bottom && bottom->gameObject()->activeSelf() && (f->breadBottomPosition() - droppedSpot).length() < 0.5f) return false;
        }
    }
    return true;
}

// Tests resting points, so whatever belongs at the top or bottom making spot goes, even if it is
// being dragged at the moment.
void Q31_MainController::clearBreadSpots() {
    if (BurgerMakingSpots.size() < static_cast<size_t>(kMakingSpotCount)) return;
    const Vec2 top = BurgerMakingSpots.front(), bottom = BurgerMakingSpots.back();
    for (Q31_Food* f : livingFoods())
        if (near(f->currentPosition, top, kNear) || near(f->currentPosition, bottom, kNear)) f->DestroyFood();
}

void Q31_MainController::clearPlate() {
    if (!plate) return;
    const Vec2 p = spacePoint(plate->transform());
    for (Q31_Food* f : livingFoods())
        if (near(f->currentPosition, p, kNear)) f->DestroyFood();
}

// --- the make step -----------------------------------------------------------------------------

std::string Q31_MainController::stackText() const {
    std::string text;
    const auto living = livingFoods();
    for (Vec2 spot : BurgerMakingSpots)
        for (Q31_Food* f : living)
            if (near(f->position(), spot, kNear)) text += std::to_string(f->foodID) + " ";
    return text;
}

void Q31_MainController::burgerReady() { convertIDtoOrder(stackText()); }

int Q31_MainController::recipeBurger(const std::string& text) const {
    for (const auto& [recipe, id] : Menu)
        if (recipe == text) return id;
    return -1;
}

// Text that matches no recipe leaves the stack as it is. On a match the burger is made only when
// the fall completes, so the product appears as the ingredients reach the plate.
void Q31_MainController::convertIDtoOrder(const std::string& madeBurgerWithFoodID) {
    const int burgerId = recipeBurger(madeBurgerWithFoodID);
    if (burgerId < 0) return;
    Tween fall = startIngredientsFallingSequence();
    lastFallSequence = fall;
    // The callback may run after the controller is gone, so it holds a Ref and checks it rather
    // than capturing this.
    Ref<Q31_MainController> self(this);
    fall.onComplete([self, burgerId] {
        Q31_MainController* m = self.get();
        if (!m) return;
        m->playFxBySoundState(eQ31FxSoundStates::BURGER_READY, 1, 1);
        if (!m->FoodInstance || !m->foodParent || !m->plate) return;
        Q31_Food* f = m->FoodInstance(m->foodParent.get());
        if (!f) return;
        f->mc = self;
        if (burgerId < static_cast<int>(m->readyBurgerSprites.size())) f->setSprite(m->readyBurgerSprites[static_cast<size_t>(burgerId)]);
        f->setPosition(m->spacePoint(m->plate->transform()));
        f->isProduct = true;
        // For a ready burger foodID holds the recipe's burger id, not a supply slot index.
        f->foodID = burgerId;
        f->init();
        m->foods.emplace_back(f);
        m->controlMiddleStack(true);
    });
}

Tween Q31_MainController::startIngredientsFallingSequence() {
    controlMiddleStack(false);
    // Comes before the living items are listed, so an old burger on the plate is already counted
    // as dead.
    clearPlate();
    Sequence seq = Tweens::sequence(this);
    const Vec2 platePoint = plate ? spacePoint(plate->transform()) : Vec2{};
    int n = 0;
    const auto living = livingFoods();
    for (Vec2 spot : BurgerMakingSpots) {
        for (Q31_Food* f : living) {
            if (!near(f->currentPosition, spot, kNear)) continue;
            f->transform()->setSiblingIndex(n);
            const float h = kSpaceHeight;
            // With a height of 1920 the first item lands 50 units above the plate point and each
            // later one 15 lower: 50, 35, 20, 5. The pile thus keeps the column's order.
            const Vec2 to{platePoint.x, platePoint.y + h * 0.026041666f - h * 0.0078125f * static_cast<float>(n)};
            // A hidden item (the stack closed) shows while it falls.
            f->gameObject()->setActive(true);
            Ref<Q31_Food> fr(f);
            Tween move = tweenMove(f->transform(), worldPoint(to), 0.75f).setEase(Ease::Linear).onComplete([fr] {
                fr.with([](Q31_Food& x) { x.DestroyFood(); });
            });
            seq.join(move);
            if (Image* bottom = f->breadBottom.get(); bottom && bottom->gameObject()->activeSelf()) {
                // Moves the bottom half out from under its bread, so that it falls on its own path
                // instead of being carried by the bread's move.
                if (GameObject* layer = ingredientParent.get()) {
                    bottom->transform()->setParent(layer->transform(), true);
                    bottom->transform()->setAsFirstSibling();
                }
                Ref<GameObject> b(bottom->gameObject());
                Tween drop = tweenMove(bottom->transform(), worldPoint(platePoint), 0.75f).setEase(Ease::Linear).onComplete([b] {
                    if (GameObject* g = b.get()) GameObject::destroy(g);
                });
                seq.join(drop);
                // The bread lets go of its bottom here; from now on the drop tween's callback is
                // what destroys it.
                f->breadBottom.reset();
            }
            ++n;
        }
    }
    return seq;
}

// Opens or closes the making column with a 0.25 s height tween. The make button and the items
// switch when the tween ends, or the items switch at once if there is no background. Asking for
// the current state does nothing, which lets mouseDrag() call this on every event.
void Q31_MainController::controlMiddleStack(bool isActive) {
    if (isMiddleStackOpen == isActive) return;
    // Finishes a running tween before the flag changes, so two tweens never pull the background's
    // height in different directions.
    if (openCloseTween.isActive()) openCloseTween.complete(true);
    isMiddleStackOpen = isActive;
    RectTransform* bg = middleStackBackground.get();
    if (!bg) {
        setSlotsActive(isActive);
        return;
    }
    // Active during the tween in both directions; the callback hides it again after closing.
    bg->gameObject()->setActive(true);
    Ref<Q31_MainController> self(this);
    openCloseTween = tweenHeight(bg, isActive ? kStackOpenHeight : 0.0f, 0.25f).onComplete([self, isActive] {
        Q31_MainController* m = self.get();
        if (!m) return;
        if (RectTransform* b = m->middleStackBackground.get()) b->gameObject()->setActive(isActive);
        if (GameObject* button = m->makeButton.get()) button->setActive(isActive);
        m->setSlotsActive(isActive);
    });
}

void Q31_MainController::setSlotsActive(bool isActive) {
    for (const auto& r : foods) {
        Q31_Food* f = r.get();
        // The item being dragged stays visible even while it passes over a making spot.
        if (!f || !f->alive() || f->isDragging) continue;
        // Where the item is now: a falling stack has left its spots and stays in sight.
        if (onMakingSpot(f->position())) f->gameObject()->setActive(isActive);
    }
}

// --- drink machine -----------------------------------------------------------------------------

Q31_Food* Q31_MainController::checkCupPresent() const {
    Q31_Food* last = nullptr;
    for (Q31_Food* f : livingFoods())
        if (f->onCupHolder) last = f;
    return last;
}

// Runs every frame. An empty holder resets the timer, a cup at rest fills, and lifting an
// unfinished cup cancels the fill, so it starts again from zero when put back. Lifting a finished
// cup turns the machine's light back to white.
void Q31_MainController::checkDrinkFilling() {
    Q31_Food* cup = checkCupPresent();
    if (!cup) {
        drinkFillingTimer = 0;
        return;
    }
    if (cup->drinkReady && cup->isDragging)
        if (Image* light = drinkMachineLight.get()) light->setColor(Color::white());
    if (!cup->isDrink || cup->drinkReady) return;
    if (cup->isDragging) {
        drinkInterrupted();
        return;
    }
    fillDrink(*cup);
}

void Q31_MainController::fillDrink(Q31_Food& cup) {
    // The flag limits the filling sound to one play per fill, although this method runs every
    // frame.
    if (!drinkFillingSoundStarted) {
        playFxBySoundState(eQ31FxSoundStates::DRINK_FILLING, 0.5f, 1);
        drinkFillingSoundStarted = true;
    }
    const int which = cup.foodID - Q31::kFirstCup;
    // Clamped so that the index stays within the two mask colours.
    const Color c = cup.drinkMaskColors[static_cast<size_t>(std::clamp(which, 0, 1))];
    if (Image* fx = drinkFX.get()) {
        fx->gameObject()->setActive(true);
        fx->setColor(c);
    }
    if (Image* mask = cup.drinkMask.get()) {
        mask->gameObject()->setActive(true);
        // Shows the time gathered up to the previous frame: a quarter of drinkFillingTimerReset
        // gives a fill of 0.25. This frame's time is added afterwards.
        mask->setFillAmount(std::clamp(drinkFillingTimer / drinkFillingTimerReset, 0.0f, 1.0f));
    }
    drinkFillingTimer += Time::deltaTime;
    if (drinkFillingTimer >= drinkFillingTimerReset) drinkReady(cup);
}

void Q31_MainController::drinkInterrupted() {
    if (Image* fx = drinkFX.get()) fx->gameObject()->setActive(false);
    drinkFillingSoundStarted = false;
    drinkFillingTimer = 0;
}

void Q31_MainController::drinkReady(Q31_Food& cup) {
    playFxBySoundState(eQ31FxSoundStates::DRINK_READY, 1, 1);
    drinkFillingTimer = 0;
    drinkFillingSoundStarted = false;
    if (Image* light = drinkMachineLight.get()) light->setColor(Color{0, 1, 0, 1});
    cup.drinkReady = true;
    // As a product the cup is now accepted by a window where isOpeningOccupied is set, and
    // dragging it closes the middle stack.
    cup.isProduct = true;
    if (Image* mask = cup.drinkMask.get()) mask->setFillAmount(1);
    if (Image* fx = drinkFX.get()) fx->gameObject()->setActive(false);
}

// --- trash -------------------------------------------------------------------------------------

void Q31_MainController::moveToTrash(Q31_Food& food) {
    playFxBySoundState(eQ31FxSoundStates::MOVE_TO_TRASH, 1, 1);
    Image* trash = trashImage.get();
    if (trash && trashOpened) trash->setSprite(trashOpened);
    // Done before the image check, so the item is destroyed even when there is no trash image to
    // animate.
    food.DestroyFood();
    if (!trash) return;
    if (trashPunch_.isActive()) trashPunch_.complete(true);
    // Back to normal size before the new punch, which would otherwise start from whatever scale
    // the last one left.
    trash->transform()->setLocalScale({1, 1, 1});
    Ref<Q31_MainController> self(this);
    trashPunch_ = tweenPunchScale(trash->transform(), {1.3f, 1.3f, 0}, 0.5f, 5, 2).onComplete([self] {
        Q31_MainController* m = self.get();
        if (!m) return;
        if (Image* t = m->trashImage.get(); t && m->trashClosed) t->setSprite(m->trashClosed);
    });
}
