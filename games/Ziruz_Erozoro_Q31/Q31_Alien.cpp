/*
 * Runs one alien customer from arrival to departure. start() slides it to the booth, and the end
 * of that tween opens an order: a random recipe and drink, shown row by row in the dialog. From
 * then on two routines run side by side, one counting down the patience time and one polling the
 * window for food handed over. Whichever settles the order first sets orderSucceed or orderFailed,
 * and the others stop when they next test resolved(). Both outcomes go through moveToExit(), and
 * the last alien to finish leaving triggers the level controller's next step.
 */
#include "games/Ziruz_Erozoro_Q31/Q31_Alien.h"

#include <algorithm>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UITweens.h"
#include "games/Ziruz_Erozoro_Q31/Q31_Food.h"
#include "games/Ziruz_Erozoro_Q31/Q31_LevelController.h"
#include "games/Ziruz_Erozoro_Q31/Q31_MainController.h"
#include "games/Ziruz_Erozoro_Q31/Q31_UIController.h"

using namespace engine;
using Q31::eQ31FxSoundStates;

namespace {
// With this many ingredients or more, the drink indicator is not moved and stays at its own
// position.
constexpr int kItemRows = 6;

// Gives an empty Ref when no object has that name, so callers test the result before use.
template <class T>
Ref<T> componentOfObject(const char* name) {
    GameObject* go = GameObject::find(name);
    return Ref<T>(go ? go->getComponent<T>() : nullptr);
}
} // namespace

// alienType is stored even when the id is outside alienSprites; in that case the picture simply
// stays as it was.
void Q31_Alien::setAlienSprite(int spriteID) {
    alienType = spriteID;
    if (Image* i = alienSpriteRenderer.get(); i && spriteID >= 0 && spriteID < static_cast<int>(alienSprites.size()))
        i->setSprite(alienSprites[static_cast<size_t>(spriteID)]);
}

// Must run before start(), because moveToBooth() tweens towards takeFoodPoint from wherever this
// places the alien.
void Q31_Alien::setVectors(Vec2 starting, Vec2 booth, Vec2 leave) {
    startingPoint = starting;
    takeFoodPoint = booth;
    leavingPoint = leave;
    placeAt(startingPoint);
}

void Q31_Alien::placeAt(Vec2 p) {
    if (auto* rt = RectTransform::of(gameObject())) rt->setAnchoredPosition(p);
}

// Rows are the direct children of the dialog, counted from 0. An index out of range, or a child
// without an Image, gives null, so callers check before drawing.
Image* Q31_Alien::row(int i) const {
    Image* d = foodDialog.get();
    if (!d || i < 0 || i >= d->transform()->childCount()) return nullptr;
    return d->transform()->child(i)->gameObject()->getComponent<Image>();
}

// Finds the booth slot by position, since the alien stores no index: the first spot less than one
// unit from window() matches. Returns -1 when nothing matches, and callers must test that before
// indexing isOpeningOccupied.
int Q31_Alien::windowIndex() const {
    Q31_MainController* m = mc.get();
    if (!m) return -1;
    const Vec2 w = window();
    for (int i = 0; i < Q31_MainController::kWindowCount && i < static_cast<int>(m->Spots.size()); ++i)
        if ((m->Spots[static_cast<size_t>(i)] - w).length() < 1) return i;
    return -1;
}

void Q31_Alien::start() {
    // References already assigned are kept; only the empty ones are looked up by object name.
    if (!mc) mc = componentOfObject<Q31_MainController>("MainController");
    if (!lc) lc = componentOfObject<Q31_LevelController>("LevelController");
    if (!ui) ui = componentOfObject<Q31_UIController>("UIController");
    boothYOffset = static_cast<int32_t>(Q31_MainController::kSpaceHeight) / 7;
    if (Image* d = foodDialog.get()) d->gameObject()->setActive(false);
    if (GameObject* t = timerContainer.get()) t->setActive(false);
    moveToBooth();
}

void Q31_Alien::moveToBooth() {
    if (Q31_MainController* m = mc.get()) m->playFxBySoundState(eQ31FxSoundStates::ALIEN_ARRIVING, 0.5f, 1);
    auto* rt = RectTransform::of(gameObject());
    if (!rt) return;
    Ref<Q31_Alien> self(this);
    move_ = tweenAnchorPos(rt, takeFoodPoint, tweenDuration).onComplete([self] { self.with([](Q31_Alien& a) { a.handleOrder(); }); });
}

// Food and drink are picked before the checking routine starts, so foodID and drinkID are already
// set when the first item is compared.
void Q31_Alien::handleOrder() {
    arrived_ = true;
    Q31_MainController* m = mc.get();
    if (m) {
        m->playFxBySoundState(eQ31FxSoundStates::ALIEN_ORDER_OPEN, 0.5f, 1);
        const int w = windowIndex();
        if (w >= 0) m->isOpeningOccupied[static_cast<size_t>(w)] = true;
    }
    randomSelectFood();
    randomSelectDrink();
    startRoutine(startOrderTimer());
    startRoutine(checkOrderPlaced());
}

void Q31_Alien::randomSelectFood() {
    Q31_MainController* m = mc.get();
    Q31_LevelController* l = lc.get();
    // MenuStrings and Menu are parallel lists, the text from one and the id from the other at the
    // same index, so differing sizes mean no order is chosen.
    if (!m || m->MenuStrings.empty() || m->Menu.size() != m->MenuStrings.size()) return;
    const int level = l ? l->level : 1;
    // Higher levels open more of the menu. At level 1 with 20 recipes n is 11, so the pick falls
    // among the first eleven; from level 10 on all 20 are available.
    const int n = std::min<int>(static_cast<int>(m->MenuStrings.size()), level + 10);
    recipeIndex_ = Random::range(0, n);
    std::string text = m->MenuStrings[static_cast<size_t>(recipeIndex_)];
    if (!text.empty() && text.back() == ' ') text.pop_back();
    foodString = text;
    foodID = m->Menu[static_cast<size_t>(recipeIndex_)].second;
    std::vector<int> ids;
    std::istringstream in(foodString);
    // The recipe text is a list of sprite ids parted by spaces: "3 5 2 " loses its final space and
    // becomes 3, 5, 2, one dialog row for each.
    for (int id; in >> id;) ids.push_back(id);
    setFoodDialog(static_cast<int>(ids.size()));
    startRoutine(showOrderOneByOne(std::move(ids)));
}

void Q31_Alien::randomSelectDrink() {
    const int index = Random::range(0, 2);
    if (Image* d = drinkIndicator.get(); d && index < static_cast<int>(drinkIndicatorSprites.size()))
        d->setSprite(drinkIndicatorSprites[static_cast<size_t>(index)]);
    // The same index picks the picture and the id, so drinkIndicatorSprites must follow the order
    // of the cup ids that start at kFirstCup.
    drinkID = Q31::kFirstCup + index;
}

void Q31_Alien::setFoodDialog(int activeChildCount) {
    activeIngredientCount = activeChildCount;
    Image* d = foodDialog.get();
    if (!d) return;
    d->gameObject()->setActive(true);
    // Rows start hidden because showOrderOneByOne() reveals them one at a time.
    for (int i = 0; i < d->transform()->childCount(); ++i) d->transform()->child(i)->gameObject()->setActive(false);
    if (GameObject* t = timerContainer.get()) t->setActive(true);
    Q31_LevelController* l = lc.get();
    // The dialog and timer move to a shared layer, apart from the alien's own sibling order.
    // moveToExit() puts both back under the alien.
    if (GameObject* layer = l ? l->alienFoodDialogParent.get() : nullptr) {
        transform()->setAsFirstSibling();
        d->transform()->setParent(layer->transform(), true);
        d->transform()->setAsLastSibling();
        if (GameObject* t = timerContainer.get()) {
            t->transform()->setParent(layer->transform(), true);
            t->transform()->setAsLastSibling();
        }
    }
    setDialogHeight(activeChildCount);
}

void Q31_Alien::setDialogHeight(int numberOfElements) {
    Image* d = foodDialog.get();
    if (!d) return;
    const int rows = std::max(1, d->transform()->childCount());
    // The full height is divided evenly by the child count, and one row is added to the requested
    // number. With foodDialogSizeY 700, 7 children and 3 elements, the height becomes 700 / 7 * 4
    // = 400.
    const float height = foodDialogSizeY / static_cast<float>(rows) * static_cast<float>(numberOfElements + 1);
    // A resize can begin while the last one is still running, and two tweens would pull the height
    // in different directions.
    if (dialogHeight_.isActive()) dialogHeight_.kill();
    dialogHeight_ = tweenHeight(d->rectTransform(), height, 0.5f);
}

Routine Q31_Alien::showOrderOneByOne(std::vector<int> ids) {
    for (size_t i = 0; i < ids.size(); ++i) {
        // Tested again after each one-second wait, since the order may have been settled or the
        // food delivered meanwhile. Once gotFood is set the rows show the tick, and continuing
        // would draw ingredients over it.
        if (resolved() || gotFood) co_return;
        Q31_MainController* m = mc.get();
        // An id without a sprite leaves its row hidden but still takes its second.
        if (Image* r = row(static_cast<int>(i)); r && m && ids[i] >= 0 && ids[i] < static_cast<int>(m->foodSprites.size())) {
            r->setSprite(m->foodSprites[static_cast<size_t>(ids[i])]);
            r->gameObject()->setActive(true);
        }
        auto wait = seconds(1);
        co_await wait;
    }
    if (resolved() || gotFood) co_return;
    Image* drink = drinkIndicator.get();
    if (!drink) co_return;
    // The drink goes into the first row after the ingredients: with three of them in rows 0 to 2,
    // it takes the position of row 3.
    if (ids.size() < static_cast<size_t>(kItemRows))
        if (Image* next = row(static_cast<int>(ids.size())))
            drink->rectTransform()->setAnchoredPosition(next->rectTransform()->anchoredPosition());
    drink->gameObject()->setActive(true);
}

Routine Q31_Alien::startOrderTimer() {
    while (true) {
        if (resolved()) co_return;
        // The comparison includes the limit itself. Counting from 0 with orderTimer 30, passes 0
        // to 30 each wait a second and the next one fails the order.
        if (orderTimerCount <= orderTimer) {
            // The bar fills up as time runs out; a limit of zero shows it full instead of dividing
            // by zero.
            if (Image* fill = timerImage.get()) fill->setFillAmount(orderTimer > 0 ? orderTimerCount / orderTimer : 1.0f);
            orderTimerCount += 1;
            // Uses the count already raised. With a limit of 30 and a threshold of 10, the sound
            // first plays when the count reaches 21, then once a second.
            if (orderTimer - orderTimerCount < warningThresholdSeconds)
                if (Q31_MainController* m = mc.get()) m->playFxBySoundState(eQ31FxSoundStates::ALIEN_COUNTDOWN_WARNING, 1, 1);
            auto wait = seconds(1);
            co_await wait;
        } else {
            if (Q31_MainController* m = mc.get()) ++m->numberOfTimedOutOrdersTotal;
            handleOrderFailed();
            co_return;
        }
    }
}

// Polls ten times a second for food within kWindowReach of the window. The plate and the drink may
// come in either order or in the same pass.
Routine Q31_Alien::checkOrderPlaced() {
    while (!resolved()) {
        Q31_MainController* m = mc.get();
        if (m) {
            const Vec2 w = window();
            for (Q31_Food* f : m->livingFoods()) {
                if (!Q31_MainController::near(f->currentPosition, w, kWindowReach)) continue;
                // Every item handed over is taken; only the first wrong one fails the order.
                const bool counts = !resolved();
                if (f->isDrink) {
                    // A drink that is not ready, or a second correct one after gotDrink, falls to
                    // the other branch and fails the order just like a wrong cup. The burger
                    // branch treats a repeated plate the same way.
                    if (f->foodID == drinkID && f->drinkReady && !gotDrink) {
                        if (counts) {
                            gotDrink = true;
                            if (Image* d = drinkIndicator.get(); d && correctImage) d->setSprite(correctImage);
                            ++m->numberOfCorrectDrinkOrdersTotal;
                            Log::info("Correct Drink");
                        }
                    } else if (counts) {
                        ++m->numberOfIncorrectDrinkOrdersTotal;
                        handleOrderFailed();
                    }
                } else {
                    if (f->foodID == foodID && !gotFood) {
                        if (counts) {
                            Log::info("Correct Food");
                            ++m->numberOfCorrectBurgerOrdersTotal;
                            gotFood = true;
                            if (Image* d = foodDialog.get()) {
                                const int n = d->transform()->childCount();
                                // Stops one short, so the last child of the dialog is left as it
                                // is.
                                for (int i = 0; i + 1 < n; ++i) d->transform()->child(i)->gameObject()->setActive(false);
                            }
                            // Shrinks the dialog to the tick in row 0 and the drink in row 1.
                            setDialogHeight(2);
                            if (Image* r0 = row(0)) {
                                if (correctImage) r0->setSprite(correctImage);
                                r0->gameObject()->setActive(true);
                                if (Image* drink = drinkIndicator.get())
                                    if (Image* r1 = row(1)) drink->rectTransform()->setAnchoredPosition(r1->rectTransform()->anchoredPosition());
                            }
                            if (Image* drink = drinkIndicator.get()) drink->gameObject()->setActive(true);
                        }
                    } else if (counts) {
                        ++m->numberOfIncorrectBurgerOrdersTotal;
                        handleOrderFailed();
                    }
                }
                // Items that no longer count are removed too, so nothing taken stays at the
                // window.
                f->DestroyFood();
            }
            // Runs after the whole list, so a correct plate followed by a wrong drink in the same
            // pass has already failed and cannot succeed here.
            checkOrderCompleted();
        }
        auto wait = seconds(0.1);
        co_await wait;
    }
}

void Q31_Alien::checkOrderCompleted() {
    if (resolved() || !gotFood || !gotDrink) return;
    if (Q31_LevelController* l = lc.get()) {
        // Counters are raised before moveToExit(), which refreshes the monitor.
        ++l->numberOfCorrectOrdersCurrentLevel;
        ++l->numberOfCorrectOrders;
    }
    orderSucceed = true;
    if (Image* d = foodDialog.get()) d->gameObject()->setActive(false);
    if (GameObject* t = timerContainer.get()) t->setActive(false);
    moveToExit();
}

// Reached from both the timer and the food check; the guard lets only the first call count a wrong
// order.
void Q31_Alien::handleOrderFailed() {
    if (resolved()) return;
    orderFailed = true;
    if (Image* d = foodDialog.get()) d->gameObject()->setActive(false);
    if (GameObject* t = timerContainer.get()) t->setActive(false);
    if (Q31_LevelController* l = lc.get()) ++l->numberOfWrongOrders;
    if (Q31_MainController* m = mc.get()) m->playFxBySoundState(eQ31FxSoundStates::ALIEN_ORDER_FAILED, 0.5f, 1);
    moveToExit();
}

void Q31_Alien::moveToExit() {
    if (leaving_) return;
    leaving_ = true;
    if (Q31_UIController* u = ui.get()) u->updateMonitorInfo();
    if (Image* d = foodDialog.get()) d->transform()->setParent(transform(), true);
    if (GameObject* t = timerContainer.get()) t->transform()->setParent(transform(), true);
    // An entry tween still running would compete with the exit for the same position.
    if (move_.isActive()) move_.kill();
    if (auto* rt = RectTransform::of(gameObject())) {
        Ref<Q31_Alien> self(this);
        // A fixed time: the exit does not stretch with a slow frame.
        move_ = tweenAnchorPos(rt, leavingPoint, kExitSeconds).onComplete([self] { self.with([](Q31_Alien& a) { a.handleExit(); }); });
    }
    if (Q31_MainController* m = mc.get()) {
        const int w = windowIndex();
        // The window is released as the alien starts to leave, not when it is gone.
        if (w >= 0) m->isOpeningOccupied[static_cast<size_t>(w)] = false;
    }
}

void Q31_Alien::handleExit() {
    if (Q31_LevelController* l = lc.get()) {
        --l->numberOfAliensAlive;
        // The count drops first, so only the alien that brings it to zero advances the level, and
        // it does so before its own object is destroyed.
        if (l->numberOfAliensAlive == 0) l->controlLevelFlow();
    }
    GameObject::destroy(gameObject());
}
