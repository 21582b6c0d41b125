/*
 * Shows the play on screen and turns the player's input into events, leaving the judging to the
 * subscriber. Initialize has to succeed first; PlayState then moves through the opening panels
 * until ResumeSequenceRoutine raises ResumeSequenceComplete. After that, cards pass through three
 * references: SetNewResume fills _newPaper, ShedOldResume moves it to _currentPaper and the card
 * before it to _shedPaper, where it stays until its fly-off ends. The animator is off while cards
 * are judged, and the methods here place the panels themselves.
 */
#include "games/Lets_Hire/PanelController.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "games/Lets_Hire/AudioController.h"
#include "games/Lets_Hire/GameManager.h"

namespace Quorvel_zizuVodazeze {

using namespace engine;

namespace {
// An unset reference is skipped silently, so a part left out of the scene doesn't stop the rest.
void setActive(const Ref<GameObject>& go, bool active) {
    if (GameObject* g = go.get()) g->setActive(active);
}
void setAlpha(Image* img, float a) {
    Color c = img->color();
    c.a = a;
    img->setColor(c);
}
} // namespace

// The clock is looked up once and kept for later loads. If there is none, the method returns
// before the cards and panels are reset, and the caller must not go on.
bool PanelController::Initialize(SpritePtr background) {
    if (Animator* a = _animator.get()) a->setEnabled(true);
    setActive(_correctPanel, false);
    if (!_clock) _clock = gameObject()->getComponentInChildren<ClockController>(true);
    if (!_clock) {
        Log::error("Clock object is missing under panel");
        return false;
    }
    SetClock(0);
    DestroyCards();
    setActive(_endPanel, false);
    if (Image* s = _stamp.get()) s->gameObject()->setActive(false);
    setActive(_avoidPanel, false);
    setActive(_resumePanel, false);
    setActive(_showResumeButton, false);
    setActive(_criteriaPanel, true);
    // Both buttons need turning on again, since the level hides each one when it is pressed.
    setActive(_criteriaNextButton, true);
    setActive(_avoidNextButton, true);
    setActive(_tapToContinue, true);
    if (Image* bg = _background.get()) {
        // With no background given, the earlier sprite stays.
        if (background) bg->setSprite(background);
        bg->rectTransform()->setAnchoredPosition({0, 0});
    }
    if (Image* w = _whiteOverlay.get()) setAlpha(w, 0);
    if (GameObject* c = _criteriaPanel.get()) c->transform()->setLocalScale({0, 0, 0});
    return true;
}

void PanelController::ShowCounts(int correct, int target) {
    if (Text* t = _correctText.get()) t->setText(std::to_string(correct));
    if (Text* t = _targetText.get()) t->setText("/ " + std::to_string(target));
}

// Each criterion becomes a heading, a line and an empty line, the last one included; an empty list
// gives an empty string. Education items are joined with "or" because one of them is enough, the
// other types with "and".
std::string PanelController::CriteriaText(const std::vector<Criteria>& criterias) {
    std::string out;
    for (const Criteria& c : criterias) {
        out += Paper::Blank(std::string(enumName(c.Type))) + ":\n";
        if (c.Type == CriteriaType::Education) out += "at least ";
        if (c.Type == CriteriaType::Age) out += "under ";
        std::vector<std::string> items;
        for (const std::string& s : c.Content) items.push_back(Paper::Blank(s));
        out += Paper::JoinItems(items, c.Type == CriteriaType::Education ? " or " : " and ");
        if (c.Type == CriteriaType::Age) out += " years old";
        out += "\n\n";
    }
    return out;
}

void PanelController::SetCriteria(const std::vector<Criteria>& criterias) {
    if (Text* t = _criteriaText.get()) t->setText(CriteriaText(criterias));
}

void PanelController::SetAvoid(const std::optional<BadCriteria>& bad) {
    // The old name and picture may stay in place: Initialize hides the avoid panel, and the level
    // plays kAvoid only when there is a person to avoid.
    if (!bad) return;
    if (Text* t = _avoidText.get()) t->setText(bad->Name);
    if (Image* p = _avoidPicture.get()) p->setSprite(bad->Picture);
}

void PanelController::SetClock(float normalizedTime) {
    if (ClockController* c = _clock.get()) c->SetNormalizedTime(normalizedTime);
}

void PanelController::PlayClockSound() {
    if (AudioController* a = AudioController::Instance.get()) a->PlayClock();
}

void PanelController::PlayTimesUp() {
    if (AudioController* a = AudioController::Instance.get()) a->PlayFinish();
}

// Needs the animator: without it the routine isn't started either, and ResumeSequenceComplete
// isn't raised. A routine still waiting is stopped first, so two quick calls lead to one raise,
// timed from the later call.
void PanelController::PlayState(const std::string& state) {
    Animator* a = _animator.get();
    if (!a) return;
    a->setEnabled(true);
    a->play(state);
    if (state == kStartResume || state == kAvoidResume) {
        if (_resumeRoutine) stopRoutine(_resumeRoutine);
        _resumeRoutine = startRoutine(ResumeSequenceRoutine());
    }
}

Routine PanelController::ResumeSequenceRoutine() {
    auto wait = seconds(kResumeSequenceSeconds);
    co_await wait;
    // Cleared before the raise, so a handler sees the sequence as over, and one that calls
    // PlayState doesn't stop the routine it is running in.
    _resumeRoutine = 0;
    // The handlers run before the buttons appear, so the first card is already there when the
    // player can act.
    ResumeSequenceComplete.raise();
    setActive(_showResumeButton, true);
    setActive(_correctPanel, true);
    setActive(_tapToContinue, false);
    // Switched off until PlayFinish, PlayState or Initialize needs it again; meanwhile
    // ShowCriteria sets the panels by hand.
    if (Animator* a = _animator.get()) a->setEnabled(false);
}

void PanelController::OnStartSequenceComplete() { StartSequenceComplete.raise(); }

// Criteria and resume panel are shown in turn, never together. Scale and position are set outright
// because Initialize leaves the criteria panel at scale zero. The next button stays hidden, as it
// belongs to the opening only.
void PanelController::ShowCriteria(bool active) {
    if (GameObject* c = _criteriaPanel.get()) {
        c->setActive(active);
        c->transform()->setLocalPosition({0, 0, 0});
        c->transform()->setLocalScale({1, 1, 1});
    }
    setActive(_criteriaNextButton, false);
    setActive(_resumePanel, !active);
}

void PanelController::Flash(bool success) {
    // The earlier flash may be stopped before the callback that hides its image, which is why the
    // other image is hidden explicitly below.
    _successFailTween.kill();
    Image* show = (success ? _successImage : _failImage).get();
    if (Image* other = (success ? _failImage : _successImage).get()) other->gameObject()->setActive(false);
    if (!show) return;
    show->gameObject()->setActive(true);
    setAlpha(show, 0);
    auto fade = [show](float a, float d) { return Tweens::fade(show, &Image::color, &Image::setColor, a, d); };
    Sequence s = Tweens::sequence(show);
    s.appendInterval(0.1f);
    s.append(fade(0.2f * kFlashAlpha, 0.1f));
    s.append(fade(kFlashAlpha, 0.1f));
    // Placed from the start of the sequence, not after the last step. The alpha reaches 0.09 at
    // 0.2 s and 0.45 at 0.3 s, holds until 0.6 s, and is back at 0.09 at 0.7 s, when the image is
    // hidden. That is just inside the level's 0.75 s between decisions.
    s.insert(0.1f + 0.5f, fade(0.2f * kFlashAlpha, 0.1f));
    Ref<Image> img(show);
    s.appendCallback([img] { img.with([](Image& i) { i.gameObject()->setActive(false); }); });
    _successFailTween = s;
}

// The new card is only noted in _newPaper; dragging still moves the old one until ShedOldResume is
// called.
void PanelController::SetNewResume(const Resume& resume) {
    GameObject* templ = _cardTemplate.get();
    GameObject* parent = _cardParent.get();
    if (!templ || !parent) return;
    GameObject* card = GameObject::instantiate(*templ, parent);
    card->setActive(true);
    card->transform()->setAsFirstSibling();
    card->transform()->setLocalPosition({0, 0, 0});
    card->transform()->setLocalRotation(Quat::identity());
    Paper* paper = card->getComponent<Paper>();
    if (!paper) return;
    paper->SetResume(resume);
    _newPaper = paper;
}

void PanelController::ShedOldResume(bool isRight) {
    Paper* old = _currentPaper.get();
    // The first card of a play has nothing to replace, so it is shown without a stamp or fly-off.
    if (!old) {
        _currentPaper = _newPaper;
        _newPaper = nullptr;
        return;
    }
    // A fly-off still running is cut short: its card goes at once.
    if (_resumeTween.isActive()) _resumeTween.kill();
    // Happens when the next decision falls between 0.75 s, when the level takes one again, and 1
    // s, when the fly-off ends. A finished fly-off has already cleared _shedPaper.
    if (Paper* flying = _shedPaper.get()) GameObject::destroy(flying->gameObject());
    old->Stamp(isRight);
    _shedPaper = old;
    // From here DragCard and ReleaseCard act on the new card, so they can't disturb the one flying
    // off.
    _currentPaper = _newPaper;
    _newPaper = nullptr;

    Transform* oldTr = old->transform();
    Sequence s = Tweens::sequence(this);
    if (Image* stamp = _stamp.get()) {
        stamp->setSprite(isRight ? _tickStamp : _crossStamp);
        stamp->gameObject()->setActive(true);
        stamp->transform()->setLocalScale({1, 1, 1});
        Ref<Image> st(stamp);
        s.append(tweenScale(stamp->transform(), 0.7f, 0.1f));
        s.appendCallback([isRight] {
            if (AudioController* a = AudioController::Instance.get()) a->PlayStamp(isRight);
        });
        s.append(tweenScale(stamp->transform(), 1.0f, 0.1f));
        s.appendCallback([st] { st.with([](Image& i) { i.gameObject()->setActive(false); }); });
    }
    const float side = isRight ? 1.0f : -1.0f;
    // Both moves start at 0.5 s whether or not there is a stamp, leaving time to see it. Accepting
    // sends the card to x 1550 with a turn of 40 degrees, rejecting to x -1550 with -40; both end
    // at y -300.
    s.insert(0.5f, tweenLocalRotate(oldTr, {0, 0, side * kFlyOffTurn}, 0.5f).setEase(Ease::OutQuad));
    s.insert(0.5f, tweenLocalMove(oldTr, {side * kFlyOffX, kFlyOffY, 0}, 0.5f).setEase(Ease::OutQuad));
    s.setEase(Ease::Linear);
    Ref<Paper> flying(old);
    Ref<PanelController> self(this);
    // Card and panel are held as Refs, since either may be gone by then. The comparison makes sure
    // that only this card's own entry is cleared.
    s.onComplete([self, flying] {
        if (Paper* p = flying.get()) GameObject::destroy(p->gameObject(), 0.5f);
        self.with([&](PanelController& pc) {
            if (pc._shedPaper == flying) pc._shedPaper = nullptr;
        });
    });
    _resumeTween = s;
}

// The references are cleared before the cards go, so no later call reaches a destroyed one.
// Children are collected first and destroyed afterwards, so the loop doesn't run over a changing
// list. The template may sit under the same parent and has to survive, as later cards are copied
// from it.
void PanelController::DestroyCards() {
    if (_resumeTween.isActive()) _resumeTween.kill();
    _shedPaper = nullptr;
    _newPaper = nullptr;
    _currentPaper = nullptr;
    GameObject* parent = _cardParent.get();
    if (!parent) return;
    Transform* tr = parent->transform();
    std::vector<GameObject*> cards;
    for (int i = 0; i < tr->childCount(); ++i)
        if (GameObject* child = tr->child(i)->gameObject(); child != _cardTemplate.get()) cards.push_back(child);
    for (GameObject* card : cards) GameObject::destroy(card);
}

void PanelController::PlayFinish(int correct, int wrong) {
    if (Text* t = _endText.get()) t->setText("Correct: " + std::to_string(correct) + "    Wrong: " + std::to_string(wrong));
    // The animator has been off since the resume sequence ended, so it is enabled before the end
    // state is played.
    if (Animator* a = _animator.get()) a->setEnabled(true);
    setActive(_correctPanel, false);
    setActive(_showResumeButton, false);
    if (Animator* a = _animator.get()) a->play(kFinish);
}

void PanelController::Swipe(const PointerEventData& data) {
    // Only the end points count: pressed at x 300 and released at 420 is an accept. Equal x values
    // count as a reject.
    const bool right = data.position.x > data.pressPosition.x;
    Swiped.raise(right);
    // Must follow the raise. If the decision counted, _currentPaper is already the new card and
    // the old one flies off from where it was dragged; if it was ignored, the dragged card returns
    // to the middle.
    ReleaseCard();
}

// The buttons raise the same event as a swipe, so the level's checks on time and cooldown hold for
// them too.
void PanelController::AcceptButton() { Swiped.raise(true); }
void PanelController::RejectButton() { Swiped.raise(false); }

void PanelController::NextButton() {
    if (GameManager* m = GameManager::Instance.get()) m->LoadLevel();
}

// dx is the whole offset from the card's resting place, not the step since the last call. The card
// tilts by 0.02 degrees per unit against the direction of the drag: dx 100 gives -2 degrees.
void PanelController::DragCard(float dx) {
    if (Paper* p = _currentPaper.get()) {
        p->transform()->setLocalPosition({dx, 0, 0});
        p->transform()->setLocalRotation(Quat::euler(0, 0, -dx * 0.02f));
    }
}

void PanelController::ReleaseCard() {
    // A card still shown (the decision was ignored) goes back to its place.
    if (Paper* p = _currentPaper.get()) {
        p->transform()->setLocalPosition({0, 0, 0});
        p->transform()->setLocalRotation(Quat::identity());
    }
}

} // namespace Quorvel_zizuVodazeze
