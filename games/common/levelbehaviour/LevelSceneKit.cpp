/*
 * Builds the shared scene pieces in code and wires them to a game's manager. Each builder creates
 * its objects under the given parent and returns plain pointers to the parts the caller needs. The
 * parts from introPanel go on to connect, which stores them in the manager and the interface and
 * binds the skip button, so the panel has to be built first. Event handlers hold a Ref to their
 * target, not a bare pointer, because the target may be destroyed before the event comes.
 */
#include "games/common/levelbehaviour/LevelSceneKit.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPosterRenderer.h"
#include "games/common/levelbehaviour/IntroProgress.h"
#include "games/common/scene/SceneKit.h"

namespace games::levelbehaviour {

using namespace engine;

namespace {
const Color kInk = Color::rgba8(30, 32, 40);
const Color kBackdrop = Color::rgba8(14, 16, 24);

Image* fullScreen(GameObject* parent, const std::string& name, Color c) {
    Image* img = UI::image(parent, name, c);
    img->rectTransform()->stretchToParent();
    return img;
}
} // namespace

// The parts hang under the backdrop's object, so toggling parts.panel shows or hides them
// together; the player is the exception when videoBesidePanel is set. Positions are offsets from
// the middle of the screen, with y upwards.
IntroPanelParts LevelSceneKit::introPanel(GameObject* canvasRoot, const std::string& clipAddress, const std::string& title,
                                          Color accent, const std::string& howToPlay, bool videoBesidePanel) {
    IntroPanelParts parts;
    Image* backdrop = fullScreen(canvasRoot, "IntroPanel", kBackdrop);
    parts.panel = backdrop->gameObject();
    GameObject* panel = parts.panel;

    std::shared_ptr<VideoClip> clip = VideoClip::find(clipAddress);
    // A missing clip does not stop the build: the poster is drawn without a sprite, and the title,
    // progress bar and skip button are still made.
    if (!clip) Log::warning("Intro clip not found: " + clipAddress);
    parts.video = (videoBesidePanel ? GameObject::create("IntroVideo", canvasRoot) : panel)->addComponent<VideoPlayer>();
    parts.video->setClip(clip);

    // The poster fills the width in the clip's 16:9 frame, above the middle of the screen.
    constexpr float kPosterWidth = 960, kPosterHeight = 540;
    // The frame is 36 units larger than the poster in each direction, which leaves an accent
    // border of 18 on every side.
    Image* frame = UI::panel(panel, "PosterFrame", accent, 36, {kPosterWidth + 36, kPosterHeight + 36});
    frame->rectTransform()->setAnchoredPosition({0, 220});
    parts.poster = UI::image(frame->gameObject(), "Poster", Color::white(), clip ? VideoPosterRenderer::posterFor(*clip) : nullptr,
                             {kPosterWidth, kPosterHeight});
    Image* track = UI::image(panel, "ProgressTrack", Color{1, 1, 1, 0.18f}, nullptr, {kPosterWidth, 16});
    // 220 - 270 - 60 gives -110, which is 60 below the poster's lower edge at -50. The frame ends
    // at -68 and the track's top is at -102, so 34 units stay between them.
    track->rectTransform()->setAnchoredPosition({0, 220 - kPosterHeight / 2 - 60});
    parts.progress = UI::image(track->gameObject(), "Progress", accent);
    parts.progress->rectTransform()->stretchToParent();
    // The bar keeps its full stretched size; the Filled type draws just the share set by the fill
    // amount, which IntroProgress rewrites each frame.
    parts.progress->setType(ImageType::Filled);
    parts.progress->setFillMethod(FillMethod::Horizontal);
    parts.progress->setFillAmount(0);
    auto* progress = panel->addComponent<IntroProgress>();
    progress->player = parts.video;
    progress->fill = parts.progress;

    Text* heading = UI::text(panel, "IntroTitle", title, 72, Color::white(), TextAnchor::MiddleCenter, {1000, 110});
    heading->setBold(true);
    heading->rectTransform()->setAnchoredPosition({0, -220});
    if (!howToPlay.empty()) {
        Text* hint = UI::text(panel, "HowToPlay", howToPlay, 46, Color{1, 1, 1, 0.8f}, TextAnchor::UpperCenter, {900, 300});
        hint->setWrap(true);
        // The box spans -270 to -570 and the skip button's top is at -635, so wrapped text that
        // fits its 300 units stays clear of the button.
        hint->rectTransform()->setAnchoredPosition({0, -420});
    }

    parts.skip = UI::button(panel, "SkipButton", "Skip", {360, 130}, accent, Color::white(), 52);
    parts.skip->rectTransform()->setAnchoredPosition({0, -700});
    // Starts hidden; the manager's intro routine decides whether to show it.
    parts.skip->gameObject()->setActive(false);
    return parts;
}

// Without a text the card is 300 high instead of 420 and the title sits at its centre instead of
// 70 above. parts.text then stays null, so a caller must check it before use.
EndPanelParts LevelSceneKit::endPanel(GameObject* canvasRoot, const std::string& title, const std::string& text, Color accent) {
    EndPanelParts parts;
    Image* dim = fullScreen(canvasRoot, "EndGamePanel", Color{0, 0, 0, 0.55f});
    parts.panel = dim->gameObject();
    Image* card = UI::panel(parts.panel, "Card", Color::white(), 48, {860, text.empty() ? 300.0f : 420.0f});
    Image* band = UI::panel(card->gameObject(), "Band", accent, 48, {860, 24});
    // Pins the band to the card's top edge and stretches it across the width.
    UI::place(band->rectTransform(), {0, 1}, {1, 1}, {0, 0}, {0, 24}, {0.5f, 1});
    parts.title = UI::text(card->gameObject(), "Title", title, 80, kInk, TextAnchor::MiddleCenter, {800, 120});
    parts.title->setBold(true);
    parts.title->rectTransform()->setAnchoredPosition({0, text.empty() ? 0.0f : 70.0f});
    if (!text.empty()) {
        parts.text = UI::text(card->gameObject(), "Text", text, 48, Color::rgba8(90, 94, 110), TextAnchor::MiddleCenter, {800, 120});
        parts.text->rectTransform()->setAnchoredPosition({0, -80});
    }
    parts.panel->setActive(false);
    return parts;
}

Image* LevelSceneKit::timerFillBar(GameObject* parent, Vec2 pos, Vec2 size, Color fill, Color track) {
    // Half the height gives the track fully rounded ends: a bar 40 high gets a radius of 20. An
    // odd height is cut down, so 25 gives 12.
    const int radius = static_cast<int>(size.y / 2);
    Image* back = UI::image(parent, "TimerTrack", track, SpriteFactory::roundedRect(radius), size);
    back->setType(ImageType::Sliced);
    back->rectTransform()->setAnchoredPosition(pos);
    Image* bar = UI::image(back->gameObject(), "TimerFill", fill, SpriteFactory::white(), size);
    bar->rectTransform()->stretchToParent();
    bar->setType(ImageType::Filled);
    bar->setFillMethod(FillMethod::Horizontal);
    bar->setFillOrigin(0);
    // Neither image takes the pointer, so a press on the bar can reach the input area behind it.
    bar->raycastTarget = false;
    back->raycastTarget = false;
    // The fill is what a round's _timerFill expects, as ShowTimer sets its fill amount.
    return bar;
}

Text* LevelSceneKit::timerLabel(GameObject* parent, Vec2 pos, int fontSize, Color color) {
    // Uses the round's own formatter, so the label reads "Time: 0" until ShowTimer first writes
    // it, in the same form. The box height follows the font: size 56 gives 89.6.
    Text* t = games::scene::label(parent, "TimerText", LevelBehaviourBase::timeText(0), fontSize, color, pos,
                                  {600, fontSize * 1.6f});
    t->setBold(true);
    return t;
}

EventTrigger* LevelSceneKit::inputArea(GameObject* canvasRoot) {
    Image* area = fullScreen(canvasRoot, "InputArea", Color::clear());
    // Moved behind the siblings already on the canvas, so it may be created after them without
    // covering their buttons.
    area->rectTransform()->setAsFirstSibling();
    return area->gameObject()->addComponent<EventTrigger>();
}

EventTrigger* LevelSceneKit::inputArea(GameObject* canvasRoot, Quorvel_InputController::InputController* controller) {
    EventTrigger* trigger = inputArea(canvasRoot);
    Ref<Quorvel_InputController::InputController> c(controller);
    trigger->on(EventTriggerType::PointerDown).add(controller, [c](BaseEventData& e) { c.with([&](auto& i) { i.OnPressed(e); }); });
    trigger->on(EventTriggerType::Drag).add(controller, [c](BaseEventData& e) { c.with([&](auto& i) { i.OnMoved(e); }); });
    trigger->on(EventTriggerType::PointerUp).add(controller, [c](BaseEventData& e) { c.with([&](auto& i) { i.OnReleased(e); }); });
    return trigger;
}

AudioSource* LevelSceneKit::audioSource(GameObject* parent, const std::string& name, const char* clipKey, float volume, bool loop) {
    auto* s = GameObject::create(name, parent)->addComponent<AudioSource>();
    if (clipKey) s->setClip(AudioClip::forKey(clipKey));
    s->setVolume(volume);
    s->setLoop(loop);
    return s;
}

// The manager must exist, while the interface and skip button may be null. The manager's awake
// reads _videoPlayer and _uiController, so a manager that wakes before this call skips its video
// and panel set-up.
void LevelSceneKit::connect(LevelGameManager* manager, LevelBehaviourBase* level, UIControllerBase* ui, AudioControllerCore* audio,
                            const IntroPanelParts& intro) {
    manager->_level = level;
    manager->_uiController = ui;
    manager->_audioController = audio;
    manager->_videoPlayer = intro.video;
    if (ui) {
        ui->_introPanel = intro.panel;
        if (intro.skip) ui->_skipButton = intro.skip->gameObject();
    }
    if (intro.skip) {
        Ref<LevelGameManager> m(manager);
        // Repeated presses load the level once, since EndIntro returns at once after its first
        // run.
        intro.skip->onClick.add(manager, [m] { m.with([](LevelGameManager& g) { g.EndIntro(); }); });
    }
}

} // namespace games::levelbehaviour
