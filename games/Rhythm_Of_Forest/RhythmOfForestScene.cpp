/*
 * Builds the game's scene in code and registers it under the game's id. The build function creates
 * the manager with its level data, then the camera, the audio and the canvas, and hangs the
 * trial's parts under one level object, where LevelBehaviour looks for them. The interface
 * follows, and at the end the manager receives its references. Mushroom order is shared by the
 * keys, the notes, the bar's marks and the sequences, so these lists must stay in step.
 */
#include "games/Rhythm_Of_Forest/RhythmOfForestScene.h"
#include "games/GameScenes.h"

#include <SDL_keycode.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "games/Rhythm_Of_Forest/AudioController.h"
#include "games/Rhythm_Of_Forest/BarController.h"
#include "games/Rhythm_Of_Forest/FeedbackController.h"
#include "games/Rhythm_Of_Forest/GameManager.h"
#include "games/Rhythm_Of_Forest/LevelBehaviour.h"
#include "games/Rhythm_Of_Forest/Mushroom2D.h"
#include "games/Rhythm_Of_Forest/MushroomController2D.h"
#include "games/Rhythm_Of_Forest/RhythmOfForestArt.h"
#include "games/Rhythm_Of_Forest/UIController.h"
#include "games/common/levelbehaviour/LevelSceneKit.h"
#include "games/common/scene/SceneKit.h"

namespace Quorvel_rotf {

using namespace engine;
namespace lb = games::levelbehaviour;
using Art = RhythmOfForestArt;

namespace {

// --- the scene's numbers (reference units of the 1080 x 1920 canvas, origin at its centre;
// the shell's top bar covers y above 790) ------------------------------------------------------
struct SceneData {
    Vec2 titleAt{0, 700};
    Vec2 trialCountAt{0, 590};
    Vec2 barAt{0, 300};
    // Wider than the timeline by 90 on each side, so a mark 84 wide centred on either end still
    // fits inside the panel.
    Vec2 barSize{1000, 300};
    float marksWidth = 820;  // the bar's timeline (x 0 of a time at its left end)
    float markY = 20;
    Vec2 markSize{84, 92};
    Vec2 tapLineSize{8, 150};
    Vec2 timerLineSize{10, 220};
    Vec2 feedbackAt{0, 0};
    Vec2 yourTurnAt{0, -110};
    Vec2 yourTurnSize{640, 180};
    float mushroomY = -470;
    // Leaves 6 between mushrooms 256 wide; four of them span 3 x 262 + 256 = 1042 of the 1080
    // units.
    float mushroomSpacing = 262;
    Vec2 mushroomSize{256, 276};
    Vec2 keyHintOffset{0, -170};
    Vec2 hintAt{0, -800};
    // The key, note and colour tables have this same size, and the loops below index them by it.
    int mushroomCount = Art::kMushroomCount;
};
const SceneData kScene;

const Color kText = Color::rgba8(250, 246, 226);
const Color kAccent = Color::rgba8(250, 200, 70);
// Entry i is the note of mushroom i, because PlayMushroom hands the same index to the audio.
const char* const kNoteKeys[Art::kMushroomCount] = {"Rotf_NoteDo", "Rotf_NoteMi", "Rotf_NoteSol", "Rotf_NoteTi"};
const int kKeys[Art::kMushroomCount] = {SDLK_1, SDLK_2, SDLK_3, SDLK_4};

Image* plainImage(GameObject* parent, const std::string& name, SpritePtr sprite, Vec2 size, Vec2 at) {
    Image* img = games::scene::picture(parent, name, std::move(sprite), size, at);
    // Decoration must not catch pointer presses, which are meant for the mushroom bodies.
    img->raycastTarget = false;
    return img;
}

// A mark under the bar's timeline: anchored at its left end, so that x is the time's place.
GameObject* markTemplate(GameObject* parent, const std::string& name, SpritePtr sprite, Vec2 size, float y) {
    Image* img = plainImage(parent, name, std::move(sprite), size, {0, y});
    RectTransform* rt = img->rectTransform();
    rt->setAnchors({0, 0.5f}, {0, 0.5f});
    // Set again after the anchors, since the position is measured from them: x 0 now means the
    // parent's left end, no longer its middle.
    rt->setAnchoredPosition({0, y});
    return img->gameObject();
}

// --- the trial: mushrooms, bar and feedback ------------------------------------------------------

MushroomController2D* buildMushrooms(GameObject* level) {
    GameObject* row = UI::object(level, "Mushrooms", {1080, 400})->gameObject();
    RectTransform::of(row)->setAnchoredPosition({0, kScene.mushroomY});
    // The controller's awake subscribes to whatever the list holds at that moment, so the list has
    // to be filled before awake runs.
    auto* controller = row->addComponent<MushroomController2D>();
    // Centres the row on x 0: with four mushrooms, first is -393 and the others follow at -131,
    // 131 and 393.
    const float first = -kScene.mushroomSpacing * static_cast<float>(kScene.mushroomCount - 1) / 2;
    for (int i = 0; i < kScene.mushroomCount; ++i) {
        const Vec2 at{first + kScene.mushroomSpacing * static_cast<float>(i), 0};
        Image* body = games::scene::picture(row, "Mushroom_" + std::to_string(i + 1), Art::mushroom(i, false), kScene.mushroomSize, at);
        // The body takes the press, while the lit image on top of it lets presses through.
        body->raycastTarget = true;
        // This is the child image that the mushroom's awake finds and hides, so it is made before
        // the component is added. Another image placed ahead of it would be taken instead.
        plainImage(body->gameObject(), "Lit", Art::mushroom(i, true), kScene.mushroomSize, {});
        auto* mushroom = body->gameObject()->addComponent<Mushroom2D>();
        KeyBinding::bind(body->gameObject(), {kKeys[i]});
        // The label's centre is 170 below the mushroom's, so its upper edge at -140 clears the
        // mushroom's lower edge at -138.
        games::scene::label(row, "Key_" + std::to_string(i + 1), std::to_string(i + 1), 44, Color{1, 1, 1, 0.55f},
                            at + kScene.keyHintOffset, {120, 60});
        // The place in this list is the index that the sequences and the press event use.
        controller->_mushrooms.emplace_back(mushroom);
    }
    return controller;
}

BarController* buildBar(GameObject* level) {
    Image* panel = UI::panel(level, "Bar", Color{0.04f, 0.1f, 0.1f, 0.72f}, 48, kScene.barSize);
    panel->raycastTarget = false;
    panel->rectTransform()->setAnchoredPosition(kScene.barAt);
    GameObject* barObject = panel->gameObject();
    // The controller has its own object beside the panel, so hiding the panel does not switch the
    // controller off.
    auto* bar = UI::object(level, "BarController", {10, 10})->gameObject()->addComponent<BarController>();
    bar->_barPanel = barObject;

    // Runs 20 past each end of the timeline, so that the first and last marks do not stand on its
    // very tips.
    Image* track = UI::panel(barObject, "Track", Color{1, 1, 1, 0.16f}, 8, {kScene.marksWidth + 40, 16});
    track->raycastTarget = false;
    track->rectTransform()->setAnchoredPosition({0, -50});

    // Both parents have the timeline's width and the same place, so one x means the same time for
    // marks and for lines.
    RectTransform* marks = UI::object(barObject, "MushroomsParent", {kScene.marksWidth, kScene.barSize.y});
    RectTransform* lines = UI::object(barObject, "LinesParent", {kScene.marksWidth, kScene.barSize.y});
    bar->_mushroomsParent = marks;
    bar->_linesParent = lines;

    GameObject* templates = UI::object(barObject, "Templates", {10, 10})->gameObject();
    // The index is of no matter here, since the grey mark looks the same for each mushroom.
    bar->_greyMushroomTemplate = markTemplate(templates, "GreyMushroom", Art::mark(0, false), kScene.markSize, kScene.markY);
    for (int i = 0; i < kScene.mushroomCount; ++i)
        bar->_coloredMushroomTemplates.emplace_back(
            markTemplate(templates, "ColoredMushroom_" + std::to_string(i + 1), Art::mark(i, true), kScene.markSize, kScene.markY));
    Image* line = UI::image(templates, "Line", Color{1, 1, 1, 0.85f}, SpriteFactory::white(), kScene.tapLineSize);
    line->raycastTarget = false;
    // The same left anchor as the marks, so that a tap line and a mark for one time can meet.
    line->rectTransform()->setAnchors({0, 0.5f}, {0, 0.5f});
    bar->_lineTemplate = line->gameObject();
    // Switching off the parent hides the templates together but leaves each one's own active flag
    // on.
    templates->setActive(false);

    Image* timer = UI::image(lines->gameObject(), "TimerLine", kAccent, SpriteFactory::white(), kScene.timerLineSize);
    timer->raycastTarget = false;
    timer->rectTransform()->setAnchors({0, 0.5f}, {0, 0.5f});
    bar->_timerLine = timer->rectTransform();
    // Starts hidden; PlaySequence turns the line on with the first note and off after the last.
    timer->gameObject()->setActive(false);
    // The panel stays hidden until a trial loads its sequence and shows the bar.
    barObject->setActive(false);
    return bar;
}

FeedbackController* buildFeedback(GameObject* level) {
    GameObject* go = UI::object(level, "Feedback", {1080, 600})->gameObject();
    auto* feedback = go->addComponent<FeedbackController>();
    Text* text = games::scene::label(go, "GoText", "", 120, Color::white(), kScene.feedbackAt, {1040, 180});
    text->setBold(true);
    feedback->_goText = text;
    feedback->_yourTurn = plainImage(go, "YourTurn", Art::yourTurn(), kScene.yourTurnSize, kScene.yourTurnAt);
    // Called once the text and the badge are both in place, so the feedback starts from its
    // initial state; LoadLevel calls it again for each trial.
    feedback->Initialize();
    return feedback;
}

// --- the interface: animator clips, trial count, end panel -------------------------------------

void setImageAlpha(GameObject& go, float alpha) {
    // Changes alpha alone, so the curtain keeps its tint, and passes over an object without an
    // image.
    if (auto* image = go.getComponent<Image>()) {
        Color c = image->color();
        c.a = alpha;
        image->setColor(c);
    }
}

std::shared_ptr<AnimatorController> interfaceAnimations() {
    // The clips find their targets by name, so "Curtain", "Title", "TrialCount" and "EndGamePanel"
    // must match the names given in buildInterface.
    auto start = std::make_shared<AnimationClip>("Start", 1);
    // Constant steps hold the flag until the next key. The fade ends at 0.9, so the curtain is
    // already clear when it is switched off at 1.
    start->active("Curtain", AnimationCurve<bool>({{0, true}, {1, false}}, CurveInterpolation::Constant));
    start->value("Curtain", AnimationCurve<float>({{0, 1}, {0.9f, 0}}), setImageAlpha);
    start->scale("Title", AnimationCurve<Vec3>({{0, {0.6f, 0.6f, 1}}, {0.6f, {1.08f, 1.08f, 1}}, {1, {1, 1, 1}}}));

    auto transition = std::make_shared<AnimationClip>("Transition", 2.5f);
    transition->active("Curtain", AnimationCurve<bool>({{0, true}, {2.5f, false}}, CurveInterpolation::Constant));
    // Dims the screen within 0.5 s, holds it until 2.0 and clears it by 2.5, the moment the
    // curtain is switched off.
    transition->value("Curtain", AnimationCurve<float>({{0, 0}, {0.5f, 0.55f}, {2.0f, 0.55f}, {2.5f, 0}}), setImageAlpha);
    transition->scale("TrialCount", AnimationCurve<Vec3>({{0, {1, 1, 1}}, {0.3f, {1.35f, 1.35f, 1}}, {0.8f, {1, 1, 1}}}));

    auto end = std::make_shared<AnimationClip>("End", 0.8f);
    // There is no closing key here, so the curtain stays on at half alpha behind the end panel.
    end->active("Curtain", AnimationCurve<bool>({{0, true}}, CurveInterpolation::Constant));
    end->value("Curtain", AnimationCurve<float>({{0, 0}, {0.5f, 0.5f}}), setImageAlpha);
    end->scale("EndGamePanel/Card", AnimationCurve<Vec3>({{0, {0.6f, 0.6f, 1}}, {0.5f, {1.05f, 1.05f, 1}}, {0.8f, {1, 1, 1}}}));

    auto c = std::make_shared<AnimatorController>();
    c->addTrigger(UIController::Transition1);
    c->addEmptyState("Idle", 1);
    c->addState("Start", start);
    c->addState("Transition", transition);
    c->addState("End", end);
    // Idle has no clip, so the interface rests until a state is asked for. No transition below
    // leads to Start or End, so code has to play them directly.
    c->setDefaultState("Idle");
    // Leads in from whichever state is current, and toSelf lets a new trigger restart a transition
    // that is still playing.
    c->addAnyStateTransition("Transition").when(UIController::Transition1).toSelf();
    c->addTransition("Transition", "Idle").exitTime(1);
    return c;
}

UIController* buildInterface(GameObject* root) {
    GameObject* uiObject = UI::object(root, "Interface", {1080, 1920})->gameObject();
    RectTransform::of(uiObject)->stretchToParent();
    auto* ui = uiObject->addComponent<UIController>();

    Text* title = games::scene::label(uiObject, "Title", "Rhythm of Forest", 84, kAccent, kScene.titleAt, {1000, 120});
    title->setBold(true);
    Text* count = games::scene::label(uiObject, "TrialCount", "0/3", 64, kText, kScene.trialCountAt, {400, 90});
    count->setBold(true);
    ui->trialCountText = count;

    // Begins clear and inactive. The clips fade it in and out, and with raycasts off it does not
    // block taps while it covers the screen.
    Image* curtain = UI::image(uiObject, "Curtain", Color{0.02f, 0.08f, 0.06f, 0}, SpriteFactory::white());
    curtain->rectTransform()->stretchToParent();
    curtain->raycastTarget = false;
    curtain->gameObject()->setActive(false);

    lb::EndPanelParts end = lb::LevelSceneKit::endPanel(uiObject, "Concert over!", "The forest thanks you",
                                                        Color::rgba8(60, 150, 90));
    // The End clip addresses the card as "EndGamePanel/Card", so the panel needs exactly this
    // name.
    end.panel->setName("EndGamePanel");
    ui->_endGamePanel = end.panel;
    // The animator sits on the interface object because the clip paths start from its children.
    ui->_transition = uiObject->addComponent<Animator>(interfaceAnimations());
    return ui;
}

// --- sounds ------------------------------------------------------------------------------------

AudioController* buildAudio() {
    GameObject* go = GameObject::create("Audio");
    auto* source = go->addComponent<AudioSource>();
    source->setLoop(false);
    auto* audio = go->addComponent<AudioController>();
    audio->_ambientSource = lb::LevelSceneKit::audioSource(go, "Ambience", "Rotf_ForestAmbience", 0.5f, true);
    // Added in mushroom order, so that an index picks the note that belongs to it.
    for (const char* key : kNoteKeys) audio->_mushroomNotes.push_back(AudioClip::forKey(key));
    return audio;
}

void build(Scene&) {
    auto* manager = GameObject::create("GameManager")->addComponent<GameManager>();
    // Reads the sequence texts once while the scene is built, so loading a trial later just
    // searches memory.
    manager->_levelData = std::make_shared<LevelData>(LevelData::standard());
    games::scene::gameCamera({.background = Color::rgba8(16, 44, 46)}, "ForestCamera");
    AudioController* audio = buildAudio();

    Canvas* canvas = games::scene::gameCanvas("ForestCanvas");
    GameObject* root = canvas->gameObject();
    Image* backdrop = UI::image(root, "Background", Color::white(), Art::background());
    backdrop->rectTransform()->stretchToParent();
    // The picture fills the canvas and would otherwise be a target for presses.
    backdrop->raycastTarget = false;
    games::scene::label(root, "HowTo", "Watch the mushrooms, then tap them back in time", 38, Color{1, 1, 1, 0.75f}, kScene.hintAt,
                        {1040, 70});

    GameObject* levelObject = UI::object(root, "Level", {1080, 1920})->gameObject();
    RectTransform::of(levelObject)->stretchToParent();
    auto* level = levelObject->addComponent<LevelBehaviour>();
    // The returned pointers are not needed, because LevelBehaviour finds the three parts among
    // this object's children when a trial loads. They must therefore stay under levelObject.
    buildBar(levelObject);
    buildMushrooms(levelObject);
    buildFeedback(levelObject);

    UIController* ui = buildInterface(root);
    // The manager was created first, but these parts did not exist then, so it must not use them
    // before this point. Both interface fields refer to the same controller.
    manager->_round = level;
    manager->_ui = ui;
    manager->_uiController = ui;
    manager->_audioController = audio;
}

} // namespace

// Stores just the build function under the id; no object is created until the scene is built.
void RhythmOfForestScene::registerScene() { SceneManager::registerAddress(GameManager::kGameId, build); }

} // namespace Quorvel_rotf

// Lets code outside the namespace register the game without knowing its scene class.
void games::scenes::Rhythm_Of_Forest() { Quorvel_rotf::RhythmOfForestScene::registerScene(); }
