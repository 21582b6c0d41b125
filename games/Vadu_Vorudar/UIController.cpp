/*
 * Plays the comic intro as one timed sequence and shows the end panel after each round. PlayIntro
 * lays out typing, picture slides and a closing pause on a common time line; its completion and
 * the skip button both lead to EndIntro, which runs once per intro and raises IntroCompleted. The
 * end panel delays its replay button and uses a running number to discard stale delays.
 */
#include "games/Vadu_Vorudar/UIController.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITweens.h"
#include "games/Vadu_Vorudar/GameManager.h"

namespace Quorvel_VaduVorudar {

using namespace engine;

namespace {

constexpr const char* kNoBreakSpace = "\u00A0";

// Calls fn for every visible character of text (a UTF-8 code point outside a rich-text tag).
template <class F>
void eachVisible(const std::string& text, F&& fn) {
    for (size_t i = 0; i < text.size();) {
        // A closed tag is skipped whole, while a "<" without a later ">" counts as an ordinary
        // character.
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string::npos) {
                i = close + 1;
                continue;
            }
        }
        size_t len = 1;
        // The lead byte tells how many bytes the code point has; the length is then cut to what
        // remains, so a truncated character at the end cannot read past the text.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0) len = 4;
        else if (c >= 0xE0) len = 3;
        else if (c >= 0xC0) len = 2;
        len = std::min(len, text.size() - i);
        fn(text.substr(i, len));
        i += len;
    }
}

} // namespace

// Spaces and line breaks stay, so the placeholder can break where the text does, and other visible
// characters become no-break spaces. "Go <b>on</b>" gives two of them, a space and two more, with
// the tags dropped.
std::string UIController::placeholderFor(const std::string& text) {
    std::string out;
    eachVisible(text, [&](const std::string& ch) { out += (ch == " " || ch == "\n") ? ch : std::string(kNoBreakSpace); });
    return out;
}

int UIController::typedLength(const std::string& text) {
    int n = 0;
    eachVisible(text, [&](const std::string&) { ++n; });
    return n;
}

// The slide distance is 1.2 canvas widths, with 1080 as the least width: 1296 without a canvas,
// 2304 for a width of 1920. The tween capacities are global, so the old ones are kept here for
// onDestroy to restore.
void UIController::awake() {
    float width = 1080;
    if (Canvas* canvas = gameObject()->getComponentInParent<Canvas>())
        if (RectTransform* rt = RectTransform::of(canvas->gameObject())) width = std::max(width, rt->rect().width);
    _offset = 1.2f * width;
    setActive(_introPanel, true);
    setActive(_endGamePanel, false);
    _previousTweenCapacity = Tweens::tweenCapacity();
    _previousSequenceCapacity = Tweens::sequenceCapacity();
    Tweens::setCapacity(kIntroTweenCapacity, kIntroSequenceCapacity);
}

// The tweens are killed before the intro panel is destroyed, so none is left running on its
// objects.
void UIController::onDestroy() {
    _introSequence.kill();
    if (Scene* scene = gameObject()->scene()) Tweens::killAllInScene(scene);
    Tweens::setCapacity(_previousTweenCapacity, _previousSequenceCapacity);
    if (GameObject* panel = _introPanel.get()) GameObject::destroy(panel);
}

// Builds the whole intro in advance, with t as the moment the next step begins. Resetting
// _introEnded lets EndIntro work again on a replay.
void UIController::PlayIntro() {
    setActive(_introPanel, true);
    if (GameObject* panel = _introPanel.get())
        if (RectTransform* rt = RectTransform::of(panel)) rt->setAnchoredPosition({0, 0});
    setActive(_skipButton, false);
    setActive(_textBG, false);
    _introEnded = false;

    _introSequence.kill();
    Sequence seq = Tweens::sequence(this);
    _introSequence = seq;
    float t = 0;
    // Only entries that have both a text and a picture slot are played; extras in the longer list
    // are ignored.
    const size_t count = std::min(_comicData.size(), _comicImages.size());
    for (size_t i = 0; i < count; ++i) {
        const ComicData& data = _comicData[i];
        const float typing = static_cast<float>(typedLength(data.Text)) * kTypingSecondsPerChar;
        if (Text* label = _comicText.get()) {
            const std::string placeholder = placeholderFor(data.Text);
            seq.insertCallback(t, [this, placeholder] {
                if (Text* l = _comicText.get()) l->setText(placeholder);
            });
            Tween typingTween = tweenText(label, data.Text, typing, true, ScrambleMode::None).setEase(Ease::Linear);
            typingTween.onStart([this] {
                setActive(_textBG, true);
                if (GameManager* m = _gameManager.get()) m->ToggleTypingFx(true);
            });
            typingTween.onComplete([this] {
                if (GameManager* m = _gameManager.get()) m->ToggleTypingFx(false);
            });
            seq.insert(t, typingTween);
        }
        // A panel lasts its set time or its typing time, whichever is longer: a duration of 5 s
        // with 3 s of typing moves t by 5 s, so the slide never cuts into the text.
        t += std::max(data.Duration, typing);
        // The last picture does not slide away; it stays until EndIntro hides it. The others leave
        // alternately to the right and to the left.
        if (i + 1 < count) {
            if (RectTransform* picture = _comicImages[i].get()) {
                const float x = i % 2 == 0 ? _offset : -_offset;
                Ref<RectTransform> p(picture);
                Tween slide = tweenAnchorPosX(picture, x, _imageSlideDuration).setEase(Ease::OutQuad);
                slide.onStart([this] {
                    if (GameManager* m = _gameManager.get()) m->PlayAudioFx(AudioFxType::SlidePhoto);
                    setActive(_textBG, false);
                });
                slide.onComplete([p] {
                    if (RectTransform* r = p.get()) r->gameObject()->setActive(false);
                });
                seq.insert(t, slide);
            }
            t += _imageSlideDuration;
        }
    }
    // The last panel stays its whole time before the pause, even when its text types faster.
    seq.insertCallback(t, [] {});
    seq.appendInterval(kTailPause);
    // The preference changes only when the intro ends, so it is read once, not every frame.
    const bool seenBefore = Prefs::getInt(GameManager::kIntroFlag, 0) != 0;
    // The skip button appears only for a player who has finished or skipped the intro before, and
    // only after kSkipAfter; once it is active the check returns early.
    seq.onUpdate([this, seenBefore] {
        GameObject* skip = _skipButton.get();
        if (!seenBefore || !skip || skip->activeSelf()) return;
        if (_introSequence.elapsed() > kSkipAfter) skip->setActive(true);
    });
    seq.onComplete([this] { EndIntro(); });
}

void UIController::SkipButtonOnPressed() {
    if (_introEnded) return;
    if (GameManager* m = _gameManager.get()) m->PlayAudioFx(AudioFxType::SkipButton);
    EndIntro();
}

// The flag is set before anything else, so a skip and the sequence's own end cannot both raise the
// event. The typing sound is stopped explicitly because a skip can interrupt a text before its
// tween completes.
void UIController::EndIntro() {
    if (_introEnded) return;
    _introEnded = true;
    _introSequence.kill(false);
    for (const auto& picture : _comicImages)
        if (RectTransform* p = picture.get()) p->gameObject()->setActive(false);
    setActive(_skipButton, false);
    setActive(_textBG, false);
    if (GameManager* m = _gameManager.get()) m->ToggleTypingFx(false);
    if (Image* backdrop = _backgroundImage.get()) {
        tweenFade(backdrop, 0, kBackdropFade).setEase(Ease::Linear).bindTo(this).onComplete([this] { setActive(_introPanel, false); });
    } else {
        setActive(_introPanel, false);
    }
    // The label and the title go at once, over the fading backdrop.
    if (Text* label = _comicText.get()) label->gameObject()->setActive(false);
    setActive(_introTitle, false);
    Prefs::setInt(GameManager::kIntroFlag, 1);
    Prefs::save();
    // Raised last, when the preference is saved, but without waiting for the backdrop: the manager
    // loads the first round while the fade may still be running.
    IntroCompleted.raise();
}

// The manager has already counted the round, so PlayCount() is 1 or 2 after the first two rounds
// and the replay button is scheduled; after the third it is 3 and the button stays hidden.
void UIController::ActivateEndGamePanel(bool success) {
    setActive(_endGamePanel, true);
    if (Text* text = _endGameText.get()) {
        text->setText(success ? "well done" : "try again");
        text->setColor(success ? _successTextColor : _failTextColor);
    }
    if (Image* gem = _gemSpriteRenderer.get()) gem->setSprite(success ? _successGemSprite : _failGemSprite);
    setActive(_replayButton, false);
    // Each showing takes a new number. If the panel is shown a second time while the first delay
    // is pending, that delay holds 1 against a current 2 and does nothing.
    const int shown = ++_endPanelShown;
    GameManager* manager = _gameManager.get();
    if (manager && manager->PlayCount() <= 2)
        invoke(_replayButtonDelay, [this, shown] {
            // A panel hidden or shown again since then keeps its own timing.
            GameObject* panel = _endGamePanel.get();
            if (shown == _endPanelShown && panel && panel->activeSelf()) setActive(_replayButton, true);
        });
}

} // namespace Quorvel_VaduVorudar
