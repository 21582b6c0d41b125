/*
 * Shows the controller's state on the equation panel and passes the submit click back to it. The
 * times are polled each frame, while the other changes come through calls. The slot texts double
 * as state: a slot is free exactly while it shows the placeholder, so writing a number fills it
 * and clearing restores the placeholder.
 */
#include "games/Math/Q14_UIManager.h"

#include "engine/tween/Tween.h"
#include "engine/ui/UITweens.h"
#include "games/Math/Q14_GameManager.h"
#include "games/common/scene/TimerTexts.h"

using namespace engine;

namespace {

const Color kCorrectGreen = Color::rgba8(90, 220, 120);

// A missing label does not count as empty, so the search for a free slot passes over it.
bool showsEmpty(const Text* t) { return t && t->text() == Q14_UIManager::kEmptySlot; }

} // namespace

void Q14_UIManager::awake() {
    if (Button* b = submitBtn.get())
        b->onClick.add(this, [this] {
            // The controller is looked up at the click, so its reference may be set after this
            // listener is added.
            if (Q14_GameManager* gm = _gameManager.get()) gm->Submit();
        });
    if (Image* mark = resultImg.get()) mark->gameObject()->setActive(false);
}

void Q14_UIManager::update() {
    if (Q14_GameManager* gm = _gameManager.get()) PrintTimerText(gm->generalTime, gm->levelTime);
}

void Q14_UIManager::PrintTimerText(float generalTime, float levelTime) {
    // The texts change once a second: only then do they go to the labels.
    std::string general = games::scene::minutesSecondsText(generalTime);
    // Called each frame, but 60 frames within one second give the same text and stop at this
    // comparison.
    if (general != shownGeneralTime_) {
        shownGeneralTime_ = general;
        if (Q14_GameManager* gm = _gameManager.get()) gm->SetTimerText(general);
    }
    std::string level = games::scene::minutesSecondsText(levelTime);
    if (level != shownLevelTime_) {
        shownLevelTime_ = level;
        if (Text* t = txtLevelTime.get()) t->setText(level);
    }
}

void Q14_UIManager::SetOperationSign(char operation) {
    Text* t = txtOpSign.get();
    if (!t) return;
    t->setText(std::string(1, operation));
    t->gameObject()->setActive(true);
}

void Q14_UIManager::ShowResult(bool isCorrect) {
    Image* mark = resultImg.get();
    Button* button = submitBtn.get();
    if (!mark || !button) return;
    // Ends the previous answer's animation before the mark is shown again: left running, it would
    // hide the new mark too early and turn or scale the button along with the new one.
    if (resultAnimation_.isActive()) resultAnimation_.kill(true);
    const size_t index = isCorrect ? 1 : 0;
    if (index < resultSprites.size()) mark->setSprite(resultSprites[index]);
    mark->gameObject()->setActive(true);
    Transform* bt = button->transform();
    resultAnimation_ = Tweens::sequence(bt);
    if (isCorrect) {
        // The mark stays for as long as this sequence runs, here 0.3 + 0.2 = 0.5 s.
        resultAnimation_.append(tweenScale(bt, 1.2f, 0.3f)).append(tweenScale(bt, 1.0f, 0.2f));
    } else {
        // Three swings of two turns and the return to 0 degrees take 7 * 0.05 = 0.35 s.
        for (int i = 0; i < 3; ++i)
            resultAnimation_.append(tweenLocalRotate(bt, {0, 0, -20}, 0.05f)).append(tweenLocalRotate(bt, {0, 0, 20}, 0.05f));
        resultAnimation_.append(tweenLocalRotate(bt, {0, 0, 0}, 0.05f));
    }
    // A Ref, since the mark may be gone by the time the animation ends.
    Ref<Image> markRef(mark);
    resultAnimation_.onComplete([markRef] { markRef.with([](Image& m) { m.gameObject()->setActive(false); }); }).bindTo(this);
}

Text* Q14_UIManager::firstEmptySlot() const {
    // The left slot comes first, so after a clear the first tap supplies the first operand, which
    // matters for subtraction and division.
    if (Text* a = txtNumber.get(); showsEmpty(a)) return a;
    if (Text* b = txtNumber2.get(); showsEmpty(b)) return b;
    return nullptr;
}

void Q14_UIManager::clearSlots() {
    if (Text* a = txtNumber.get()) a->setText(kEmptySlot);
    if (Text* b = txtNumber2.get()) b->setText(kEmptySlot);
}

void Q14_UIManager::animateSlot(Text* slot) {
    if (!slot) return;
    // Ends a running animation of this label, so that two do not drive its scale and colour at
    // once.
    Tweens::kill(slot, true);
    // The swell itself ends in white, so the number colour has to be set once it completes, after
    // 2 * 0.3 = 0.6 s.
    swell(slot, 1.2f, resultColor, Color::white(), 0.3f)
        .onComplete([this] {
            if (Text* a = txtNumber.get()) a->setColor(numberColor);
            if (Text* b = txtNumber2.get()) b->setColor(numberColor);
        })
        .bindTo(this);
}

void Q14_UIManager::pulseSubmit() {
    Button* button = submitBtn.get();
    if (!button) return;
    Transform* bt = button->transform();
    Tween seq = Tweens::sequence(bt);
    seq.append(tweenScale(bt, 1.1f, 0.1f)).append(tweenScale(bt, 1.0f, 0.1f));
}

void Q14_UIManager::pulseResult() {
    Text* t = txtResult.get();
    if (!t) return;
    Tweens::kill(t, true);
    swell(t, 1.3f, kCorrectGreen, resultColor, 0.5f);
}

// Each join runs beside the append before it, so size and colour change together and the whole
// takes twice the given seconds: 0.5 gives 1 s. The label must not be null; the callers check it
// first.
Tween Q14_UIManager::swell(Text* label, float scale, Color to, Color back, float seconds) {
    RectTransform* rt = label->rectTransform();
    Tween seq = Tweens::sequence(label);
    seq.append(tweenScale(rt, scale, seconds))
        .join(tweenColor(label, to, seconds))
        .append(tweenScale(rt, 1.0f, seconds))
        .join(tweenColor(label, back, seconds));
    return seq;
}
