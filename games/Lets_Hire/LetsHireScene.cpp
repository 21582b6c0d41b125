/*
 * Builds the scene in code and wires its components together. The build functions create the
 * panels' objects and store references to them in PanelController, and their buttons call back
 * into the level or the panel through Refs. The clips find their targets by object name, so a
 * renamed object needs its clip path changed too. The manager gets the level, the interface and
 * the audio at the end, once these exist.
 */
#include "games/Lets_Hire/LetsHireScene.h"
#include "games/GameScenes.h"

#include <SDL_keycode.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "games/Lets_Hire/AudioController.h"
#include "games/Lets_Hire/ClockController.h"
#include "games/Lets_Hire/DeskKeys.h"
#include "games/Lets_Hire/GameManager.h"
#include "games/Lets_Hire/LetsHireArt.h"
#include "games/Lets_Hire/LevelBehaviour.h"
#include "games/Lets_Hire/PanelController.h"
#include "games/Lets_Hire/Paper.h"
#include "games/common/levelbehaviour/LevelSceneKit.h"
#include "games/common/levelbehaviour/UIControllerBase.h"
#include "games/common/scene/SceneKit.h"

namespace Quorvel_zizuVodazeze {

using namespace engine;
namespace lb = games::levelbehaviour;
using games::scene::label;
using games::scene::picture;
using Art = LetsHireArt;

namespace {

// --- the scene's numbers (1080 x 1920 reference units; the top bar covers y above 790) -----
struct SceneData {
    // The positions are measured from the screen's centre. The HUD's top is at 680 + 65 = 745 and
    // the clock's at 670 + 100 = 770, both under the top bar's edge.
    Vec2 hudAt{-230, 680};
    Vec2 hudSize{460, 130};
    Vec2 clockAt{330, 670};
    float clockDiameter = 200;
    Vec2 boardAt{0, 0};  // the panel animations move the boards from and back to 0
    // Half the height is 530, so the boards end below the clock, whose lower edge is at 570.
    Vec2 boardSize{920, 1060};
    Vec2 cardAt{0, 40};
    Vec2 cardSize{820, 1080};
    Vec2 avatarAt{0, 290};
    float avatarSize = 330;
    Vec2 buttonSize{330, 140};
    float buttonY = -770;
    // Reject and accept each span 205 to 535 from the middle: inside the half width of 540, and 55
    // away from the criteria button, which reaches 150.
    float buttonX = 370;
    Vec2 criteriaButtonSize{300, 140};
    float stampSize = 360;
    // A panel as wide as the screen is out of sight from 540 + 540 = 1080, so this must stay above
    // that.
    float slideOut = 1300;  // panels leave and enter from this far to the side
    // More than the reference height of 1920, so the video canvas leaves the screen completely.
    float videoSlide = 2100;
};
const SceneData kScene;

const Color kInk = Color::rgba8(34, 38, 52);
const Color kMuted = Color::rgba8(110, 116, 134);
const Color kPaper = Color::rgba8(253, 252, 248);
const Color kAccept = Color::rgba8(46, 170, 96);
const Color kReject = Color::rgba8(214, 64, 64);
const Color kAccent = Color::rgba8(60, 110, 220);

// Callers set raycastTarget themselves, since a full-screen image that takes pointer events keeps
// them from what lies beneath it.
Image* fullScreen(GameObject* parent, const std::string& name, Color c) {
    Image* img = UI::image(parent, name, c, SpriteFactory::white());
    img->rectTransform()->stretchToParent();
    return img;
}

GameObject* stretched(GameObject* parent, const std::string& name) {
    RectTransform* rt = UI::object(parent, name, {1080, 1920});
    rt->stretchToParent();
    return rt->gameObject();
}

Image* board(GameObject* parent, const std::string& name, Vec2 size, Vec2 at) {
    Image* card = UI::panel(parent, name, kPaper, 44, size);
    card->rectTransform()->setAnchoredPosition(at);
    Image* rim = UI::image(card->gameObject(), "Rim", Color{0, 0, 0, 0.12f}, SpriteFactory::roundedRectOutline(44, 6), size);
    // Slicing keeps the rounded corners in shape while the outline is stretched to the card's
    // size.
    rim->setType(ImageType::Sliced);
    // The rim covers the whole card, so it must not take the presses meant for what is under it.
    rim->raycastTarget = false;
    return card;
}

Button* button(GameObject* parent, const std::string& name, const std::string& text, Vec2 size, Vec2 at, Color c) {
    Button* b = UI::button(parent, name, text, size, c, Color::white(), 50);
    b->rectTransform()->setAnchoredPosition(at);
    return b;
}

// Adds a click listener that reaches its owner through a Ref, so the stored lambda holds no raw
// pointer to a component that may go before the button does. fn takes the owner by reference.
template <class C, class F>
void onClick(Button* b, C* owner, F fn) {
    Ref<C> o(owner);
    b->onClick.add(owner, [o, fn] { o.with(fn); });
}

// --- animations ------------------------------------------------------------------------------

using V3 = AnimationCurve<Vec3>;
using B = AnimationCurve<bool>;

// The panel at `path` leaves to the left and is put back (hidden) at its place.
void leave(AnimationClip& c, const std::string& path) {
    // The panel is switched off at 0.5 s and moved back at 0.55 s, so the jump to its place isn't
    // seen. A clip that uses this must last at least 0.55 s, or the panel would stay at -1300.
    c.position(path, V3({{0, {0, 0, 0}}, {0.5f, {-kScene.slideOut, 0, 0}}, {0.55f, {0, 0, 0}}}, CurveInterpolation::Linear));
    c.active(path, B({{0, true}, {0.5f, false}}, CurveInterpolation::Constant));
}
// The resume panel comes in from the right.
void resumeIn(AnimationClip& c) {
    // The panel is switched on at 0.5 s, when the leaving one goes off, and is held at 1300 until
    // then, so it first appears outside the screen. It needs a clip of at least 1 s to arrive at
    // 0.
    c.active("ResumePanel", B({{0, false}, {0.5f, true}}, CurveInterpolation::Constant));
    c.position("ResumePanel", V3({{0, {kScene.slideOut, 0, 0}}, {0.5f, {kScene.slideOut, 0, 0}}, {1.0f, {0, 0, 0}}}, CurveInterpolation::Smooth));
}

// Makes the states that PanelController plays by name. The paths are relative to the Panel object,
// which carries the Animator, and must match the names given in the build functions.
std::shared_ptr<AnimatorController> panelAnimations() {
    auto c = std::make_shared<AnimatorController>();
    // Idle has no clip and is the default state, so nothing moves until a state is played.
    c->addState("Idle");
    auto start = std::make_shared<AnimationClip>(PanelController::kStart, 0.45f);
    // The board grows slightly past its full size, to 1.05 at 0.35 s, and settles at 1 by the end.
    start->scale("CriteriaPanel", V3({{0, {0, 0, 0}}, {0.35f, {1.05f, 1.05f, 1}}, {0.45f, {1, 1, 1}}}, CurveInterpolation::Smooth));
    // Fires at the clip's end, when the board has its full size. The controller is looked up on
    // the animated object, so both components must stay on the same one.
    start->event(0.45f, [](GameObject& go) {
        if (auto* p = go.getComponent<PanelController>()) p->OnStartSequenceComplete();
    });
    c->addState(PanelController::kStart, start);

    // The length follows PanelController's constant, but the keys in leave and resumeIn have fixed
    // times. If the constant is lowered, those keys must be moved as well.
    auto startResume = std::make_shared<AnimationClip>(PanelController::kStartResume, PanelController::kResumeSequenceSeconds + 0.05f);
    leave(*startResume, "CriteriaPanel");
    resumeIn(*startResume);
    c->addState(PanelController::kStartResume, startResume);

    auto avoid = std::make_shared<AnimationClip>(PanelController::kAvoid, 0.9f);
    leave(*avoid, "CriteriaPanel");
    avoid->active("AvoidPanel", B({{0, false}, {0.5f, true}}, CurveInterpolation::Constant));
    // The scale is held at zero until 0.5 s, when the criteria board is gone and this panel is
    // switched on; it then pops up in the remaining 0.4 s.
    avoid->scale("AvoidPanel", V3({{0, {0, 0, 0}}, {0.5f, {0, 0, 0}}, {0.8f, {1.05f, 1.05f, 1}}, {0.9f, {1, 1, 1}}}, CurveInterpolation::Smooth));
    c->addState(PanelController::kAvoid, avoid);

    auto avoidResume = std::make_shared<AnimationClip>(PanelController::kAvoidResume, PanelController::kResumeSequenceSeconds + 0.05f);
    leave(*avoidResume, "AvoidPanel");
    resumeIn(*avoidResume);
    c->addState(PanelController::kAvoidResume, avoidResume);

    auto finish = std::make_shared<AnimationClip>(PanelController::kFinish, 0.6f);
    // One key at 0 shows the panel, which is built inactive. Only its card is scaled, so the
    // dimmed backdrop is there at once.
    finish->active("EndPanel", B({{0, true}}, CurveInterpolation::Constant));
    finish->scale("EndPanel/Card", V3({{0, {0, 0, 0}}, {0.45f, {1.08f, 1.08f, 1}}, {0.6f, {1, 1, 1}}}, CurveInterpolation::Smooth));
    c->addState(PanelController::kFinish, finish);
    c->setDefaultState("Idle");
    return c;
}

std::shared_ptr<AnimatorController> slideAnimation() {
    auto c = std::make_shared<AnimatorController>();
    c->addState("Idle");
    // As long as GameManager::kHideVideoCanvasAfter, so the two must change together: a longer
    // slide would be cut off when the canvas is hidden.
    auto slide = std::make_shared<AnimationClip>(GameManager::kSlide, 0.5f);
    slide->position("", V3({{0, {0, 0, 0}}, {0.5f, {0, kScene.videoSlide, 0}}}, CurveInterpolation::Smooth));
    c->addState(GameManager::kSlide, slide);
    c->setDefaultState("Idle");
    return c;
}

// --- data --------------------------------------------------------------------------------------

std::shared_ptr<ResumeData> resumeData() {
    // The painted pictures are added to a new object made from the standard data, each list in
    // index order.
    auto d = std::make_shared<ResumeData>(ResumeData::standard());
    for (int i = 0; i < Art::kBackgroundCount; ++i) d->Backgrounds.push_back(Art::background(i));
    for (int i = 0; i < Art::kAvatarCount; ++i) {
        d->Pictures_male.push_back(Art::avatar(true, i));
        d->Pictures_female.push_back(Art::avatar(false, i));
    }
    return d;
}

// --- the panels --------------------------------------------------------------------------------

void buildHud(PanelController* panel, GameObject* root) {
    Image* hud = UI::panel(root, "CorrectPanel", Color{1, 1, 1, 0.94f}, 40, kScene.hudSize);
    hud->rectTransform()->setAnchoredPosition(kScene.hudAt);
    label(hud->gameObject(), "Caption", "CORRECT", 40, kMuted, {-110, 0}, {200, 60});
    Text* correct = label(hud->gameObject(), "CorrectText", "0", 72, kAccept, {50, 0}, {120, 100});
    correct->setBold(true);
    Text* target = label(hud->gameObject(), "TargetText", "/ 12", 56, kInk, {160, 0}, {140, 100});
    target->setBold(true);
    panel->_correctPanel = hud->gameObject();
    panel->_correctText = correct;
    panel->_targetText = target;

    RectTransform* clockRt = UI::object(root, "Clock", {kScene.clockDiameter, kScene.clockDiameter});
    clockRt->setAnchoredPosition(kScene.clockAt);
    picture(clockRt->gameObject(), "Face", Art::clockFace(), {kScene.clockDiameter, kScene.clockDiameter});
    auto* clock = clockRt->gameObject()->addComponent<ClockController>();
    // The hour hand is made first, so the minute hand lies over it, and the hub made after the
    // loop covers the base of both.
    for (bool hours : {true, false}) {
        // The hands are 200 x 0.28 = 56 and 200 x 0.4 = 80 long; the dial's radius is 114 / 128 x
        // 100 = 89, so both stay inside it.
        const float len = kScene.clockDiameter * (hours ? 0.28f : 0.4f);
        Image* hand = picture(clockRt->gameObject(), hours ? "HourHand" : "MinuteHand", Art::hand(hours), {hours ? 16.0f : 10.0f, len});
        // With the pivot at its base and the base on the clock's centre, the rotation set by
        // ClockController swings the tip around the dial.
        hand->rectTransform()->setPivot({0.5f, 0});
        hand->rectTransform()->setAnchoredPosition({0, 0});
        (hours ? clock->_hourHand : clock->_minuteHand) = hand->rectTransform();
    }
    picture(clockRt->gameObject(), "Hub", SpriteFactory::circle(64), {22, 22})->setColor(Color::rgba8(200, 60, 50));
}

void buildCriteriaPanel(PanelController* panel, LevelBehaviour* level, GameObject* root) {
    Image* card = board(root, "CriteriaPanel", kScene.boardSize, kScene.boardAt);
    GameObject* go = card->gameObject();
    Image* band = UI::panel(go, "Band", kAccent, 44, {kScene.boardSize.x, 150});
    // 1060 / 2 - 75 = 455 puts the 150 high band flush with the top of the board.
    band->rectTransform()->setAnchoredPosition({0, kScene.boardSize.y / 2 - 75});
    Text* title = label(go, "Title", "HIRING CRITERIA", 64, Color::white(), {0, kScene.boardSize.y / 2 - 75}, {860, 110});
    title->setBold(true);
    Text* text = label(go, "CriteriaText", "", 46, kInk, {0, -20}, {820, 600});
    panel->_criteriaText = text;
    Text* hint = label(go, "TapToContinue", "Then judge each resume against them", 38, kMuted, {0, -330}, {820, 60});
    panel->_tapToContinue = hint->gameObject();
    Button* next = button(go, "NextButton", "NEXT", {380, 130}, {0, -440}, kAccent);
    onClick(next, level, [](LevelBehaviour& l) { l.CriteriaNext(); });
    panel->_criteriaNextButton = next->gameObject();
    // Stands on the same spot as the next button, so only one of the two should be shown at a
    // time; the panel keeps both objects to switch them.
    Button* back = button(go, "ShowResumeButton", "BACK TO RESUMES", {560, 130}, {0, -440}, kAccept);
    onClick(back, level, [](LevelBehaviour& l) { l.ToggleCriteria(false); });
    panel->_showResumeButton = back->gameObject();
    panel->_criteriaPanel = go;
}

void buildAvoidPanel(PanelController* panel, LevelBehaviour* level, GameObject* root) {
    Image* card = board(root, "AvoidPanel", kScene.boardSize, kScene.boardAt);
    GameObject* go = card->gameObject();
    Image* band = UI::panel(go, "Band", kReject, 44, {kScene.boardSize.x, 150});
    band->rectTransform()->setAnchoredPosition({0, kScene.boardSize.y / 2 - 75});
    Text* title = label(go, "Title", "DO NOT HIRE", 64, Color::white(), {0, kScene.boardSize.y / 2 - 75}, {860, 110});
    title->setBold(true);
    // The photo has no sprite yet; the panel keeps references to it and to the name below.
    Image* photo = picture(go, "AvoidPicture", nullptr, {340, 340}, {0, 120});
    panel->_avoidPicture = photo;
    Text* name = label(go, "AvoidText", "", 62, kInk, {0, -120}, {820, 90});
    name->setBold(true);
    panel->_avoidText = name;
    label(go, "Hint", "Reject this person whatever\nthe resume says", 40, kMuted, {0, -250}, {820, 120});
    Button* next = button(go, "AvoidNextButton", "NEXT", {380, 130}, {0, -440}, kReject);
    onClick(next, level, [](LevelBehaviour& l) { l.AvoidNext(); });
    panel->_avoidNextButton = next->gameObject();
    panel->_avoidPanel = go;
}

// Builds the card that PanelController keeps as its template. It stays inactive and lies outside
// the Cards object, so it isn't one of the cards in play.
GameObject* buildCardTemplate(GameObject* parent) {
    Image* card = board(parent, "ResumeCard", kScene.cardSize, {0, 0});
    GameObject* go = card->gameObject();
    auto* paper = go->addComponent<Paper>();
    // 20 larger than the avatar, which leaves a border of 10 on each side.
    Image* frame = UI::panel(go, "AvatarFrame", Color::rgba8(230, 232, 238), 40, {kScene.avatarSize + 20, kScene.avatarSize + 20});
    frame->rectTransform()->setAnchoredPosition(kScene.avatarAt);
    frame->raycastTarget = false;
    paper->_avatar = picture(go, "Avatar", nullptr, {kScene.avatarSize, kScene.avatarSize}, kScene.avatarAt);
    Text* name = label(go, "NameText", "", 62, kInk, {0, 50}, {780, 90});
    name->setBold(true);
    paper->_nameText = name;
    Image* rule = UI::image(go, "Rule", Color{0, 0, 0, 0.12f}, SpriteFactory::white(), {700, 4});
    rule->rectTransform()->setAnchoredPosition({0, -5});
    rule->raycastTarget = false;
    Text* lines = label(go, "ResumeText", "", 46, kInk, {0, -250}, {740, 420}, TextAnchor::MiddleLeft);
    lines->setLineSpacing(1.25f);
    paper->_resumeText = lines;
    // Tick and cross share one place near the card's upper right corner and both start hidden, as
    // a new card has no decision yet.
    paper->_tick = picture(go, "Tick", games::scene::markSprite(true, 256), {230, 230}, {250, 330})->gameObject();
    paper->_cross = picture(go, "Cross", games::scene::markSprite(false, 256), {230, 230}, {250, 330})->gameObject();
    paper->_tick->setActive(false);
    paper->_cross->setActive(false);
    // A card lies over the swipe area, so it would catch the drag if it took pointer events.
    card->raycastTarget = false;
    go->setActive(false);
    return go;
}

void buildResumePanel(PanelController* panel, LevelBehaviour* level, GameObject* root, Canvas* canvas) {
    GameObject* go = stretched(root, "ResumePanel");
    panel->_resumePanel = go;

    // The swipe area under the cards; the cards take no pointer events.
    Image* area = UI::image(go, "SwipeArea", Color::clear(), nullptr, kScene.cardSize);
    area->rectTransform()->setAnchoredPosition(kScene.cardAt);
    auto* trigger = area->gameObject()->addComponent<EventTrigger>();
    Ref<PanelController> p(panel);
    Ref<Canvas> cv(canvas);
    trigger->on(EventTriggerType::Drag).add(panel, [p, cv](BaseEventData& e) {
        // The cast below is valid for pointer events only, so other events leave here.
        if (!e.isPointerData()) return;
        auto& d = static_cast<PointerEventData&>(e);
        // Pointer positions are in screen pixels while cards move in canvas units: at a scale of
        // 1.5, a drag of 300 pixels moves the card by 200. A missing canvas or a scale of zero or
        // less counts as 1.
        const float scale = cv ? cv->scaleFactor() : 1.0f;
        // The distance is measured from the press point and not from the last event, so it is the
        // card's whole offset and must not be added up.
        p.with([&](PanelController& pc) { pc.DragCard((d.position.x - d.pressPosition.x) / (scale > 0 ? scale : 1.0f)); });
    });
    trigger->on(EventTriggerType::EndDrag).add(panel, [p](BaseEventData& e) {
        if (!e.isPointerData()) return;
        // Swipe gets the event itself, so its positions are still in pixels, unlike the value
        // given to DragCard.
        p.with([&](PanelController& pc) { pc.Swipe(static_cast<PointerEventData&>(e)); });
    });

    // The pile the resumes come from: two blank sheets askew under the cards.
    for (float turn : {4.0f, -3.0f}) {
        Image* sheet = board(go, "Pile", kScene.cardSize, kScene.cardAt);
        sheet->rectTransform()->setLocalRotation(Quat::euler(0, 0, turn));
        sheet->raycastTarget = false;
    }
    // Made after the sheets and before the Cards object, so the text lies on the pile and a card
    // on top hides it.
    label(go, "PileText", "Resumes on their way...", 50, kMuted, kScene.cardAt, {700, 100})->setBold(true);
    GameObject* cards = UI::object(go, "Cards", kScene.cardSize)->gameObject();
    RectTransform::of(cards)->setAnchoredPosition(kScene.cardAt);
    panel->_cardParent = cards;
    panel->_cardTemplate = buildCardTemplate(go);

    // Made after the Cards object, so the stamp is drawn over the cards; it has their centre and
    // starts hidden.
    Image* stamp = picture(go, "Stamp", games::scene::markSprite(true, 256), {kScene.stampSize, kScene.stampSize}, kScene.cardAt);
    stamp->gameObject()->setActive(false);
    panel->_stamp = stamp;
    // Both marks are kept so that the one stamp image can show either decision.
    panel->_tickStamp = games::scene::markSprite(true, 256);
    panel->_crossStamp = games::scene::markSprite(false, 256);

    Button* reject = button(go, "RejectButton", "REJECT", kScene.buttonSize, {-kScene.buttonX, kScene.buttonY}, kReject);
    onClick(reject, panel, [](PanelController& pc) { pc.RejectButton(); });
    Button* accept = button(go, "AcceptButton", "ACCEPT", kScene.buttonSize, {kScene.buttonX, kScene.buttonY}, kAccept);
    onClick(accept, panel, [](PanelController& pc) { pc.AcceptButton(); });
    Button* criteria = button(go, "CriteriaButton", "CRITERIA", kScene.criteriaButtonSize, {0, kScene.buttonY}, kAccent);
    // Smaller than the usual 50, as this button is 30 narrower than its neighbours. The line
    // relies on the button having a Text child.
    criteria->gameObject()->getComponentInChildren<Text>()->setFontSize(42);
    onClick(criteria, level, [](LevelBehaviour& l) { l.ToggleCriteria(true); });
    // The arrow keys follow the sides on which the buttons stand and the swipe directions.
    KeyBinding::bind(accept->gameObject(), {SDLK_RIGHT});
    KeyBinding::bind(reject->gameObject(), {SDLK_LEFT});
}

void buildEndPanel(PanelController* panel, GameObject* root) {
    GameObject* go = stretched(root, "EndPanel");
    Image* dim = fullScreen(go, "Dim", Color{0, 0, 0, 0.55f});
    dim->raycastTarget = true;  // the play is over: nothing below takes presses
    Image* card = board(go, "Card", {860, 460}, {0, 0});
    Text* title = label(card->gameObject(), "Title", "TIME'S UP!", 86, kInk, {0, 100}, {800, 130});
    title->setBold(true);
    Text* text = label(card->gameObject(), "EndText", "", 50, kMuted, {0, -70}, {800, 160});
    panel->_endText = text;
    // Hidden until the finish clip switches it on.
    go->setActive(false);
    panel->_endPanel = go;
}

AudioController* buildAudio(GameObject* parent) {
    GameObject* go = GameObject::create("Audio", parent);
    auto* audio = go->addComponent<AudioController>();
    audio->_introSource = lb::LevelSceneKit::audioSource(go, "Intro", "LetsHire_Intro", 0.8f, true);
    audio->_themeSource = lb::LevelSceneKit::audioSource(go, "Theme", "LetsHire_Theme", 0.5f, true);
    // This source has no clip of its own, since AudioController passes one with each one-shot.
    audio->_fxSource = lb::LevelSceneKit::audioSource(go, "Fx", nullptr, 1, false);
    audio->_clockClip = AudioClip::forKey("LetsHire_Clock");
    audio->_stampClip = AudioClip::forKey("LetsHire_Stamp");
    audio->_pageFlipClip = AudioClip::forKey("LetsHire_PageFlip");
    audio->_pageCrumpleClip = AudioClip::forKey("LetsHire_PageCrumple");
    audio->_finishClip = AudioClip::forKey("LetsHire_Finish");
    return audio;
}

void build(Scene&) {
    GameObject* managerObject = GameObject::create("GameManager");
    auto* manager = managerObject->addComponent<GameManager>();
    manager->_resumeData = resumeData();
    games::scene::gameCamera({.background = Color::rgba8(20, 24, 36)}, "LetsHireCamera");
    Canvas* canvas = games::scene::gameCanvas("LetsHireCanvas");
    GameObject* root = canvas->gameObject();

    GameObject* levelObject = stretched(root, "Level");
    auto* level = levelObject->addComponent<LevelBehaviour>();
    // The level and the manager share one ResumeData object, so a change made through either is
    // seen by both.
    level->_resumeData = manager->_resumeData;
    GameObject* panelObject = stretched(levelObject, "Panel");
    auto* panel = panelObject->addComponent<PanelController>();

    Image* background = fullScreen(panelObject, "Background", Color::white());
    background->setSprite(Art::background(0));
    background->raycastTarget = false;
    panel->_background = background;
    Image* overlay = fullScreen(panelObject, "WhiteOverlay", Color{1, 1, 1, 0});
    overlay->raycastTarget = false;
    panel->_whiteOverlay = overlay;
    // The order of these calls is the drawing order: the criteria and avoid boards lie over the
    // resume cards, and the end panel lies over them all.
    buildHud(panel, panelObject);
    buildResumePanel(panel, level, panelObject, canvas);
    buildCriteriaPanel(panel, level, panelObject);
    buildAvoidPanel(panel, level, panelObject);
    buildEndPanel(panel, panelObject);
    for (bool success : {true, false}) {
        Image* flash = fullScreen(panelObject, success ? "SuccessImage" : "FailImage", success ? kAccept : kReject);
        // Keeps the tint but sets alpha to 0, so switching the object on shows nothing until the
        // alpha is raised.
        flash->setColor(Color{flash->color().r, flash->color().g, flash->color().b, 0});
        flash->raycastTarget = false;
        flash->gameObject()->setActive(false);
        (success ? panel->_successImage : panel->_failImage) = flash;
    }
    // Added once the children that the clip paths name have been made.
    panel->_animator = panelObject->addComponent<Animator>(panelAnimations());
    panel->_backgrounds = manager->_resumeData->Backgrounds;

    // The intro: the video canvas (slid away at its end) under a black screen.
    lb::IntroPanelParts intro = lb::LevelSceneKit::introPanel(
        root, "Assets/Videos/Intro/Lets_Hire", "LETS HIRE", kAccent,
        "Accept the resumes that meet the hiring criteria and reject the others: swipe right or left, or use the buttons.");
    manager->_videoPlayer = intro.video;
    manager->_videoCanvasObject = intro.panel;
    // The Animator sits on the intro panel itself, so the slide carries everything inside it
    // along.
    manager->_videoCanvas = intro.panel->addComponent<Animator>(slideAnimation());
    Image* black = fullScreen(root, "BlackScreen", Color::rgba8(0, 0, 0));
    black->raycastTarget = false;
    // The skip button above the black screen.
    intro.skip->gameObject()->transform()->setParent(root->transform(), false);
    Ref<GameManager> m(manager);
    intro.skip->onClick.add(manager, [m] { m.with([](GameManager& g) { g.SkipVideo(); }); });

    auto* ui = GameObject::create("Interface", root)->addComponent<lb::UIControllerBase>();
    // The interface's intro panel is the black screen and not the video canvas, so
    // ToggleIntroPanel(false) uncovers the video.
    ui->_introPanel = black->gameObject();
    ui->_skipButton = intro.skip->gameObject();

    auto* keys = managerObject->addComponent<DeskKeys>();
    // The order is the priority, as DeskKeys presses the first active button. The criteria and
    // avoid panels must be built by now, because their button objects are used here without a
    // check.
    keys->enterButtons = {panel->_criteriaNextButton->getComponent<Button>(), panel->_avoidNextButton->getComponent<Button>(),
                          panel->_showResumeButton->getComponent<Button>()};

    manager->_level = level;
    manager->_uiController = ui;
    manager->_audioController = buildAudio(managerObject);
}

} // namespace

// Only hands over the build function under the game id; no object is made until the scene manager
// calls it.
void LetsHireScene::registerScene() { SceneManager::registerAddress(GameManager::kGameId, build); }

} // namespace Quorvel_zizuVodazeze

void games::scenes::Lets_Hire() { Quorvel_zizuVodazeze::LetsHireScene::registerScene(); }
