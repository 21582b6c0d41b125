/*
 * Shows one tutorial message as a card that sizes itself to its text, with optional buttons, hand
 * and arrow indicators and a hiding timer. The controller sets itself as owner, loads the item and
 * then calls initOptions, which may replace the item's text and fits the card once the position is
 * known. Buttons and timer do not remove the card themselves; they call the controller, which
 * slides it out and destroys it. Completion is reported back through OnReadyForNextTutorialItem
 * with the item's action id. Template parts may be absent, so each use checks for them.
 */
#include "core/framework/tutorial/TutorialPopUpComponent.h"

#include <algorithm>
#include <cmath>

#include "core/QManagers.h"
#include "core/framework/tutorial/TutorialController.h"
#include "core/kit/KitFormat.h"
#include "core/tasks/KitTaskManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace Tutorial {

void TutorialPopUpComponent::awake() { cacheObject(); }

void TutorialPopUpComponent::start() {
    if (Button* skip = skipButton.get()) skip->onClick.add(this, [this] { OnSkipTutorial(); });
    else Log::info("SkipButton is not assigned in inspector");
    if (Button* cont = continueButton.get()) cont->onClick.add(this, [this] { OnContinuePlay(); });
    else Log::info("ContinueButton is not assigned in inspector");
}

// The text and action id are taken during the call, and the item pointer is not kept. Null leaves
// both as they were.
void TutorialPopUpComponent::loadViewModel(const Model::TutorialItemViewModel* item) {
    if (!item) return;
    setDescription(item->Description);
    currentActionID_ = item->ExpectedActionID;
}

// The configuration is stored first because the fitting reads the position state from it. The
// custom message comes after loadViewModel in the controller's sequence and therefore wins over
// the item's text.
void TutorialPopUpComponent::initOptions(const TutorialItemConfig& config) {
    Configuration = config;
    setHasContinueButton(config.IsContinueBtnVisible);
    setHasSkipButton(config.IsSkipButtonVisible);
    setHasIndicator(config.IsIndicatorVisible);
    const Vec3 p = config.IndicatorPosition;
    // The squared length is compared, so 1e-10 stands for a length of 0.00001; anything shorter
    // counts as the zero vector. hasIndicator_ was set just above, so a hidden hand is not moved.
    if (hasIndicator_ && config.HasCustomItemPosition && (p.x * p.x + p.y * p.y + p.z * p.z) >= 1e-10f)
        setIndicatorPosition({p.x, p.y});
    switch (config.PopUpPositionState) {
    case eTutorialPopUpPositionState::TOP: SetComponentPosition(PositionTop); break;
    case eTutorialPopUpPositionState::CENTER: SetComponentPosition(PositionCenter); break;
    case eTutorialPopUpPositionState::BOTTOM: SetComponentPosition(PositionBottom); break;
    default: break;
    }
    setHidingTimeIfConfigured(config.HidingTime);
    if (config.HasCustomMessage) setDescription(config.CustomMessage);
    fitPanelToDescription();  // the position decides which way the card grows
}

// Passing through the done flag, instead of raising the event here, makes a second press harmless:
// the controller raises its skip event on the change to done.
void TutorialPopUpComponent::OnSkipTutorial() {
    if (TutorialController* c = tutorialController.get()) c->setIsTutorialDone(true);
}

void TutorialPopUpComponent::OnContinuePlay() {
    if (TutorialController* c = tutorialController.get()) c->HideCurrentComponent();
}

void TutorialPopUpComponent::ShakeComponent() {
    RectTransform* panel = _panelRectTr.get();
    if (!panel) return;
    // The strength goes on the z axis alone, so the card tilts within the screen plane. A fresh
    // random value makes repeated wrong actions look slightly different.
    const float strength = static_cast<float>(Random::range(30, 50));
    tweenShakeRotation(panel, kShakeSeconds, Vec3{0, 0, strength}, 9, 30, true).onComplete([panel] {
        Tweens::kill(panel);
    });
}

// The action runs at once and does not wait for the shake to end.
void TutorialPopUpComponent::GiveFeedBack(bool isActionDone, const std::function<void()>& action) {
    if (!isActionDone) ShakeComponent();
    if (action) action();
}

Tween TutorialPopUpComponent::fadeObject(Image* img) {
    if (!img) return {};
    return Tweens::fade(img, &Graphic::color, &Graphic::setColor, 0.0f, kFadeSeconds);
}

Tween TutorialPopUpComponent::hideIndicatorParentTween() {
    RectTransform* hand = handIndicator.get();
    return fadeObject(hand ? hand->getComponent<Image>() : nullptr);
}

// The hand's own image is appended and the circles and hand picture are joined to it, so they all
// fade together over kFadeSeconds. Missing images give an empty tween and are skipped. The
// sequence is returned so that a caller can attach a completion; the slide-out ignores it.
Sequence TutorialPopUpComponent::hideIndicator() {
    Sequence s = Tweens::sequence(this);
    Tween first = hideIndicatorParentTween();
    if (first) s.append(first);
    for (Image* img : {innerCircle.get(), innerCircle2.get(), innerFullCircle.get(), handImage.get()}) {
        Tween t = fadeObject(img);
        if (t) s.join(t);
    }
    s.setEase(Ease::OutSine);
    return s;
}

Tween TutorialPopUpComponent::setAnchoredPositionTween(Vec2 targetPosition, RectTransform* rectTr) {
    if (!rectTr) return {};
    return Tweens::to(rectTr, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition, targetPosition,
                      kMoveSeconds);
}

void TutorialPopUpComponent::SetComponentPosition(Vec2 targetVector) {
    Log::info(Log::format("Tutorial panel target vector: {0}",
                          {"(" + Kit::KitFormat::number(targetVector.x, "F2") + ", " + Kit::KitFormat::number(targetVector.y, "F2") + ")"}));
    setAnchoredPositionTween(targetVector, _panelRectTr.get());
}

void TutorialPopUpComponent::setIndicatorPosition(Vec2 targetVector) {
    setAnchoredPositionTween(targetVector, handIndicator.get());
}

// Zero or a negative time starts no timer, and the card stays until a button or the game ends it.
void TutorialPopUpComponent::setHidingTimeIfConfigured(float hidingTime) {
    if (hidingTime > 0) setHidingTime(hidingTime);
}

void TutorialPopUpComponent::setHidingTime(float seconds) {
    hidingTime_ = seconds;
    setHidingAction(seconds);
}

// The timer may fire after the pop-up or its controller is gone, so it holds Refs and looks both
// up again when it runs. It starts the controller's slide-out first and then the indicator fade,
// whose end reports completion. Without a hand indicator the card still slides out, but this timer
// reports no completion.
void TutorialPopUpComponent::setHidingAction(float delay) {
    ++timersStarted_;
    Ref<TutorialPopUpComponent> self(this);
    Ref<TutorialController> controller = tutorialController;
    auto fire = [self, controller] {
        TutorialController* c = controller.get();
        if (!c) return;  // the tutorial is over (skipped, or its game scene is gone)
        c->HideCurrentComponent();
        TutorialPopUpComponent* p = self.get();
        if (!p || !p->handIndicator) return;
        p->hideIndicator().onComplete([self] {
            if (TutorialPopUpComponent* q = self.get()) q->setIsCompleted(true);
        });
    };
    // The task manager runs the delay when it is registered; otherwise the component's own invoke
    // does.
    if (KitTaskManager* tasks = QManagers::QTASKM.get()) tasks->TimedMethod(delay, fire);
    else invoke(delay, fire);
}

// Raises on every call with true, not just on a change, so calling it twice reports the item
// twice.
void TutorialPopUpComponent::setIsCompleted(bool v) {
    isCompleted_ = v;
    if (v) OnReadyForNextTutorialItem.raise(currentActionID_);
}

void TutorialPopUpComponent::setDescription(const std::string& s) {
    description_ = s;
    if (Text* t = tmDescription.get()) t->setText(s);
    fitPanelToDescription();
}

// Grows the card for long text, up to kMaxPanelHeight, and returns it to its base height for short
// text. It can run repeatedly because it works from the stored base values, not from the result of
// the last fit. Example: a 400 high panel with a 300 high box leaves 100 for the rest; text
// needing 396 gives a box of 400 and a panel of 500, if the maximum allows it.
void TutorialPopUpComponent::fitPanelToDescription() {
    RectTransform* panel = _panelRectTr.get();
    Text* text = tmDescription.get();
    if (!panel || !text) return;
    // The text's box: the panel's child that holds the label.
    RectTransform* box = text->rectTransform();
    // Climbs from the label until the parent is the panel. A label placed directly in the panel is
    // its own box; running out of parents leaves null.
    while (box && RectTransform::of(box->gameObject()->parent()) != panel)
        box = RectTransform::of(box->gameObject()->parent());
    if (!box) return;  // a label outside the panel: nothing to fit
    // A negative base height means nothing has been measured yet. The measurement happens once,
    // because later sizes and alignment already contain the effect of a fit.
    if (basePanelHeight_ < 0) {
        basePanelHeight_ = panel->height();
        chrome_ = std::max(0.0f, basePanelHeight_ - box->height());
        baseFontSize_ = text->fontSize();
        baseAlignment_ = text->alignment();
    }
    // Best fit lets the text shrink from the template's size when the card has reached its limit.
    // The minimum is capped by the template's size, so a small template font does not end up with
    // a minimum above its maximum.
    text->resizeTextForBestFit = true;
    text->resizeTextMaxSize = baseFontSize_;
    text->resizeTextMinSize = std::min(kMinDescriptionFontSize, baseFontSize_);
    // What the panel needs besides the text (margins, buttons) stays as the template has it.
    const float minBox = std::max(0.0f, basePanelHeight_ - chrome_);
    // The limit is raised to minBox if necessary, since std::clamp requires the lower bound not to
    // exceed the upper one. A template taller than kMaxPanelHeight therefore keeps its height.
    const float maxBox = std::max(minBox, kMaxPanelHeight - chrome_);
    const float need = text->preferredHeight() + 4;  // a little room for rounding at the screen's scale
    const float boxHeight = std::clamp(need, minBox, maxBox);
    // A text too long even for the smallest size shows from its start; the rest is clipped.
    TextAnchor align = baseAlignment_;
    if (need > maxBox) {
        // Anchors are numbered row by row in threes, so the remainder is the column: 4, the middle
        // of the centre row, becomes 1, the middle of the upper row.
        const int column = static_cast<int>(baseAlignment_) % 3;
        align = static_cast<TextAnchor>(column);  // the upper row, same column
    }
    text->setAlignment(align);
    const float height = boxHeight + chrome_;
    // The box and the panel get their heights separately, and their difference stays chrome_.
    box->setSizeWithCurrentAnchors(RectAxis::Vertical, boxHeight);
    panel->setSizeWithCurrentAnchors(RectAxis::Vertical, height);
    // The anchored position stays the centre of the card at its least height: the growth goes
    // away from the nearest screen edge.
    float pivotY = 0.5f;
    if (height > basePanelHeight_) {
        // Half the base height as a share of the new height. For 400 grown to 500 this is 400 /
        // 1000 = 0.4: at TOP the pivot is 0.6, which leaves 0.4 x 500 = 200 above it, as before,
        // and the extra 100 goes downwards. At BOTTOM the pivot is 0.4 and the card grows upwards.
        // A centred card keeps 0.5 and grows both ways.
        const float half = basePanelHeight_ / (2 * height);
        if (Configuration.PopUpPositionState == eTutorialPopUpPositionState::TOP) pivotY = 1 - half;
        else if (Configuration.PopUpPositionState == eTutorialPopUpPositionState::BOTTOM) pivotY = half;
    }
    panel->setPivot({panel->pivot().x, pivotY});
}

void TutorialPopUpComponent::setHasContinueButton(bool v) {
    hasContinueButton_ = v;
    if (Button* b = continueButton.get()) b->gameObject()->setActive(v);
}

void TutorialPopUpComponent::setHasSkipButton(bool v) {
    hasSkipButton_ = v;
    if (Button* b = skipButton.get()) b->gameObject()->setActive(v);
}

// The hand is activated before its clip starts. Switching it off just deactivates the object.
void TutorialPopUpComponent::setHasIndicator(bool v) {
    hasIndicator_ = v;
    if (RectTransform* hand = handIndicator.get()) hand->gameObject()->setActive(v);
    if (v) playIndicatorAnimation();
}

void TutorialPopUpComponent::setHasArrowIndicator(bool v) {
    hasArrowIndicator_ = v;
    if (RectTransform* arrow = ArrowRectTr.get()) arrow->gameObject()->setActive(v);
    if (v) playArrowIndicatorAnimation();
}

void TutorialPopUpComponent::setArrowIndicatorPosition(Vec3 indicatorPosition) {
    if (RectTransform* arrow = ArrowRectTr.get()) arrow->setAnchoredPosition({indicatorPosition.x, indicatorPosition.y});
    else Log::info("Arrow indicator rect transform is not set in inspector");
}

// Moves the arrow over the given duration, where the shorter overload places it at once. Without
// an arrow the action is not called either, so a caller cannot rely on it to continue.
void TutorialPopUpComponent::setArrowIndicatorPosition(Vec3 indicatorPosition, float duration,
                                                       const std::function<void()>& action) {
    RectTransform* arrow = ArrowRectTr.get();
    if (!arrow) return;
    Tween t = Tweens::to(arrow, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition,
                         Vec2{indicatorPosition.x, indicatorPosition.y}, duration);
    if (action) t.onComplete(action);
}

void TutorialPopUpComponent::setArrowIndicatorColor(Color color) {
    if (Image* img = arrowRectImage.get()) img->setColor(color);
}

// The image takes startColor immediately and then blends to color. A loop value of -1 swings back
// and forth between the two; other values start again from startColor each time. Without an image
// the action is not called.
void TutorialPopUpComponent::setArrowIndicatorColor(Color color, Color startColor, float duration,
                                                    const std::function<void()>& action, int loop) {
    Image* img = arrowRectImage.get();
    if (!img) return;
    img->setColor(startColor);
    Tween t = Tweens::to(img, &Graphic::color, &Graphic::setColor, color, duration);
    t.setLoops(loop, loop == -1 ? LoopType::Yoyo : LoopType::Restart);
    if (action) t.onComplete(action);
}

void TutorialPopUpComponent::playIndicatorAnimation() {
    if (Animation* a = indicatorLegacyAnimation.get(); a && a->hasClip()) a->play();
}
void TutorialPopUpComponent::stopIndicatorAnimation() {
    if (Animation* a = indicatorLegacyAnimation.get(); a && a->hasClip()) a->stop();
}
void TutorialPopUpComponent::playArrowIndicatorAnimation() {
    if (Animation* a = arrowIndicatorLegacyAnimation.get(); a && a->hasClip()) a->play();
}
void TutorialPopUpComponent::stopArrowIndicatorAnimation() {
    if (Animation* a = arrowIndicatorLegacyAnimation.get(); a && a->hasClip()) a->stop();
}

void TutorialPopUpComponent::setPanelSize(Vec2 dimension) {
    RectTransform* panel = _panelRectTr.get();
    if (!panel) return;
    panel->setSizeDelta(dimension);
    // The height is read back from the panel, because a size delta equals the height only when the
    // anchors do not stretch. Before the first measurement nothing is stored here, and the fit
    // below takes the new size as its base.
    if (basePanelHeight_ >= 0) basePanelHeight_ = panel->height();
    fitPanelToDescription();
}

void TutorialPopUpComponent::setPanelColor(Color c) {
    panelColor_ = c;
    if (Image* bg = panelBg.get()) bg->setColor(c);
}

// The given height is a minimum, not a fixed size: with 300 set and text that needs 360 in all,
// the fit makes the card 360, within the maximum.
void TutorialPopUpComponent::setPanelHeight(float h) {
    panelHeight_ = h;
    RectTransform* panel = _panelRectTr.get();
    if (!panel) return;
    panel->setSizeWithCurrentAnchors(RectAxis::Vertical, h);
    if (basePanelHeight_ >= 0) basePanelHeight_ = h;  // the new least height; its text may grow it
    fitPanelToDescription();
}

void TutorialPopUpComponent::setPanelWidth(float w) {
    panelWidth_ = w;
    if (RectTransform* panel = _panelRectTr.get()) panel->setSizeWithCurrentAnchors(RectAxis::Horizontal, w);
    fitPanelToDescription();  // the text wraps anew
}

void TutorialPopUpComponent::setDescriptionTextColor(Color c) {
    descriptionTextColor_ = c;
    if (Text* t = tmDescription.get()) t->setColor(c);
}

void TutorialPopUpComponent::setContinueButtonColor(Color c) {
    if (Image* i = continueButtonBgImage.get()) i->setColor(c);
}
void TutorialPopUpComponent::setSkipButtonColor(Color c) {
    if (Image* i = skipButtonImage.get()) i->setColor(c);
}
void TutorialPopUpComponent::setContinueButtonTextColor(Color c) {
    if (Text* t = tmContinueButton.get()) t->setColor(c);
}
void TutorialPopUpComponent::setSkipButtonTextColor(Color c) {
    if (Text* t = tmSkipButton.get()) t->setColor(c);
}
void TutorialPopUpComponent::setContinueButtonText(const std::string& s) {
    if (Text* t = tmContinueButton.get()) t->setText(s);
}
void TutorialPopUpComponent::setSkipButtonText(const std::string& s) {
    if (Text* t = tmSkipButton.get()) t->setText(s);
}
void TutorialPopUpComponent::setArrowColor(Color c) {
    if (Image* i = arrowRectImage.get()) i->setColor(c);
}

// The z angle alone decides whether the arrow turns, though the whole vector is applied. With a
// default z of 0, an angle of 0.05 is stored but leaves the arrow alone, while 90 turns it.
void TutorialPopUpComponent::setArrowIndicatorRotation(Vec3 e) {
    arrowIndicatorRotation_ = e;
    RectTransform* arrow = ArrowRectTr.get();
    if (arrow && std::fabs(e.z - defaultArrowRotation.z) > 0.1f) arrow->rotate(e);
}

} // namespace Tutorial
