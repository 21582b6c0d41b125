/*
 * Runs the start panel, the order monitor and the planets in the sky. setUI() opens the burger
 * cover and sets the panel's endless animations going; the first press closes the cover, clears
 * the panel behind it, opens it again and only then starts the level. The monitor copies its
 * figures from the level controller while a loading cover hides them. The planets run in their own
 * endless routine, independent of the panel.
 */
#include "games/Ziruz_Erozoro_Q31/Q31_UIController.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "games/Ziruz_Erozoro_Q31/Q31_LevelController.h"
#include "games/Ziruz_Erozoro_Q31/Q31_MainController.h"

using namespace engine;
using Q31::eQ31FxSoundStates;

void Q31_UIController::start() { startRoutine(startRandomPlanetMovement()); }

void Q31_UIController::setUI() {
    RectTransform* top = panelBurgerTop.get();
    RectTransform* bottom = panelBurgerBottom.get();
    // The halves start closed at 0, whatever position the scene gave them, and then take five
    // seconds to open.
    if (top) top->setAnchoredPosition({top->anchoredPosition().x, 0});
    if (bottom) bottom->setAnchoredPosition({bottom->anchoredPosition().x, 0});
    if (Button* b = startPanel.get()) {
        Ref<Q31_UIController> self(this);
        b->onClick.add(this, [self] { self.with([](Q31_UIController& u) { u.playPanelTween(); }); });
    }
    Sequence open = Tweens::sequence(this);
    if (top) open.append(tweenAnchorPosY(top, kCoverOpenY, 5));
    if (bottom) open.join(tweenAnchorPosY(bottom, -kCoverOpenY, 5));
    openingSequence_ = open;

    for (auto& r : panelObjects) {
        RectTransform* o = r.get();
        if (!o) continue;
        // Each decoration gets its own direction, distance and pace so that they do not bob in
        // step. One at y = 200 with direction -1, distance 25 and leg 3 moves between 200 and 175,
        // three seconds each way.
        const float dir = Random::range(0, 2) == 0 ? 1.0f : -1.0f;
        const float by = Random::range(20.0f, 34.0f);
        const float leg = Random::range(0, 2) == 0 ? 2.0f : 3.0f;
        tweenAnchorPosY(o, o->anchoredPosition().y + dir * by, leg).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo);
    }
    if (Image* light = signLightImage.get())
        tweenColor(light, Color{1, 0, 0, 1}, 1).setEase(Ease::InBounce).setLoops(-1, LoopType::Restart);
    if (Image* sign = signTextImage.get())
        tweenColor(sign, Color{1, 0.92156863f, 0.015686275f, 1}, 3).setEase(Ease::Linear).setLoops(-1, LoopType::Restart);
    if (RectTransform* r = ring.get()) tweenShakeRotation(r, 2, 20, 1, 15, true).setLoops(-1, LoopType::Restart);
}

void Q31_UIController::playPanelTween() {
    // The panel can be pressed again while it is closing; without this flag a second sequence
    // would run and start the level twice.
    if (isAlreadyClicked) return;
    isAlreadyClicked = true;
    if (GameObject* t = touchToContinueContainer.get()) t->setActive(false);
    if (Q31_MainController* m = mc.get()) m->playFxBySoundState(eQ31FxSoundStates::TOUCH_TO_CONTINUE_CLICKED, 1, 1);
    // A press during the opening finishes that sequence at once, so that two sequences never move
    // the halves at the same time.
    if (openingSequence_.isActive()) openingSequence_.complete(true);

    RectTransform* top = panelBurgerTop.get();
    RectTransform* bottom = panelBurgerBottom.get();
    Ref<Q31_UIController> self(this);
    Sequence seq = Tweens::sequence(this);
    // The cover closes in 2 s, waits 0.2 s and opens in 1 s, so the level starts about 3.2 s after
    // the press. The panel's background and decorations vanish while the halves are shut, where
    // the player cannot see the change.
    if (top) seq.append(tweenAnchorPosY(top, 0, 2));
    if (bottom) seq.join(tweenAnchorPosY(bottom, 0, 2));
    if (GameObject* c = panelObjectContainer.get()) seq.join(tweenScale(c->transform(), 2.0f, 2));
    seq.appendCallback([self] {
        Q31_UIController* u = self.get();
        if (Image* i = u ? u->startPanelImage.get() : nullptr) tweenFade(i, 0, 0);
    });
    seq.appendInterval(0.2f);
    seq.appendCallback([self] {
        Q31_UIController* u = self.get();
        if (GameObject* c = u ? u->panelObjectContainer.get() : nullptr) c->setActive(false);
    });
    if (top) seq.append(tweenAnchorPosY(top, kCoverOpenY, 1));
    if (bottom) seq.join(tweenAnchorPosY(bottom, -kCoverOpenY, 1));
    seq.onComplete([self] {
        Q31_UIController* u = self.get();
        if (!u) return;
        if (GameObject* c = u->startPanelContainer.get()) c->setActive(false);
        ++u->starts_;
        if (Q31_LevelController* l = u->lc.get()) l->StartGame();
    });
}

void Q31_UIController::updateMonitorInfo() {
    Q31_MainController* m = mc.get();
    if (m) m->playFxBySoundState(eQ31FxSoundStates::MONITOR_UPDATED, 0.5f, 1);
    Image* cover = monitorLoading.get();
    // A newer update replaces one still running. The figures are read only when the cover is
    // opaque, so the remaining sequence shows the latest values.
    if (monitorSequence_.isActive()) monitorSequence_.kill();
    Ref<Q31_UIController> self(this);
    auto fill = [self] {
        Q31_UIController* u = self.get();
        if (!u) return;
        Q31_LevelController* l = u->lc.get();
        if (!l) return;
        if (Text* t = u->levelText.get()) t->setText("Level: " + std::to_string(l->level));
        if (Text* t = u->correctOrderText.get()) t->setText(std::to_string(l->numberOfCorrectOrders));
        if (Text* t = u->wrongOrderText.get()) t->setText(std::to_string(l->numberOfWrongOrders));
    };
    // Without a cover there is nothing to wait for, and the figures are written at once.
    if (!cover) {
        fill();
        return;
    }
    cover->gameObject()->setActive(true);
    Sequence seq = Tweens::sequence(this);
    seq.append(tweenFade(cover, 1, 1));
    seq.appendCallback(fill);
    seq.append(tweenFade(cover, 0, 0.3f));
    seq.appendCallback([self] {
        Q31_UIController* u = self.get();
        if (Image* c = u ? u->monitorLoading.get() : nullptr) c->gameObject()->setActive(false);
    });
    monitorSequence_ = seq;
}

Routine Q31_UIController::startRandomPlanetMovement() {
    while (true) {
        if (planets.empty()) co_return;
        RectTransform* p = planets[static_cast<size_t>(Random::range(0, static_cast<int>(planets.size())))].get();
        if (p) {
            // Positions count from the planets' centre at x = 540, so a flight begins between -760
            // and -461 and ends between 1540 and 1839, outside the 1080 wide space on both sides.
            const Vec2 from{Random::range(-1300.0f, -1001.0f), Random::range(-200.0f, 399.0f)};
            const Vec2 to{Random::range(1000.0f, 1299.0f), Random::range(-200.0f, 399.0f)};
            p->setAnchoredPosition(from);
            tweenAnchorPos(p, to, 25);
        }
        // A crossing takes 25 s but the next one starts after 5 to 9 s, so several planets can be
        // on their way together.
        auto wait = seconds(Random::range(5.0f, 9.0f));
        co_await wait;
    }
}
