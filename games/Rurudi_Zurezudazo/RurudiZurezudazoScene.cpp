/*
 * Builds the playable scene in code: build, registered under the game's id, creates the manager
 * and camera, the inactive templates, the harbour, the sounds and the interface, and ends by
 * connecting them. The larger helpers return what they made, and build stores it in public fields
 * of the manager, the round and the interface controller. Shared world measurements sit in kScene,
 * boats in kBoats and services in kServices, whose rows feed the icons, the tap sounds and the
 * buttons alike. Berths go further: each Port receives its crane, bubbles and score label while
 * the harbour is being laid out.
 */
#include "games/Rurudi_Zurezudazo/RurudiZurezudazoScene.h"
#include "games/GameScenes.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "games/Rurudi_Zurezudazo/AudioController.h"
#include "games/Rurudi_Zurezudazo/Boat.h"
#include "games/Rurudi_Zurezudazo/GameManager.h"
#include "games/Rurudi_Zurezudazo/HUDPanel.h"
#include "games/Rurudi_Zurezudazo/LevelBehaviour.h"
#include "games/Rurudi_Zurezudazo/Port.h"
#include "games/Rurudi_Zurezudazo/RequestBubble.h"
#include "games/Rurudi_Zurezudazo/RurudiZurezudazoArt.h"
#include "games/Rurudi_Zurezudazo/UIController.h"
#include "games/Rurudi_Zurezudazo/UIServiceElement.h"
#include "games/common/levelbehaviour/LevelSceneKit.h"
#include "games/common/scene/SceneKit.h"

namespace Quorvel_RurudiZurezudazo {

using namespace engine;
namespace lb = games::levelbehaviour;
using Art = RurudiZurezudazoArt;
using Look = RurudiZurezudazoArt::BoatLook;

namespace {

// --- the scene's numbers ----------------------------------------------------------------------
// World units; the camera sees 16 units top to bottom. The harbour is laid out for a screen
// half as wide as it is tall (x -4..4) and stretched by the round to the real width; boats,
// bubbles and labels are not stretched.
struct SceneData {
    float cameraHalfHeight = 8;
    // The quays along both sides, the water between them.
    float quayInner = 3.55f, quayOuter = 4.6f;
    // The water runs 1.5 units below the camera's lower edge at -8, so the leave point at y -8
    // still lies on it with a boat's radius to spare (-8.6 against -9.5). The spawn point at 7.2
    // likewise reaches 7.8, just under the top edge.
    float waterTop = 8, waterBottom = -9.5f;
    // Berths: three down each side, boats moored bow to the quay.
    float berthX = 2.75f;
    // Each berth is midway between two piers: (4.05 + 1.45) / 2 = 2.75, and so on down. Change
    // these together with pierY and craneAbove, since 2.75 + 1.3 = 4.05 is what puts a crane on
    // its pier. With berthX 2.75 a moored boat, 1.6 long, covers x 1.95 to 3.55, so its bow just
    // meets the quay.
    float berthY[3] = {2.75f, 0.15f, -2.45f};
    // Piers between the berths (and above and below them), from the quay into the water.
    float pierY[4] = {4.05f, 1.45f, -1.15f, -3.75f};
    // Piers stand 2.6 apart and are 0.28 thick, which leaves a gap of 2.32. A boat's centre has to
    // keep 0.6 from both, so its lane into the berth is 1.12 wide. A larger agentRadius narrows
    // that lane, and at 1.16 nothing is left of it.
    float pierTip = 2.2f, pierWidth = 0.28f;
    // A crane on the pier above each berth, its arm reaching the boat's deck.
    float craneX = 3.05f, craneAbove = 1.3f, craneArmLength = 1.15f;
    // The bubbles and score label of a berth, towards the open water.
    Vec2 bubbleOffset{0.95f, 0.7f};
    float bubbleSize = 1.0f;
    Vec2 scoreOffset{0.95f, 1.35f};
    // Boats come in under the heads-up display and leave under the service panel.
    Vec3 spawnPoint{0, 7.2f, 0};
    Vec3 leavePoint{0, -8, 0};
    // Boats: 0.8 x 1.6, moved by agents of this radius.
    Vec2 boatSize{0.8f, 1.6f};
    // The radius goes both to the agents and to the navigation surface, so the mesh keeps the
    // clearance from piers and quays that the boats need.
    float agentRadius = 0.6f, agentAcceleration = 6;
    float feedbackSize = 0.6f;
    // How long a score label fades (it moves up over 0.2 s).
    float scoreFadeSeconds = 1.0f, scoreMoveAmount = 0.6f;
};
// A const object without an initializer compiles only while every member of SceneData has a
// default value, so give each new member one.
const SceneData kScene;

struct BoatTemplate {
    const char* name;
    BoatType type;
    int32_t tier;
    Look look;
    float moveSpeed;
};
// Three small boats from level 1, bigger ones later, a VIP yacht from level 6 and a party
// boat (several requests) from level 10.
const BoatTemplate kBoats[] = {
    {"Skiff", BoatType::Regular, 1, Look::Skiff, 2.6f},   {"Launch", BoatType::Regular, 1, Look::Launch, 2.5f},
    {"Fisher", BoatType::Regular, 1, Look::Fisher, 2.4f}, {"Tug", BoatType::Regular, 4, Look::Tug, 2.3f},
    {"Trawler", BoatType::Regular, 8, Look::Trawler, 2.2f}, {"Yacht", BoatType::Vip, 6, Look::Yacht, 3.0f},
    {"PartyBoat", BoatType::Event, 10, Look::PartyBoat, 2.4f},
};

struct ServiceLevel {
    RequestType type;
    int32_t minLevel;
};
// The row order is the button order in the service panel. The fourteen rows fill its grid of 7
// columns by 2 rows exactly; a fifteenth would need a third row, for which the grid and panel
// heights leave no space. A new row also needs a service icon, a colour and a tap sound.
const ServiceLevel kServices[] = {
    {RequestType::Repair, 1},    {RequestType::Fuel, 1},          {RequestType::Water, 1},      {RequestType::Food, 2},
    {RequestType::Battery, 3},   {RequestType::Oil, 4},           {RequestType::Cleaning, 5},   {RequestType::Waste, 6},
    {RequestType::Security, 8},  {RequestType::Communication, 10}, {RequestType::Emergency, 12}, {RequestType::PassengerR, 14},
    {RequestType::PassengerY, 16}, {RequestType::PassengerB, 18},
};

const Color kWater = Color::rgba8(30, 110, 168);
const Color kAccent = Color::rgba8(20, 150, 200);
const Color kHudBack{0.04f, 0.1f, 0.2f, 0.97f};
const Color kGold = Color::rgba8(250, 196, 40);

// --- the world ---------------------------------------------------------------------------------

SpriteRenderer* sprite(GameObject* parent, const std::string& name, SpritePtr s, Vec3 pos, Vec2 size, int order,
                       Color c = Color::white()) {
    // Sorting orders used in this scene, from back to front: water -10, ripples -8, quays 5, piers
    // and berth numbers 6, bollards 7, selection ring 9, hull 10, badge 11, crane arm 20, crane
    // base 21, feedback marks 30. A new sprite has to fit between these; the crane arm, for
    // example, must stay above 11 to pass over a boat.
    return games::scene::worldSprite(parent, name, std::move(s), {.position = pos, .size = size, .color = c, .sortingOrder = order});
}

Boat* buildBoatTemplate(GameObject* templates, const BoatTemplate& t) {
    GameObject* go = GameObject::create(std::string("Boat_") + t.name, templates);
    auto* boat = go->addComponent<Boat>();
    boat->_type = t.type;
    boat->_tier = t.tier;
    boat->_moveSpeed = t.moveSpeed;
    auto* agent = go->addComponent<NavMeshAgent>();
    agent->radius = kScene.agentRadius;
    // The speed is stored in the boat and in its agent, both from the same table entry, so the two
    // start out equal.
    agent->speed = t.moveSpeed;
    agent->acceleration = kScene.agentAcceleration;
    // With no stopping distance the agent aims for the target point itself. Stopping short would
    // leave a gap between the bow and the quay.
    agent->stoppingDistance = 0;
    // The harbour lies in the XY plane, so the agent must not turn the boat or align its up axis;
    // either could tip the flat sprite away from the camera.
    agent->updateRotation = false;
    agent->updateUpAxis = false;
    go->addComponent<BoxCollider2D>()->setSize(kScene.boatSize);
    // The ring is 0.32 larger than the hull in both directions and lies under it, so a rim of 0.16
    // shows all round. The boat keeps the ring's object to switch the selection mark.
    SpriteRenderer* ring = sprite(go, "Selection", Art::selectionRing(), {}, {kScene.boatSize.x + 0.32f, kScene.boatSize.y + 0.32f}, 9);
    boat->_selection = ring->gameObject();
    sprite(go, "Hull", Art::boat(t.look), {}, kScene.boatSize, 10);
    // The boat pictures have the bow at the bottom, so an offset of 0.5 upwards puts the badge
    // towards the stern.
    if (t.type == BoatType::Vip) sprite(go, "Badge", Art::vipBadge(), {0, 0.5f, 0}, {0.42f, 0.42f}, 11);
    if (t.type == BoatType::Event) sprite(go, "Badge", Art::eventBadge(), {0, 0.5f, 0}, {0.42f, 0.42f}, 11);
    return boat;
}

GameObject* buildFeedbackTemplate(GameObject* templates, bool success) {
    GameObject* go = GameObject::create(success ? "FeedbackSuccess" : "FeedbackFail", templates);
    sprite(go, "Icon", games::scene::markSprite(success, 96), {}, {kScene.feedbackSize, kScene.feedbackSize}, 30);
    return go;
}

std::shared_ptr<AnimatorController> bubblePulse() {
    auto clip = std::make_shared<AnimationClip>("Pulse", 0.7f);
    // The empty path addresses the animated object itself, so the pictures on the bubble grow with
    // it. The first and last keys are equal, which lets the 0.7 s loop repeat without a jump; the
    // peak of 1.14 comes halfway.
    clip->scale("", AnimationCurve<Vec3>({{0, {1, 1, 1}}, {0.35f, {1.14f, 1.14f, 1}}, {0.7f, {1, 1, 1}}}, CurveInterpolation::Smooth));
    clip->setLoop(true);
    auto c = std::make_shared<AnimatorController>();
    c->addState("Pulse", clip);
    return c;
}

// A berth's bubbles and score label, on world-space canvases under an unstretched root.
void buildBerthInterface(Port* port, int index, float side, Camera* cam) {
    // The root has no parent, so the stretching of the level object does not reach it. It is
    // placed at the berth once here, and the port keeps its transform as _uiRoot to be able to
    // move it later.
    GameObject* root = GameObject::create("BerthUI_" + std::to_string(index + 1));
    root->transform()->setPosition(port->transform()->position());
    port->_uiRoot = root->transform();
    // side is the direction towards the open water, not the side of the harbour the berth is on.
    // The left berth at x -2.75 gets side 1, and its bubble stands at -2.75 + 0.95 = -1.8.
    const Vec3 bubbleAt{side * kScene.bubbleOffset.x, kScene.bubbleOffset.y, 0};
    // The bubble's parts are sized as fractions of px. A bubbleSize of 1.0 gives a disc of 100, a
    // progress disc of 86, an icon of 66 and a timer ring of 120, which still fits the canvas of
    // 130.
    const float px = kScene.bubbleSize * 100;

    Canvas* requestCanvas = games::scene::worldCanvas(root, "RequestBubble", {px * 1.3f, px * 1.3f}, cam, 100, 40);
    requestCanvas->transform()->setLocalPosition(bubbleAt);
    Image* disc = UI::image(requestCanvas->gameObject(), "Bubble", Color::white(), Art::bubble(), {px, px});
    auto* bubble = disc->gameObject()->addComponent<RequestBubble>();
    Image* progress = UI::image(disc->gameObject(), "Progress", Color::rgba8(120, 220, 140), SpriteFactory::circle(128), {px * 0.86f, px * 0.86f});
    progress->setType(ImageType::Filled);
    progress->setFillMethod(FillMethod::Vertical);
    progress->setFillOrigin(0);
    // The progress, ring and icon pictures lie on the disc and ignore raycasts, so a tap lands on
    // the disc, which carries the button.
    progress->raycastTarget = false;
    Image* ring = UI::image(disc->gameObject(), "TimerRing", Color::rgba8(40, 210, 90), SpriteFactory::ring(160, 18), {px * 1.2f, px * 1.2f});
    ring->setType(ImageType::Filled);
    ring->setFillMethod(FillMethod::Radial360);
    ring->setFillOrigin(2);
    ring->raycastTarget = false;
    Image* icon = UI::image(disc->gameObject(), "Icon", Color::white(), nullptr, {px * 0.66f, px * 0.66f});
    icon->raycastTarget = false;
    bubble->_sprite = icon;
    bubble->_timerFill = ring;
    bubble->_progressFill = progress;
    bubble->_animator = disc->gameObject()->addComponent<Animator>(bubblePulse());
    auto* button = disc->gameObject()->addComponent<Button>();
    // The handler holds a Ref instead of the raw pointer and reaches the bubble through with, so
    // it does not rely on a bare address staying valid.
    Ref<RequestBubble> b(bubble);
    button->onClick.add(bubble, [b] { b.with([](RequestBubble& r) { r.OnClick(); }); });
    port->_requestBubble = bubble;

    // This canvas has the same place and order as the request bubble's, so the two cover each
    // other whenever both are active.
    Canvas* waitingCanvas = games::scene::worldCanvas(root, "WaitingBubble", {px * 1.3f, px * 1.3f}, cam, 100, 40);
    waitingCanvas->transform()->setLocalPosition(bubbleAt);
    Image* waiting = UI::image(waitingCanvas->gameObject(), "Bubble", Color::white(), Art::waitingBubble(), {px, px});
    waiting->gameObject()->addComponent<Button>();
    port->_waitingBubble = waiting->gameObject();

    Text* score = games::scene::worldLabel(root, "ScoreLabel", "+100", {2.4f, 0.7f}, 60, Color::white(), cam, 45);
    score->setBold(true);
    // worldLabel returns the text, but the object to place and move is the text's parent. The port
    // therefore gets both: the text for its words and colour, the parent's transform for the
    // movement.
    GameObject* label = score->gameObject()->parent();
    label->transform()->setLocalPosition({side * kScene.scoreOffset.x, kScene.scoreOffset.y, 0});
    port->_scoreText = score;
    port->_scoreLabel = label->transform();
    port->_scoreTextMoveAmount = kScene.scoreMoveAmount;
    port->_scoreTextMoveDuration = kScene.scoreFadeSeconds;
    port->_scorePosColor = Color::rgba8(140, 255, 150);
    port->_scoreNegColor = Color::rgba8(255, 120, 110);
}

// The harbour under the round's object: water (with the navigation mesh), quays, piers with
// bollards, the six berths with their cranes and numbers, ripples on the water.
std::vector<Ref<Port>> buildHarbour(GameObject* level, Camera* cam) {
    const float waterHeight = kScene.waterTop - kScene.waterBottom;
    SpriteRenderer* water = sprite(level, "Water", Art::water(), {0, (kScene.waterTop + kScene.waterBottom) / 2, 0},
                                   {2 * kScene.quayOuter, waterHeight}, -10);
    // The navigation area is a plain box, not the sprite's mesh. It is 7.1 units wide, from one
    // quay's edge to the other, while the picture is 9.2 wide and continues under the quays.
    auto* source = water->gameObject()->addComponent<NavMeshSource>();
    source->useMesh = false;
    source->size = {2 * kScene.quayInner, waterHeight, 0};

    const float ripples[][2] = {{-1.4f, 3.6f}, {0.9f, 2.2f}, {-0.5f, 0.9f}, {1.6f, -0.3f}, {-1.7f, -1.6f},
                                {0.4f, -2.9f}, {-0.9f, -4.2f}, {1.3f, 4.4f}, {-2.2f, 5.3f}, {2.0f, -4.8f}};
    for (const auto& r : ripples) sprite(level, "Ripple", Art::ripple(), {r[0], r[1], 0}, {0.6f, 0.22f}, -8, Color{1, 1, 1, 0.28f});

    for (float side : {-1.0f, 1.0f}) {
        const float quayWidth = kScene.quayOuter - kScene.quayInner;
        sprite(level, "Quay", Art::quay(), {side * (kScene.quayInner + quayWidth / 2), -2, 0}, {quayWidth, 18}, 5);
        for (float y : kScene.pierY) {
            // The extra 0.1 carries the pier onto the quay, so no water shows at the joint. It
            // runs from x 2.2 to 3.65: length 1.45, centre 2.925. The obstacle takes the same
            // size, so what blocks the boats matches what is drawn.
            const float length = kScene.quayInner - kScene.pierTip + 0.1f;
            GameObject* pierObject =
                sprite(level, "Pier", Art::pier(), {side * (kScene.pierTip + length / 2), y, 0}, {length, kScene.pierWidth}, 6)->gameObject();
            auto* obstacle = pierObject->addComponent<NavMeshObstacle>();
            obstacle->size = {length, kScene.pierWidth, 1};
            sprite(level, "Bollard", Art::bollard(), {side * (kScene.pierTip + 0.16f), y, 0}, {0.2f, 0.2f}, 7);
        }
    }

    std::vector<Ref<Port>> ports;
    int index = 0;
    for (float y : kScene.berthY) {
        for (float side : {-1.0f, 1.0f}) {
            // Berths are numbered row by row from the top, left before right: 1 and 2 in the top
            // row, 5 and 6 in the bottom one. The returned list has the same order.
            GameObject* go = GameObject::create("Berth_" + std::to_string(index + 1), level);
            go->transform()->setPosition({side * kScene.berthX, y, 0});
            // A boat moors bow to the quay: its local up points out to the water.
            go->transform()->setRotation(Quat::euler(0, 0, side < 0 ? -90.0f : 90.0f));
            auto* port = go->addComponent<Port>();
            sprite(level, "BerthNumber", Art::berthNumber(index + 1), {side * (kScene.quayInner + 0.19f), y, 0}, {0.32f, 0.32f}, 6);

            GameObject* crane = GameObject::create("Crane", level);
            crane->transform()->setPosition({side * kScene.craneX, y + kScene.craneAbove, 0});
            // The crane takes the berth's rotation, so its local up also points to the water. It
            // is a child of the level and not of the berth, which lets it turn on its own.
            crane->transform()->setRotation(go->transform()->rotation());
            // The arm hangs along local down from the pivot. Its centre is at -0.475 and its
            // length is 1.35, so it reaches from 0.2 behind the pivot to 1.15 in front, and
            // turning the crane object swings the hook around the base.
            sprite(crane, "Arm", Art::craneArm(), {0, -kScene.craneArmLength / 2 + 0.1f, 0}, {0.2f, kScene.craneArmLength + 0.2f}, 20);
            // The base is a sibling of the crane object, not a child, so it stays still when the
            // arm turns.
            sprite(level, "CraneBase", Art::craneBase(), crane->transform()->localPosition(), {0.42f, 0.42f}, 21);
            port->_craneTransform = crane->transform();

            // The sign is flipped because the bubbles belong on the water side: a berth on the
            // left shows them to its right.
            buildBerthInterface(port, index, -side, cam);
            ports.emplace_back(port);
            ++index;
        }
    }
    return ports;
}

std::shared_ptr<Quorvel_RurudiZurezudazo::PrefabData> buildPrefabs(GameObject* templates) {
    auto data = std::make_shared<Quorvel_RurudiZurezudazo::PrefabData>();
    for (const BoatTemplate& t : kBoats) data->BoatPrefabs.emplace_back(buildBoatTemplate(templates, t));
    for (const ServiceLevel& s : kServices) data->RequestSpritesData.push_back({s.type, Art::serviceIcon(s.type), s.minLevel});
    data->FeedbackSpriteSuccess = buildFeedbackTemplate(templates, true);
    data->FeedbackSpriteFail = buildFeedbackTemplate(templates, false);
    return data;
}

// --- sounds ------------------------------------------------------------------------------------

AudioController* buildAudio() {
    GameObject* go = GameObject::create("Audio");
    auto* audio = go->addComponent<AudioController>();
    // A function pointer carries no default arguments, so each call below has to spell out all
    // five.
    auto source = lb::LevelSceneKit::audioSource;
    audio->_ambientSource = source(go, "Ambient", "Rurudi_HarbourWaterAmbient", 0.35f, true);
    audio->_themeSource = source(go, "Theme", "Rurudi_HarbourTheme", 0.3f, true);
    audio->_introSource = source(go, "Intro", "Rurudi_IntroMelody", 0.8f, false);
    // The two effect sources start without a clip of their own; the clips for them are kept in the
    // tables below.
    audio->_fxSource = source(go, "Fx", nullptr, 1, false);
    audio->_serviceFxSource = source(go, "ServiceFx", nullptr, 0.8f, false);
    audio->_audioFxData = {{AudioFxType::CorrectPlay, AudioClip::forKey("Rurudi_BoatCorrect")},
                           {AudioFxType::FailPlay, AudioClip::forKey("Rurudi_BoatFail")},
                           {AudioFxType::ShipNear, AudioClip::forKey("Rurudi_ShipDock")}};
    // The key ends in the enum's integer value, so reordering RequestType would pair services with
    // other sounds.
    for (const ServiceLevel& s : kServices)
        audio->_serviceAudioFxData.push_back(
            {s.type, AudioClip::forKey("Rurudi_ServiceTap" + std::to_string(static_cast<int>(s.type)))});
    return audio;
}

// --- the interface -----------------------------------------------------------------------------

// A picture of the interface in a colour.
Image* uiImage(GameObject* parent, const std::string& name, SpritePtr s, Vec2 size, Vec2 pos, Color c = Color::white()) {
    Image* img = games::scene::picture(parent, name, std::move(s), size, pos);
    img->setColor(c);
    return img;
}

// The heads-up display under the shell's top bar: the time and the points, the running
// power-ups between them, and the meter with its buttons standing at their thresholds.
HUDPanel* buildHud(GameObject* root, LevelBehaviour* level) {
    constexpr float kHeight = 260, kGap = 10;
    // Positions count from the canvas centre, with the top edge at 960. Subtracting the shell's
    // bar, the gap and half the height puts the panel's upper edge 10 below the bar.
    const float y = 960 - lb::LevelSceneKit::kTopBarHeight - kGap - kHeight / 2;
    Image* back = UI::panel(root, "HUD", kHudBack, 40, {1040, kHeight});
    back->rectTransform()->setAnchoredPosition({0, y});
    GameObject* hudObject = back->gameObject();
    auto* hud = hudObject->addComponent<HUDPanel>();

    const float rowY = 68;
    uiImage(hudObject, "ClockIcon", Art::clockIcon(), {78, 78}, {-450, rowY});
    hud->_timerText = games::scene::label(hudObject, "TimerText", "60", 66, Color::white(), {-330, rowY}, {170, 90});
    hud->_timerText->setBold(true);
    uiImage(hudObject, "CoinIcon", Art::coinIcon(), {74, 74}, {250, rowY});
    hud->_scoreText = games::scene::label(hudObject, "ScoreText", "0", 62, Color::white(), {380, rowY}, {220, 90});
    hud->_scoreText->setBold(true);

    for (int i = 0; i < kPowerUpTypeCount; ++i) {
        // Discs of 84 every 94 leave a gap of 10; the first four stand at x -140, -46, 48 and 142,
        // between the time and the coin. Each starts hidden and is listed with its type, so the
        // display can find it.
        Image* glow = uiImage(hudObject, "ActivePowerUp", SpriteFactory::circle(128), {84, 84}, {-140.0f + i * 94, rowY}, Color{1, 0.85f, 0.3f, 0.9f});
        uiImage(glow->gameObject(), "Icon", Art::powerUpIcon(static_cast<PowerUpType>(i)), {64, 64}, {0, 0});
        glow->gameObject()->setActive(false);
        hud->_powerUpIcons.push_back({static_cast<PowerUpType>(i), glow->gameObject()});
    }

    constexpr float kMeterWidth = 920, kMeterY = -88;
    Image* fill = lb::LevelSceneKit::timerFillBar(hudObject, {0, kMeterY}, {kMeterWidth, 34}, kGold, Color{1, 1, 1, 0.16f});
    fill->setFillAmount(0);
    hud->_powerUpFill = fill;
    for (size_t i = 0; i < HUDPanel::_tresholds.size(); ++i) {
        // A threshold is a fraction of the meter, measured from its left end: 0.25 would give -460
        // + 230 = -230. The index is also cast to PowerUpType for the icon and the tap, so the
        // thresholds must stay in the enum's order.
        const float x = -kMeterWidth / 2 + HUDPanel::_tresholds[i] * kMeterWidth;
        uiImage(hudObject, "Tick", SpriteFactory::white(), {5, 46}, {x, kMeterY}, Color{1, 1, 1, 0.8f});
        Image* disc = UI::image(hudObject, "PowerUpButton", Color::white(), SpriteFactory::circle(128), {112, 112});
        disc->rectTransform()->setAnchoredPosition({x, kMeterY + 78});
        uiImage(disc->gameObject(), "Rim", SpriteFactory::ring(128, 10), {112, 112}, {0, 0}, kGold);
        uiImage(disc->gameObject(), "Icon", Art::powerUpIcon(static_cast<PowerUpType>(i)), {80, 80}, {0, 0});
        auto* button = disc->gameObject()->addComponent<Button>();
        const int type = static_cast<int>(i);
        Ref<LevelBehaviour> l(level);
        // type is captured by value, so each button keeps its own index after the loop has moved
        // on.
        button->onClick.add(level, [l, type] { l.with([type](LevelBehaviour& r) { r.ApplyPowerUp(type); }); });
        disc->gameObject()->setActive(false);
        hud->_powerUpButtons.emplace_back(disc->gameObject());
    }
    return hud;
}

// The service panel at the bottom: a button per service, in the order they unlock.
GameObject* buildServicePanel(GameObject* root) {
    constexpr float kCell = 130, kSpacing = 14, kColumns = 7;
    Image* panel = UI::panel(root, "ServicePanel", kHudBack, 40, {1060, 320});
    panel->rectTransform()->setAnchoredPosition({0, -960 + 16 + 160});
    // The grid measures 7 * 130 + 6 * 14 = 994 by 2 * 130 + 14 = 274, which leaves margins of 33
    // and 23 inside the panel of 1060 by 320.
    RectTransform* grid = UI::object(panel->gameObject(), "Buttons", {kColumns * kCell + (kColumns - 1) * kSpacing, 2 * kCell + kSpacing});
    auto* layout = grid->gameObject()->addComponent<GridLayoutGroup>();
    layout->cellSize = {kCell, kCell};
    layout->spacing = {kSpacing, kSpacing};
    layout->constraint = GridConstraint::FixedColumnCount;
    layout->constraintCount = static_cast<int>(kColumns);
    layout->childAlignment = TextAnchor::MiddleCenter;
    for (const ServiceLevel& s : kServices) {
        Image* tile = UI::image(grid->gameObject(), std::string("Service_") + std::string(enumName(s.type)), Color::white(),
                                SpriteFactory::roundedRect(26), {kCell, kCell});
        tile->setType(ImageType::Sliced);
        Image* rim = uiImage(tile->gameObject(), "Rim", SpriteFactory::roundedRectOutline(26, 6), {kCell, kCell}, {0, 0},
                             Art::serviceColor(s.type));
        rim->setType(ImageType::Sliced);
        uiImage(tile->gameObject(), "Icon", Art::serviceIcon(s.type), {96, 96}, {0, 0});
        // UIController finds the buttons by this component, and its _type is what a tap reports,
        // so it has to match the icon and rim of the same row.
        auto* element = tile->gameObject()->addComponent<UIServiceElement>();
        element->_type = s.type;
        auto* button = tile->gameObject()->addComponent<Button>();
        Ref<UIServiceElement> e(element);
        button->onClick.add(element, [e] { e.with([](UIServiceElement& el) { el.OnClick(); }); });
    }
    return panel->gameObject();
}

// The intro card's picture: a corner of the harbour with two moored boats asking for their
// services, one sailing in, and the GO of a served boat.
void decoratePoster(Image* poster) {
    // The intro panel may come without a poster; then there is nothing to decorate.
    if (!poster) return;
    poster->setSprite(Art::water());
    GameObject* card = poster->gameObject();
    // Sliced keeps the borders of the quay and pier pictures unstretched at these sizes. Rotation
    // is in degrees, counterclockwise.
    auto place = [&](const std::string& name, SpritePtr s, Vec2 size, Vec2 pos, float rotation = 0, bool sliced = false) {
        Image* img = uiImage(card, name, std::move(s), size, pos);
        if (sliced) img->setType(ImageType::Sliced);
        if (rotation != 0) img->rectTransform()->setLocalRotation(Quat::euler(0, 0, rotation));
        return img;
    };
    place("Quay", Art::quay(), {110, 540}, {-425, 0}, 0, true);
    for (float y : {200.0f, 0.0f, -200.0f}) place("Pier", Art::pier(), {190, 30}, {-285, y}, 0, true);
    const std::pair<Look, RequestType> moored[] = {{Look::Tug, RequestType::Repair}, {Look::Launch, RequestType::Fuel}};
    for (int i = 0; i < 2; ++i) {
        const float y = 100.0f - i * 200;
        // The boats lie midway between the piers at 200, 0 and -200. Turned by -90 the bow points
        // left, and at a length of 168 it ends at x -366, just short of the quay's edge at -370.
        place("Boat", Art::boat(moored[i].first), {84, 168}, {-282, y}, -90);
        place("Bubble", Art::bubble(), {104, 104}, {-150, y + 50});
        place("Icon", Art::serviceIcon(moored[i].second), {70, 70}, {-150, y + 50});
    }
    place("Boat", Art::boat(Look::Yacht), {84, 168}, {130, 120}, 20);
    // The badge sits about 53 from the yacht's centre towards the stern. With the tilt of 20
    // degrees that is 18 to the left and 50 up, so it must be worked out again if the yacht moves
    // or turns.
    place("Badge", Art::vipBadge(), {40, 40}, {112, 170}, 20);
    place("Boat", Art::boat(Look::Skiff), {84, 168}, {300, -120}, -160);
    place("Go", Art::waitingBubble(), {104, 104}, {390, -40});
    place("Crane", Art::craneBase(), {44, 44}, {-330, 200});
}

void build(Scene&) {
    auto* manager = GameObject::create("GameManager")->addComponent<GameManager>();
    Camera* camera = games::scene::gameCamera({.orthographicSize = kScene.cameraHalfHeight, .background = kWater}, "HarbourCamera");
    manager->_mainCamera = camera;

    // The templates' parent is switched off before anything is built under it, so the boats and
    // marks made there are never active in the scene themselves.
    GameObject* templates = GameObject::create("Templates");
    templates->setActive(false);
    manager->_prefabData = buildPrefabs(templates);

    GameObject* levelObject = GameObject::create("Level");
    auto* level = levelObject->addComponent<LevelBehaviour>();
    level->_ports = buildHarbour(levelObject, camera);
    // The surface sits on the common parent of the water and the piers. It works in the XY plane,
    // where the harbour is drawn.
    auto* surface = levelObject->addComponent<NavMeshSurface>();
    surface->plane = NavMeshPlane::XY;
    surface->agentRadius = kScene.agentRadius;
    level->_navSurface = surface;
    // Both points are children of the level and stretch with it, but at x 0 a change of width does
    // not move them.
    GameObject* spawn = GameObject::create("SpawnPoint", levelObject);
    spawn->transform()->setPosition(kScene.spawnPoint);
    GameObject* leave = GameObject::create("LeavePoint", levelObject);
    leave->transform()->setPosition(kScene.leavePoint);
    level->_spawnPoint = spawn->transform();
    level->_leavePoint = leave->transform();
    // Boats get a parent outside the level object, so they keep their shape when the harbour is
    // stretched.
    level->_boatsParent = GameObject::create("Boats")->transform();

    AudioController* audio = buildAudio();

    Canvas* canvas = games::scene::gameCanvas("HarbourCanvas");
    GameObject* root = canvas->gameObject();
    level->_hudPanel = buildHud(root, level);
    GameObject* servicePanel = buildServicePanel(root);
    lb::EndPanelParts end = lb::LevelSceneKit::endPanel(root, GameManager::kEndTitle, "Every satisfied boat counts", kAccent);
    lb::IntroPanelParts intro = lb::LevelSceneKit::introPanel(
        root, manager->options.introClipAddress(), "Rurudi Zurezudazo", kAccent,
        "Tap a boat's bubble, then the service it asks for. Tap GO to send a served boat off. "
        "Satisfied boats fill the meter for power-ups.",
        !manager->options.stopVideoOnEndIntro);
    decoratePoster(intro.poster);
    // The controller searches its own children for the service buttons when it wakes, so it must
    // sit on the canvas object that also holds the service panel.
    auto* ui = root->addComponent<UIController>();
    ui->_endGamePanel = end.panel;
    ui->_endTitle = end.title;
    ui->_servicePanel = servicePanel;

    // This comes last because it takes the finished round, interface, audio and intro parts.
    lb::LevelSceneKit::connect(manager, level, ui, audio, intro);
}

} // namespace

void RurudiZurezudazoScene::registerScene() { games::registerLevelBehaviourVersion(GameManager::kGameId, build); }

} // namespace Quorvel_RurudiZurezudazo

// A definition with a qualified name needs an earlier declaration inside that namespace, so one of
// the included headers has to declare this function.
void games::scenes::Rurudi_Zurezudazo() { Quorvel_RurudiZurezudazo::RurudiZurezudazoScene::registerScene(); }
