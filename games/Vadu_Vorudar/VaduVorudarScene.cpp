/*
 * Builds the time machine's scene in code and registers the builder under the game's id. The build
 * function creates the manager first, because the hands, wheels, level and interface are handed a
 * pointer to it, and gives the manager its level, interface and audio at the end, once they exist.
 * The dial, wheels and panels are world objects seen by the game's camera; the touch area, timer,
 * intro and end panel live on a canvas. The helpers create objects and fill in the components'
 * fields, while the behaviour itself stays in those components. Positions come from one table of
 * constants.
 */
#include "games/Vadu_Vorudar/VaduVorudarScene.h"
#include "games/GameScenes.h"

#include <memory>
#include <string>
#include <vector>

#include "core/input/InputController.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2DRaycaster.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "games/Vadu_Vorudar/AudioController.h"
#include "games/Vadu_Vorudar/ClockBehaviour.h"
#include "games/Vadu_Vorudar/GameManager.h"
#include "games/Vadu_Vorudar/LevelBehaviour.h"
#include "games/Vadu_Vorudar/UIController.h"
#include "games/Vadu_Vorudar/VaduVorudarArt.h"
#include "games/common/levelbehaviour/LevelSceneKit.h"
#include "games/common/scene/SceneKit.h"

namespace Quorvel_VaduVorudar {

using namespace engine;
namespace lb = games::levelbehaviour;
using Art = VaduVorudarArt;

namespace {

// --- the scene's numbers ----------------------------------------------------------------------
// World units; the camera sees 19.2 units top to bottom (100 reference units to one), x about
// -5.4..5.4 on a portrait screen. The shell's top bar covers y above 7.9.
struct SceneData {
    // Half of the 19.2 visible units. At 100 reference units to one, this matches half the 1920
    // height used for the interface, so a world y times 100 gives the canvas y.
    float cameraHalfHeight = 9.6f;
    Vec2 backgroundSize{9.6f, 19.2f};  // stretched to the screen's width by the round
    Vec3 dialCentre{0, 1.45f, 0};
    // Half of the dial picture's 600 pixels at 100 a unit. The dial therefore spans y -1.55 to
    // 4.45.
    float dialRadius = 3.0f;
    float numeralRadius = 1.88f;  // of the dial's numerals, where the lit numeral sits
    // The column below the dial is tight: the date label ends at -2.3, the captions span -2.37 to
    // -2.87, the upper arrows begin at -3.09 and the lower ones end at -5.71, above the ready
    // button's top at -6.4. Moving one row means checking its neighbours.
    float dateLabelY = -1.95f;
    float captionY = -2.62f;
    float wheelY = -4.4f, arrowOffset = 0.95f;
    Vec2 wheelSize{1.9f, 1.1f}, yearWheelSize{2.7f, 1.1f}, arrowSize{1.3f, 0.72f};
    // These are centres. With the widths above, the wheels cover -4.25 to -2.35, -2.05 to -0.15
    // and 0.85 to 3.55, so their touch areas stay apart.
    float wheelX[3] = {-3.3f, -1.1f, 2.2f};  // month, day, year
    Vec3 readyAt{2.75f, -7.15f, 0};
    Vec2 readySize{3.6f, 1.5f};
    // With its height of 2.35 the panel spans y 5.275 to 7.625, which keeps it under the shell's
    // bar.
    Vec3 topPanelAt{0, 6.45f, 0};
    Vec2 topPanelSize{10.2f, 2.35f};
    // Shares the bottom row with the ready button: the panel reaches x 0.45 and the button starts
    // at 0.95.
    Vec3 timeAnchor{-2.35f, -7.15f, 0};
    // Relative to the anchor. The panel's centre is then at -11.65 and its top at -10.7, wholly
    // below the screen's edge at -9.6.
    float timePanelHiddenY = -4.5f;
    Vec2 timePanelSize{5.6f, 1.9f};
    Vec2 feedbackAt{0, 6.45f};  // over the top panel
    // In the gap between the dial's top at 4.45 and the top panel's lower edge at 5.275.
    float timerY = 4.85f;
    // Interface (reference units).
    Vec2 comicSize{900, 640};
    Vec2 comicAt{0, 260};
    // The text box spans -520 to -140 and the picture above it -60 to 580, which leaves room for
    // the picture's slight tilt.
    Vec2 comicTextAt{0, -330};
    Vec2 comicTextSize{940, 380};
    // Over the wheels, the ready button and the time panel, below the dial.
    Vec2 endCardAt{0, -585};
    // Centred at -585, the card covers -915 to -255, which is world y -9.15 to -2.55.
    Vec2 endCardSize{1040, 660};
};
const SceneData kScene;

const Color kText = Color::rgba8(250, 244, 228);
const Color kAccent = Color::rgba8(110, 230, 255);
const Color kBrass = Color::rgba8(214, 170, 86);

// Adds a picture as a child of parent, at a position relative to it. A higher order is drawn on
// top, and the scene's layers are: backgrounds -30 to -28, swirl -10, dial 0, lit marks 2 and 3,
// hands 4 and 5, labels and handles 6, hub 7, particles 8, ready button 9 and 10, panels 20 and
// 21, feedback 22 and 23.
SpriteRenderer* sprite(GameObject* parent, const std::string& name, SpritePtr s, Vec3 pos, Vec2 size, int order,
                       Color c = Color::white()) {
    return games::scene::worldSprite(parent, name, std::move(s), {.position = pos, .size = size, .color = c, .sortingOrder = order});
}

// A static collider on the clock's layer.
void onClockLayer(GameObject* go, Vec2 size, Vec2 offset = {}) {
    // The layer is what separates these pieces from other colliders: build() removes it from the
    // world raycaster's mask and leaves them to the clock's routing. The box goes on the object
    // itself, beside the hand, wheel or button component.
    go->setLayer(ClockBehaviour::kClockLayer);
    auto* box = go->addComponent<BoxCollider2D>();
    box->setSize(size);
    box->setOffset(offset);
}

// --- backgrounds -------------------------------------------------------------------------------

std::shared_ptr<AnimatorController> swirl() {
    auto clip = std::make_shared<AnimationClip>("Swirl", 4);
    // One clockwise turn in 4 seconds, 90 degrees a second. Linear interpolation keeps the speed
    // even, and since -360 looks the same as 0 the loop has no visible jump.
    clip->rotation("", AnimationCurve<Vec3>({{0, {0, 0, 0}}, {4, {0, 0, -360}}}, CurveInterpolation::Linear));
    clip->setLoop(true);
    auto c = std::make_shared<AnimatorController>();
    c->addState("Swirl", clip);
    return c;
}

void buildBackground(LevelBehaviour* level) {
    GameObject* panel = GameObject::create("BackgroundPanel");
    level->_backgroundPanel = panel->transform();
    for (int i = 0; i < Art::kBackgroundCount; ++i) {
        GameObject* picture = GameObject::create("Background_" + std::to_string(i + 1), panel);
        // The three pictures lie on the same spot with rising orders, so among active ones the
        // last is what shows. The list keeps the order of the Art indices.
        sprite(picture, "Picture", Art::background(i), {0, 0, 0}, kScene.backgroundSize, -30 + i);
        level->_backgroundImages.emplace_back(picture);
    }
    // Not a child of the background panel, so moving or scaling that panel leaves the swirl
    // centred on the dial. At 9 units it shows 1.5 units beyond the dial's edge.
    GameObject* vortex = GameObject::create("Vortex");
    vortex->transform()->setPosition(kScene.dialCentre);
    sprite(vortex, "Swirl", Art::vortex(), {}, {9, 9}, -10, Color{1, 1, 1, 0.9f});
    level->_bgAnimator = vortex->addComponent<Animator>(swirl());
}

// --- the clock ---------------------------------------------------------------------------------

ClockHand* buildHand(GameObject* clockObject, GameManager* manager, ClockHandType type) {
    const bool hours = type == ClockHandType::Hours;
    // The length beyond the hub drives picture, grip and handle together. For the hour hand it is
    // 1.55: the grip runs from 0.3 to 1.55 and the handle sits at 1.5.
    const float length = hours ? Art::kHourLength : Art::kMinuteLength;
    GameObject* go = GameObject::create(hours ? "HourHand" : "MinuteHand", clockObject);
    // Has to match the picture's 40 and 28 pixels at 100 a unit, or the hand is drawn distorted.
    const float width = hours ? 0.4f : 0.28f;
    sprite(go, "Hand", Art::hand(hours), {}, {width, length + Art::kHandTail}, hours ? 4 : 5);
    // The hand's grip: its length beyond the hub (the hub itself belongs to neither hand).
    onClockLayer(go, {0.7f, length - 0.3f}, {0, 0.3f + (length - 0.3f) / 2});
    auto* hand = go->addComponent<ClockHand>();
    hand->_gameManager = manager;
    hand->_type = type;
    hand->_dotSprite = sprite(go, "Dot", Art::handDot(), {0, length - 0.05f, 0}, {0.5f, 0.5f}, 6)->gameObject();
    // The ring has the dial's size so that its marks fall on the dial's. Both masks are children
    // of the hand and turn along with its object: the glow is placed at the 12, and a quarter turn
    // clockwise brings it to the 3.
    hand->_tickMask = sprite(go, "TickMask", Art::tickRing(), {}, {2 * kScene.dialRadius, 2 * kScene.dialRadius}, 2)->gameObject();
    hand->_numberMask = sprite(go, "NumberMask", Art::numeralGlow(), {0, kScene.numeralRadius, 0}, {0.95f, 0.95f}, 3)->gameObject();
    return hand;
}

// Builds one date wheel: a body to drag, a number, a caption and two arrow buttons, with the range
// the digit may take, both ends given by the caller.
ClockDigit* buildWheel(GameObject* clockObject, GameManager* manager, Camera* cam, const std::string& name, float x, Vec2 size,
                       int minDigit, int maxDigit, const std::string& caption) {
    GameObject* go = GameObject::create(name, clockObject);
    go->transform()->setPosition({x, kScene.wheelY, 0});
    sprite(go, "Body", Art::wheel(), {}, size, 1);
    onClockLayer(go, size);
    auto* digit = go->addComponent<ClockDigit>();
    digit->_gameManager = manager;
    digit->_minDigit = minDigit;
    digit->_maxDigit = maxDigit;
    // The text is just a placeholder; the digit component receives the label through _digitText.
    Text* label = games::scene::worldLabel(go, "Digit", "00", size, 80, kText, cam, 6);
    label->setBold(true);
    digit->_digitText = label;
    Text* cap = games::scene::worldLabel(go, "Caption", caption, {size.x + 0.4f, 0.5f}, 34, kBrass, cam, 6);
    cap->setBold(true);
    // The label's parent object is moved, not the text itself, as with the other world labels
    // here. The offset is relative to the wheel: -2.62 + 4.4 = 1.78 up, clear of the upper arrow,
    // which ends at 1.31.
    cap->gameObject()->parent()->transform()->setLocalPosition({0, kScene.captionY - kScene.wheelY, 0});
    for (bool up : {true, false}) {
        GameObject* b = GameObject::create(up ? "Up" : "Down", go);
        // The arrow's near edge is 0.95 - 0.36 = 0.59 from the wheel's centre and the wheel ends
        // at 0.55, so their touch boxes do not overlap.
        b->transform()->setLocalPosition({0, up ? kScene.arrowOffset : -kScene.arrowOffset, 0});
        sprite(b, "Arrow", Art::arrow(up), {}, kScene.arrowSize, 2);
        onClockLayer(b, kScene.arrowSize);
        // The conditional below yields the field itself, not a copy, so a single assignment fills
        // the increment or the decrement button.
        auto* button = b->addComponent<SpriteButton>();
        (up ? digit->_incrementButton : digit->_decrementButton) = button;
    }
    return digit;
}

// The root object is left where it is created and just the dial is moved to its centre. The hands
// are children of the dial, so they turn about that point.
ClockBehaviour* buildClock(GameManager* manager, Camera* cam) {
    GameObject* clockObject = GameObject::create("Clock");
    auto* clock = clockObject->addComponent<ClockBehaviour>();
    clock->_mainCamera = cam;
    GameObject* dial = GameObject::create("Dial", clockObject);
    dial->transform()->setPosition(kScene.dialCentre);
    sprite(dial, "Face", Art::dial(), {}, {2 * kScene.dialRadius, 2 * kScene.dialRadius}, 0);
    clock->_hourHand = buildHand(dial, manager, ClockHandType::Hours);
    clock->_minuteHand = buildHand(dial, manager, ClockHandType::Minutes);
    // Order 7 puts the hub over both hands and hides where they cross.
    sprite(dial, "Hub", SpriteFactory::circle(64), {0, 0, 0}, {0.36f, 0.36f}, 7, kBrass);

    auto* vortex = dial->addComponent<ParticleSystem>();
    vortex->duration = 1.2f;
    vortex->startLifetime = 1.1f;
    vortex->startSpeedMin = 2;
    vortex->startSpeedMax = 4.5f;
    vortex->startSizeMin = 0.08f;
    vortex->startSizeMax = 0.22f;
    vortex->startColor = Color{0.55f, 0.9f, 1, 0.95f};
    vortex->endColor = Color{0.6f, 0.4f, 1, 0};
    // A burst of 60 at the start and 40 more after 0.3 s. The steady 30 a second adds about 36
    // over the 1.2 s duration, so a run emits around 136 particles, the last fading out near 2.3
    // s.
    vortex->bursts = {{0, 60}, {0.3f, 40}};
    vortex->rateOverTime = 30;
    vortex->sortingOrder = 8;
    clock->_vortexParticle = vortex;

    Text* date = games::scene::worldLabel(clockObject, "DateText", "", {8, 0.7f}, 50, kText, cam, 6);
    date->setBold(true);
    date->gameObject()->parent()->transform()->setPosition({0, kScene.dateLabelY, 0});
    clock->_dateText = date;

    clock->_monthDigit = buildWheel(clockObject, manager, cam, "MonthWheel", kScene.wheelX[0], kScene.wheelSize, 1, 12, "MONTH");
    // The range is fixed at 31 here whatever the month; the wheel itself is not given the month's
    // length.
    clock->_dayDigit = buildWheel(clockObject, manager, cam, "DayWheel", kScene.wheelX[1], kScene.wheelSize, 1, 31, "DAY");
    clock->_yearDigit = buildWheel(clockObject, manager, cam, "YearWheel", kScene.wheelX[2], kScene.yearWheelSize, 1900, 2100, "YEAR");
    return clock;
}

// --- the round's panels and texts ------------------------------------------------------------

void buildRoundPieces(LevelBehaviour* level, GameManager* manager, Camera* cam) {
    // Creates the world pieces a round shows and hides, and hands them to the level; the ready
    // button's label goes to the manager instead, which also supplies its text.
    GameObject* ready = GameObject::create("ReadyButton");
    ready->transform()->setPosition(kScene.readyAt);
    sprite(ready, "Body", Art::readyButton(), {}, kScene.readySize, 9);
    onClockLayer(ready, kScene.readySize);
    Text* readyLabel = games::scene::worldLabel(ready, "Label", GameManager::kReadyText, kScene.readySize, 64,
                                                Color::white(), cam, 10);
    readyLabel->setBold(true);
    manager->_readyLabel = readyLabel;
    level->_readyButton = ready->addComponent<SpriteButton>();

    GameObject* top = GameObject::create("TopPanel");
    top->transform()->setPosition(kScene.topPanelAt);
    sprite(top, "Back", Art::panel(), {}, kScene.topPanelSize, 20);
    level->_topPanel = top->transform();
    Text* topText = games::scene::worldLabel(top, "TopText", "", {9.6f, 1.2f}, 52, kText, cam, 21);
    // Both lines are children of the panel, so they travel with it when it moves; the time stands
    // below the sentence.
    topText->gameObject()->parent()->transform()->setLocalPosition({0, 0.3f, 0});
    level->_topText = topText;
    Text* topTime = games::scene::worldLabel(top, "TopTextTime", "", {9.8f, 1.0f}, 50, kAccent, cam, 21);
    topTime->setBold(true);
    topTime->gameObject()->parent()->transform()->setLocalPosition({0, -0.45f, 0});
    level->_topTextTime = topTime;

    // The anchor marks the shown place and the panel moves inside it: local y 0 is on screen,
    // timePanelHiddenY is off it. The resting place can be changed here without touching the
    // hidden offset.
    GameObject* anchor = GameObject::create("TimeAnchor");
    anchor->transform()->setPosition(kScene.timeAnchor);
    GameObject* time = GameObject::create("TimePanel", anchor);
    time->transform()->setLocalPosition({0, kScene.timePanelHiddenY, 0});
    sprite(time, "Back", Art::panel(), {}, kScene.timePanelSize, 20);
    level->_timePanel = time->transform();
    Text* bot = games::scene::worldLabel(time, "BotText", "present time", {5.2f, 0.5f}, 36, kBrass, cam, 21);
    bot->setBold(true);
    bot->gameObject()->parent()->transform()->setLocalPosition({0, 0.62f, 0});
    level->_botText = bot;
    Text* botTime = games::scene::worldLabel(time, "BotTextTime", "", {5.2f, 1.3f}, 50, kText, cam, 21);
    botTime->setBold(true);
    botTime->gameObject()->parent()->transform()->setLocalPosition({0, -0.25f, 0});
    level->_botTextTime = botTime;

    GameObject* feedback = GameObject::create("Feedback");
    feedback->transform()->setPosition({kScene.feedbackAt.x, kScene.feedbackAt.y, 0});
    // The card lies over the journey panel, whose texts hide when the round ends.
    sprite(feedback, "Back", Art::panel(), {}, kScene.topPanelSize, 22);
    Text* feedbackText = games::scene::worldLabel(feedback, "FeedbackText", "", {9.6f, 2.2f}, 52, kText, cam, 23);
    feedbackText->setBold(true);
    // The level and, through build(), the interface both hold this same label, so a text set by
    // either replaces the other's.
    level->_feedbackText = feedbackText;
    level->_feedbackPanel = feedback;
    // Starts hidden because it lies exactly over the top panel and would cover it.
    feedback->setActive(false);
}

// --- sounds ------------------------------------------------------------------------------------

AudioController* buildAudio() {
    // All sources sit under one object. The two intro sounds have their own looping source with a
    // fixed clip, while the clock, its effects and the other effects get empty sources, kept
    // separate so that stopping or replacing one sound leaves the others running.
    GameObject* go = GameObject::create("Audio");
    auto* audio = go->addComponent<AudioController>();
    auto source = lb::LevelSceneKit::audioSource;
    audio->_introSource = source(go, "IntroAmbient", "Vadu_IntroAmbient", 1, true);
    audio->_introTypingSource = source(go, "IntroTyping", "Vadu_IntroTyping", 0.6f, true);
    audio->_clockSource = source(go, "Clock", nullptr, 1, false);
    audio->_clockFxSource = source(go, "ClockFx", nullptr, 1, false);
    audio->_fxSource = source(go, "Fx", nullptr, 1, false);
    const std::pair<AudioFxType, const char*> clips[] = {
        {AudioFxType::SlidePhoto, "Vadu_SlidePhoto"},     {AudioFxType::ClockAmbient, "Vadu_ClockAmbient"},
        {AudioFxType::ClockRotate, "Vadu_ClockGears"},    {AudioFxType::MenuSlide, "Vadu_MenuSlide"},
        {AudioFxType::HoursTick, "Vadu_HoursTick"},       {AudioFxType::MinutesTick, "Vadu_MinutesTick"},
        {AudioFxType::DigitTick, "Vadu_DigitTick"},       {AudioFxType::SkipButton, "Vadu_SkipButton"},
        {AudioFxType::SubmitButton, "Vadu_SubmitButton"}, {AudioFxType::TrueAnswer, "Vadu_TrueAnswer"},
        {AudioFxType::FalseAnswer, "Vadu_FalseAnswer"}};
    // Each entry pairs an effect type with its clip. A new AudioFxType needs a row in the table
    // above to have a clip in this list.
    for (const auto& [type, key] : clips) audio->_audioFxData.push_back({type, AudioClip::forKey(key)});
    return audio;
}

// --- the interface -----------------------------------------------------------------------------

const char* const kComicTexts[Art::kComicCount] = {
    "For thirty years Professor Tock\nhas built one machine in her\nworkshop: a clock that travels\nthrough time.",
    "Tonight its gears turn by\nthemselves. The dial glows,\nthe room hums, and a door\nin time opens.",
    "\"I am too old to steer it. You\ntake the controls: set the date\nand the hands, then press READY!\"",
};

void buildIntro(UIController* ui, GameObject* root) {
    Image* backdrop = UI::image(root, "IntroPanel", Color{0.05f, 0.05f, 0.12f, 1}, SpriteFactory::white());
    // The backdrop fills the interface, and the title, pictures, text and skip button are its
    // children, so hiding this one object hides the whole intro.
    backdrop->rectTransform()->stretchToParent();
    ui->_introPanel = backdrop->gameObject();
    ui->_backgroundImage = backdrop;
    GameObject* panel = backdrop->gameObject();
    Text* title = games::scene::label(panel, "Title", "VADU VORUDAR", 84, kBrass, {0, 700}, {1000, 120});
    title->setBold(true);
    ui->_introTitle = title->gameObject();
    // The first picture is drawn last, on top; each slides away to show the next.
    std::vector<Ref<RectTransform>> pictures(Art::kComicCount);
    // Creation runs backwards for the drawing order, but each picture is stored at its own index,
    // so _comicImages[0] is still the first one to play.
    for (int i = Art::kComicCount - 1; i >= 0; --i) {
        Image* img = games::scene::picture(panel, "Comic_" + std::to_string(i + 1), Art::comic(i), kScene.comicSize, kScene.comicAt);
        // Neighbouring pictures tilt 2 degrees in opposite directions, so the edges of those
        // beneath peek out like a loose stack.
        img->rectTransform()->setLocalRotation(Quat::euler(0, 0, i % 2 == 0 ? -2.0f : 2.0f));
        pictures[i] = img->rectTransform();
        // Adds one empty entry a picture, so that the loop below can assign texts by index;
        // without it that indexing would run past the end.
        ui->_comicData.push_back({});
    }
    ui->_comicImages = pictures;
    // The entry's own image stays null since the picture is already on its object. Each text stays
    // at least 3 seconds.
    for (int i = 0; i < Art::kComicCount; ++i) ui->_comicData[i] = {nullptr, kComicTexts[i], 3};
    Image* textBack = UI::panel(panel, "TextBG", Color{1, 1, 1, 0.1f}, 30, kScene.comicTextSize);
    textBack->rectTransform()->setAnchoredPosition(kScene.comicTextAt);
    textBack->raycastTarget = false;
    ui->_textBG = textBack->gameObject();
    // Smaller than the box behind it by 60 and 40, which leaves a margin of 30 at the sides and 20
    // above and below.
    Text* text = games::scene::label(panel, "ComicText", "", 46, kText, kScene.comicTextAt,
                                     {kScene.comicTextSize.x - 60, kScene.comicTextSize.y - 40});
    ui->_comicText = text;
    ui->_imageSlideDuration = 0.6f;
    Button* skip = UI::button(panel, "SkipButton", "SKIP", {300, 110}, Color::rgba8(90, 80, 140));
    skip->gameObject()->getComponent<RectTransform>()->setAnchoredPosition({340, -780});
    Ref<UIController> u(ui);
    // The closure outlives this function, so it keeps its own copy of the Ref and reaches the
    // controller through that instead of through the local pointer.
    skip->onClick.add(ui, [u] { u.with([](UIController& c) { c.SkipButtonOnPressed(); }); });
    ui->_skipButton = skip->gameObject();
    // Hidden at first; the controller's intro decides whether and when it appears.
    skip->gameObject()->setActive(false);
}

void buildEndPanel(UIController* ui, GameManager* manager, GameObject* root) {
    RectTransform* panel = UI::object(root, "EndGamePanel", kScene.endCardSize);
    panel->setAnchoredPosition(kScene.endCardAt);
    Image* card = UI::panel(panel->gameObject(), "Card", Color{0.07f, 0.08f, 0.16f, 0.95f}, 40, kScene.endCardSize);
    card->raycastTarget = false;
    // The outline uses the card's corner radius of 40 and is drawn sliced, so its corners still
    // fit the card's when stretched to 1040 by 660.
    Image* rim = UI::image(panel->gameObject(), "Rim", kBrass, SpriteFactory::roundedRectOutline(40, 8), kScene.endCardSize);
    rim->setType(ImageType::Sliced);
    rim->raycastTarget = false;
    ui->_endGamePanel = panel->gameObject();
    ui->_gemSpriteRenderer = games::scene::picture(panel->gameObject(), "Gem", Art::gem(true), {200, 200}, {0, 170});
    // Both gems are prepared here so that showing a result is just a change of sprite; the green
    // one set above is a starting value.
    ui->_successGemSprite = Art::gem(true);
    ui->_failGemSprite = Art::gem(false);
    Text* title = games::scene::label(panel->gameObject(), "EndGameText", "well done", 78, Color::white(), {0, 0}, {900, 120});
    title->setBold(true);
    ui->_endGameText = title;
    Button* replay = UI::button(panel->gameObject(), "ReplayButton", "NEXT JOURNEY", {520, 120}, Color::rgba8(50, 170, 100));
    replay->gameObject()->getComponent<RectTransform>()->setAnchoredPosition({0, -190});
    Ref<GameManager> m(manager);
    // The replay button goes straight to the manager's LoadLevel and does not pass through the
    // interface controller.
    replay->onClick.add(manager, [m] { m.with([](GameManager& g) { g.LoadLevel(); }); });
    ui->_replayButton = replay->gameObject();
    panel->gameObject()->setActive(false);
}

// Creates the parts in the order of their dependencies: manager, camera, level with its clock and
// panels, audio, then the canvas, whose end panel needs the manager and whose interface borrows a
// label from the level.
void build(Scene&) {
    auto* manager = GameObject::create("GameManager")->addComponent<GameManager>();
    manager->_levelData = std::make_shared<LevelData>(LevelData::standard());
    Camera* camera = games::scene::gameCamera({.orthographicSize = kScene.cameraHalfHeight, .background = Color::rgba8(8, 10, 40)},
                                              "TimeMachineCamera");
    manager->_mainCamera = camera;
    // Presses on the clock's layer go through the clock's own routing, not the world raycaster.
    if (auto* raycaster = camera->gameObject()->getComponent<Physics2DRaycaster>())
        raycaster->eventMask &= ~(1u << ClockBehaviour::kClockLayer);

    auto* input = GameObject::create("Input")->addComponent<Quorvel_InputController::InputController>();

    GameObject* levelObject = GameObject::create("Level");
    auto* level = levelObject->addComponent<LevelBehaviour>();
    level->_gameManager = manager;
    buildBackground(level);
    ClockBehaviour* clock = buildClock(manager, camera);
    level->_clock = clock;
    // A start value for the clock, 1:20 on 26 October 1985. It is set after buildClock has
    // attached the hands, wheels and date label, because before that there would be nothing to
    // show it on.
    clock->setDateTime(DateTime::of(1985, 10, 26, 1, 20));
    buildRoundPieces(level, manager, camera);

    AudioController* audio = buildAudio();

    Canvas* canvas = games::scene::gameCanvas("TimeMachineCanvas");
    GameObject* root = canvas->gameObject();
    // Created first on the canvas, so the timer and the interface come later and lie above it; the
    // skip and replay buttons are therefore not covered by the touch area.
    EventTrigger* area = lb::LevelSceneKit::inputArea(root, input);
    // Hands and wheels follow the finger from its first move.
    area->on(EventTriggerType::InitializePotentialDrag).add(input, [](BaseEventData& e) {
        // The cast is valid just for pointer events, hence the check before it. Without the
        // threshold a small first movement already counts as a drag.
        if (e.isPointerData()) static_cast<PointerEventData&>(e).useDragThreshold = false;
    });
    // Canvas y is the world y times 100, so 4.85 becomes 485 and the timer stands right above the
    // dial. It starts hidden and the level holds it.
    Text* timer = lb::LevelSceneKit::timerLabel(root, {0, kScene.timerY * 100}, 60, kText);
    timer->setBold(true);
    level->_timerText = timer;
    timer->gameObject()->setActive(false);

    GameObject* uiObject = UI::object(root, "Interface", {1080, 1920})->gameObject();
    RectTransform::of(uiObject)->stretchToParent();
    auto* ui = uiObject->addComponent<UIController>();
    ui->_gameManager = manager;
    // The end panel comes before the intro because later siblings are drawn on top: the intro's
    // backdrop has to cover everything else in the interface.
    buildEndPanel(ui, manager, uiObject);
    buildIntro(ui, uiObject);
    ui->_feedbackText = level->_feedbackText;

    // Closes the circle of references: the level and interface already point to the manager, and
    // now it learns about them and the audio.
    manager->_level = level;
    manager->_uiController = ui;
    manager->_audioController = audio;
}

} // namespace

// Just records build under the id; no object of the scene is created by this call.
void VaduVorudarScene::registerScene() { SceneManager::registerAddress(GameManager::kGameId, build); }

} // namespace Quorvel_VaduVorudar

// The entry point outside the game's namespace, so that callers can register the scene by this
// function alone, without including the game's own headers.
void games::scenes::Vadu_Vorudar() { Quorvel_VaduVorudar::VaduVorudarScene::registerScene(); }
