#pragma once
// The time machine's interface: the comic intro and the end panel of every round.
//
// The intro is one timeline. For each comic panel its text is typed (0.05 s a character)
// over a placeholder of no-break spaces of the same length that keeps the text's spaces and
// line breaks, so that the lines break where they will end; the typing loop plays while it
// types. The panel stays at least its Duration, then (but for the last) its picture slides
// away to alternate sides. A 1.25 s pause follows. From the second play on the skip button
// shows 1.5 s in. Ending the intro (at its end or by the skip button) stops the timeline,
// hides the pictures, fades the backdrop out over 0.8 s, sets "VaduVorudar_IntroCompleted"
// and raises IntroCompleted, once.
//
// The end panel says "well done" or "try again" with a green or red gem; for the first two
// rounds of a play its replay button shows after _replayButtonDelay.
//
// On destroy it kills only the tweens of the game's scene (the shell's fades and the music
// fade run on) and gives the tween capacity back as it found it.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/common/levelbehaviour/UIControllerBase.h"

namespace Quorvel_VaduVorudar {

class GameManager;

class UIController : public games::levelbehaviour::UIControllerBase {
public:
    struct ComicData {
        engine::SpritePtr Image;
        std::string Text;
        float Duration = 3;
    };

    static constexpr float kTypingSecondsPerChar = 0.05f;
    static constexpr float kTailPause = 1.25f;
    static constexpr float kSkipAfter = 1.5f;
    static constexpr float kBackdropFade = 0.8f;
    static constexpr int kIntroTweenCapacity = 500;
    static constexpr int kIntroSequenceCapacity = 100;

    engine::Event<> IntroCompleted;

    engine::Ref<GameManager> _gameManager;
    engine::Ref<engine::Image> _backgroundImage;
    std::vector<engine::Ref<engine::RectTransform>> _comicImages;
    engine::Ref<engine::Text> _comicText;
    engine::Ref<engine::GameObject> _textBG;
    std::vector<ComicData> _comicData;
    float _imageSlideDuration = 0.6f;
    engine::Ref<engine::GameObject> _introTitle;  // optional: hidden with the label when the intro ends

    engine::Ref<engine::Text> _endGameText;
    engine::Ref<engine::Image> _gemSpriteRenderer;
    engine::SpritePtr _successGemSprite, _failGemSprite;
    engine::Color _successTextColor = engine::Color::rgba8(60, 200, 90);
    engine::Color _failTextColor = engine::Color::rgba8(230, 70, 70);
    engine::Ref<engine::GameObject> _replayButton;
    float _replayButtonDelay = 1;
    engine::Ref<engine::Text> _feedbackText;

    void awake() override;
    void onDestroy() override;

    void PlayIntro();
    void SkipButtonOnPressed();
    void ActivateEndGamePanel(bool success);

    // The intro text placeholder: every character but spaces and line breaks (rich-text tags
    // left out) as a no-break space.
    static std::string placeholderFor(const std::string& text);
    // Characters of a text as the typing counts them (UTF-8 code points, tags excluded).
    static int typedLength(const std::string& text);

    bool introPlaying() const { return _introSequence.isActive(); }
    bool introEnded() const { return _introEnded; }
    float offset() const { return _offset; }

private:
    void EndIntro();

    engine::Sequence _introSequence;
    float _offset = 0;
    bool _introEnded = false;
    int _previousTweenCapacity = 0, _previousSequenceCapacity = 0;
    int _endPanelShown = 0;
};

} // namespace Quorvel_VaduVorudar
