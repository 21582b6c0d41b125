/*
 * Builds the whole scene in code, through the build function that registerScene stores under the
 * game's id. It makes the manager and the camera first, then inactive templates, the backdrop, one
 * service object for each row of kServicePoints, the sounds and the interface, and connects them
 * at the end. A row's index in kServicePoints is also its place in Data::kMachineX, which ties the
 * console of a service to its machine on the forecourt. The builders fill the fields of the
 * components they add and return the one their caller has to store; most positions and sizes come
 * from ZodaZuDodiSceneData.
 */
#include "games/Zoda_Zu_Dodi/ZodaZuDodiScene.h"
#include "games/GameScenes.h"

#include <memory>
#include <string>

#include "core/input/InputController.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "games/Zoda_Zu_Dodi/AudioController.h"
#include "games/Zoda_Zu_Dodi/CarBehaviour.h"
#include "games/Zoda_Zu_Dodi/CircularGaugeScale.h"
#include "games/Zoda_Zu_Dodi/CircularServiceButton.h"
#include "games/Zoda_Zu_Dodi/CircularServiceGauge.h"
#include "games/Zoda_Zu_Dodi/DigitServiceGauge.h"
#include "games/Zoda_Zu_Dodi/GameManager.h"
#include "games/Zoda_Zu_Dodi/HorizontalServiceButton.h"
#include "games/Zoda_Zu_Dodi/LevelBehaviour.h"
#include "games/Zoda_Zu_Dodi/LinearGaugeScale.h"
#include "games/Zoda_Zu_Dodi/LinearServiceGauge.h"
#include "games/Zoda_Zu_Dodi/MathOperand.h"
#include "games/Zoda_Zu_Dodi/MathTextController.h"
#include "games/Zoda_Zu_Dodi/Q87_PrefabData.h"
#include "games/Zoda_Zu_Dodi/ServiceBehaviour.h"
#include "games/Zoda_Zu_Dodi/UIController.h"
#include "games/Zoda_Zu_Dodi/VerticalServiceButton.h"
#include "games/Zoda_Zu_Dodi/ZodaZuDodiArt.h"
#include "games/Zoda_Zu_Dodi/ZodaZuDodiSceneData.h"
#include "games/common/levelbehaviour/LevelSceneKit.h"
#include "games/common/scene/SceneKit.h"

namespace Quorvel_ZodaZuDodi {

using namespace engine;
namespace lb = games::levelbehaviour;
using Art = ZodaZuDodiArt;
using Data = ZodaZuDodiSceneData;
using games::scene::worldSprite;

namespace {

// --- drawing orders ---------------------------------------------------------------------
constexpr int kSkyOrder = -100, kTownOrder = -90, kHaloOrder = -60, kMachineOrder = -50, kCanopyOrder = -45;
// Cars lie above the lane and the machines but below the console at 20, so a car that reaches down
// to the console passes behind it.
constexpr int kLaneOrder = -40, kCarOrder = 5, kBubbleOrder = 9;
constexpr int kConsoleOrder = 20, kPartOrder = 22, kLineOrder = 26, kTopOrder = 30;

const Color kSkyTop = Color::rgba8(126, 192, 242);
const Color kAsphalt = Color::rgba8(78, 82, 94);
const Color kKerb = Color::rgba8(214, 216, 222);
const Color kPillar = Color::rgba8(228, 230, 236);
const Color kConsoleFace = Color::rgba8(58, 66, 84);
const Color kInk = Color::rgba8(34, 38, 52);
const Color kAccent = Color::rgba8(255, 170, 40);
const Color kLed = Color::rgba8(120, 236, 150);

// Chooses the builder that buildService calls for the part the player moves.
enum class Control { Knob, Vertical, Horizontal };
enum class Gauge { Needle, Digits, Pressure, Tank };

// One row describes a service completely: what it asks, which machine stands outside, and which
// control and gauge its console gets.
struct ServicePoint {
    ServiceType type;
    QuestionOperandType operand;
    const char* text;
    const char* title;
    MachineKind machine;
    Control control;
    Gauge gauge;
    Color accent;
};

// The order matters: row i stands at Data::kMachineX[i]. buildBackdrop walks kMachineX and reads
// this table, while buildService does the reverse, so both must have the same length. A new
// service needs a row here and a place there.
const ServicePoint kServicePoints[] = {
    {ServiceType::Gasoline, QuestionOperandType::Fraction, "Fill the tank with petrol", "PETROL", MachineKind::PetrolPump,
     Control::Knob, Gauge::Needle, Color::rgba8(52, 168, 92)},
    {ServiceType::Diesel, QuestionOperandType::Fraction, "Fill the tank with diesel", "DIESEL", MachineKind::DieselPump,
     Control::Knob, Gauge::Needle, Color::rgba8(240, 176, 40)},
    {ServiceType::Electric, QuestionOperandType::Percentage, "Charge the battery", "CHARGING", MachineKind::Charger,
     Control::Vertical, Gauge::Digits, Color::rgba8(40, 150, 236)},
    {ServiceType::Wheels, QuestionOperandType::Float, "Pump up the tyres", "TYRE PRESSURE", MachineKind::TyreStand,
     Control::Horizontal, Gauge::Pressure, Color::rgba8(230, 70, 60)},
    {ServiceType::Water, QuestionOperandType::Fraction, "Top up the water", "WATER", MachineKind::WaterTap, Control::Vertical,
     Gauge::Tank, Color::rgba8(40, 176, 220)},
};

struct CarTemplate {
    CarShape shape;
    Color color;
};
// Each entry becomes one car template in the data's CarPrefabs, in this order.
const CarTemplate kCars[] = {{CarShape::Hatchback, Color::rgba8(226, 70, 62)},
                             {CarShape::Sedan, Color::rgba8(58, 112, 220)},
                             {CarShape::Van, Color::rgba8(246, 196, 52)},
                             {CarShape::Pickup, Color::rgba8(70, 170, 110)}};

// A white sprite tinted with the colour and given a size in world units, for flat rectangles that
// need no picture of their own.
SpriteRenderer* plain(GameObject* parent, const std::string& name, Color c, Vec3 pos, Vec2 size, int order) {
    return worldSprite(parent, name, SpriteFactory::white(), {.position = pos, .size = size, .color = c, .sortingOrder = order});
}

// Takes no colour, because the picture brings its own. Callers leave the size out where the drawn
// scale of 100 pixels to a unit fits.
SpriteRenderer* picture(GameObject* parent, const std::string& name, SpritePtr sprite, Vec3 pos, int order, Vec2 size = {}) {
    return worldSprite(parent, name, std::move(sprite), {.position = pos, .size = size, .sortingOrder = order});
}

// --- the station ------------------------------------------------------------------------

void buildBackdrop(Camera* camera) {
    GameObject* station = GameObject::create("Station");
    const float top = Data::kOrthographicSize;
    // Centred between the top of the view and the lane's middle and one unit taller than that
    // distance, so it reaches half a unit past both and shows no gap at the edge.
    picture(station, "Sky", Art::sky(), {0, (top + Data::kLaneCenter.y) / 2, 0}, kSkyOrder, {12, top - Data::kLaneCenter.y + 1});
    picture(station, "Town", Art::town(), {0, Data::kTownY, 0}, kTownOrder);
    // Each pillar spans the gap from the island to the canopy: its centre is their mean and its
    // height their difference. It is drawn behind the machines and the canopy, which hides its
    // upper end.
    for (float x : {-5.35f, -3.225f, -1.075f, 1.075f, 3.225f, 5.35f})
        plain(station, "Pillar", kPillar, {x, (Data::kIslandY + Data::kCanopyY) / 2, 0}, {0.16f, Data::kCanopyY - Data::kIslandY}, kMachineOrder - 2);
    picture(station, "Canopy", Art::canopy(), {0, Data::kCanopyY, 0}, kCanopyOrder);
    plain(station, "Island", kKerb, {0, Data::kIslandY - 0.1f, 0}, {12, 0.36f}, kLaneOrder + 1);
    plain(station, "Lane", kAsphalt, {Data::kLaneCenter.x, Data::kLaneCenter.y, 0}, Data::kLaneSize, kLaneOrder);
    // Seven dashes, from x -5 to 4.6; the next would be at 6.2, past the limit.
    for (float x = -5.0f; x < 6; x += 1.6f) plain(station, "Dash", Color::rgba8(232, 232, 226), {x, -1.05f, 0}, {0.7f, 0.07f}, kLaneOrder + 1);
    for (size_t i = 0; i < Data::kMachineX.size(); ++i)
        picture(station, "Machine", Art::machine(kServicePoints[i].machine), {Data::kMachineX[i], Data::kMachineY, 0}, kMachineOrder);
    GameObject* console = GameObject::create("Console");
    // The panel's height follows from the two console edges, so moving either one resizes it, and
    // the sprite's border keeps the corners round.
    const float h = Data::kConsoleTop - Data::kConsoleBottom;
    picture(console, "Panel", Art::console(), {0, (Data::kConsoleTop + Data::kConsoleBottom) / 2, 0}, kConsoleOrder, {10.9f, h});
    (void)camera;
}

// --- cars --------------------------------------------------------------------------------

std::shared_ptr<AnimatorController> driveController() {
    // One clip serves the four car templates. Its tracks find their targets by name, so
    // "WheelFront", "WheelBack" and "Body" must match the children made in buildCarTemplate.
    auto clip = std::make_shared<AnimationClip>("Drive", 0.5f);
    // A whole turn of 360 degrees in half a second ends in the pose it began with, so the loop
    // shows no jump. A positive turn is counter-clockwise, which is how wheels roll on a car that
    // faces left.
    clip->rotation("WheelFront", AnimationCurve<Vec3>({{0, {0, 0, 0}}, {0.5f, {0, 0, 360}}}));
    clip->rotation("WheelBack", AnimationCurve<Vec3>({{0, {0, 0, 0}}, {0.5f, {0, 0, 360}}}));
    // The body rises by 0.035 and is back at 0 when the clip ends, so this loop joins up as well.
    clip->position("Body", AnimationCurve<Vec3>({{0, {0, 0, 0}}, {0.25f, {0, 0.035f, 0}}, {0.5f, {0, 0, 0}}}, CurveInterpolation::Smooth));
    clip->setLoop(true);
    auto controller = std::make_shared<AnimatorController>();
    controller->addState("Drive", clip);
    return controller;
}

CarBehaviour* buildCarTemplate(GameObject* parent, const CarTemplate& t, const std::shared_ptr<AnimatorController>& drive) {
    // The car is one object with the shell under "Body" and the wheels and the bubble beside it.
    // The bounce of the drive clip therefore lifts the shell alone and leaves the wheels on the
    // road.
    GameObject* go = GameObject::create("Car", parent);
    auto* car = go->addComponent<CarBehaviour>();
    GameObject* body = GameObject::create("Body", go);
    picture(body, "Shell", Art::carBody(t.shape, t.color), {}, kCarOrder);
    for (float s : {-1.0f, 1.0f}) {
        // The car faces left, so the wheel at the negative x is the front one.
        GameObject* w = GameObject::create(s < 0 ? "WheelFront" : "WheelBack", go);
        w->transform()->setLocalPosition({s * Data::kWheelOffset.x, Data::kWheelOffset.y, 0});
        // The sprite sits on the wheel object's origin, and its hub is the middle of the picture,
        // so turning the object spins the wheel in place.
        picture(w, "Tyre", Art::wheel(), {}, kCarOrder + 1);
    }
    SpriteRenderer* bubble = picture(go, "Bubble", Art::bubble(true), {Data::kBubbleOffset.x, Data::kBubbleOffset.y, 0}, kBubbleOrder);
    car->_feedbackSpriteRenderer = bubble;
    // Both faces are given to the car at once, so changing its mood means swapping the sprite on
    // the one renderer stored above.
    car->_happySprite = Art::bubble(true);
    car->_angrySprite = Art::bubble(false);
    car->_animator = go->addComponent<Animator>(drive);
    return car;
}

// --- scales ------------------------------------------------------------------------------

struct LineTemplates {
    // The long and the short tick of a scale; each scale gets a pair that points the same way.
    LineRenderer* big = nullptr;
    LineRenderer* small = nullptr;
};

LineRenderer* lineTemplate(GameObject* parent, const char* name, float length, float width) {
    auto* line = GameObject::create(name, parent)->addComponent<LineRenderer>();
    // The points are relative to the line's own object, so the line moves and turns with its
    // parent.
    line->useWorldSpace = false;
    line->setPositions({{0, 0, 0}, {0, length, 0}});
    line->startWidth = line->endWidth = width;
    line->sortingOrder = kLineOrder;
    return line;
}

// Lines along the scale's up (or down) direction.
LineTemplates lineTemplates(GameObject* templates, float direction) {
    // Just the lengths take the sign, since the widths have to stay positive. With -1 a line runs
    // from its origin downwards.
    return {lineTemplate(templates, "LineBig", Data::kBigLine * direction, Data::kBigLineWidth),
            lineTemplate(templates, "LineSmall", Data::kSmallLine * direction, Data::kSmallLineWidth)};
}

template <class Scale>
Scale* scaleAt(GameObject* parent, Vec2 pos, float turn, const LineTemplates& lines) {
    // Works for any scale component with the three line fields. The place and the turn belong to a
    // new object of its own, so turning a scale does not turn the control it hangs on.
    GameObject* go = GameObject::create("Scale", parent);
    go->transform()->setLocalPosition({pos.x, pos.y, 0});
    go->transform()->setLocalRotation(Quat::euler(0, 0, turn));
    auto* scale = go->addComponent<Scale>();
    scale->_lineBig = lines.big;
    scale->_lineSmall = lines.small;
    scale->_lineColor = Data::kLineColor;
    return scale;
}

// --- controls and gauges -------------------------------------------------------------------

// A label in the world centred at a local position of parent.
Text* worldText(GameObject* parent, const char* name, const std::string& text, Vec2 pos, Vec2 size, int fontSize, Color color,
                Camera* camera) {
    // The holder carries the position and the label sits at its origin, so a caller can place text
    // in the space of the parent.
    GameObject* holder = GameObject::create(name, parent);
    holder->transform()->setLocalPosition({pos.x, pos.y, 0});
    Text* t = games::scene::worldLabel(holder, "Label", text, size, fontSize, color, camera, kPartOrder + 2);
    t->setBold(true);
    return t;
}

// Has the top order, so it stays visible on the cap or the grip. The caller chooses the parent,
// and with it what the lamp moves along with.
SpriteRenderer* led(GameObject* parent, Vec3 pos) {
    return worldSprite(parent, "Led", SpriteFactory::circle(64), {.position = pos, .size = {0.24f, 0.24f}, .color = kLed, .sortingOrder = kTopOrder});
}

// The cap is an object apart from the base, and it is the cap's transform that the button gets to
// turn, so the base and the scale around it stay still. The sizes and offsets of the children are
// before kKnobSize, which scales them all.
ServiceButton* buildKnob(GameObject* service, const ServicePoint& p, const LineTemplates& up) {
    GameObject* go = GameObject::create("Knob", service);
    go->transform()->setLocalPosition({Data::kKnobCenter.x, Data::kKnobCenter.y, 0});
    go->transform()->setLocalScale({Data::kKnobSize, Data::kKnobSize, 1});
    auto* knob = go->addComponent<CircularServiceButton>();
    go->addComponent<CircleCollider2D>()->setRadius(Data::kKnobReach);
    picture(go, "Base", Art::knobBase(), {}, kPartOrder);
    GameObject* cap = GameObject::create("Cap", go);
    picture(cap, "Face", Art::knobCap(p.accent), {}, kPartOrder + 1);
    // 0.62 up from the centre is 62 pixels of the cap's picture, on the white pointer, which runs
    // from 16 to 86 pixels above the centre. As a child of the cap the lamp turns with it.
    knob->_dotSprite = led(cap, {0, 0.62f, 0});
    knob->_rotation = cap->transform();
    knob->_scale = scaleAt<CircularGaugeScale>(go, {0, 0}, 0, up);
    // The field holds the scale by a more general type, so the cast brings back the circular one.
    // It is valid because the line above has just created exactly that type.
    auto* scale = static_cast<CircularGaugeScale*>(knob->_scale.get());
    scale->_radius = Data::kKnobScaleRadius;
    scale->angle = Data::kKnobScaleAngle;
    return knob;
}

template <class Slider>
ServiceButton* buildSlider(GameObject* service, const ServicePoint& p, bool vertical, const LineTemplates& lines) {
    const Vec2 center = vertical ? Data::kVerticalTrack : Data::kHorizontalTrack;
    const float reach = vertical ? Data::kVerticalReach : Data::kHorizontalReach;
    GameObject* track = GameObject::create("Track", service);
    track->transform()->setLocalPosition({center.x, center.y, 0});
    // The groove is 0.3 longer than the travel at each end, half its own width, so the handle's
    // centre stops where the round end begins. A reach of 1 would give a length of 2.6. The size
    // goes to the sprite and not to the track's transform, which would stretch the handle too.
    const Vec2 trackSize = vertical ? Vec2{0.6f, reach * 2 + 0.6f} : Vec2{reach * 2 + 0.6f, 0.6f};
    picture(track, "Groove", Art::track(vertical), {}, kPartOrder, trackSize);
    // The handle must be a child of the track, because the slider measures the finger in the space
    // of the handle's parent.
    GameObject* handle = GameObject::create("Handle", track);
    auto* slider = handle->addComponent<Slider>();
    // The limits lie evenly around the track's centre, so the value 0.5 puts the handle in the
    // middle.
    slider->_minPos = -reach;
    slider->_maxPos = reach;
    slider->_position = handle->transform();
    // The collider is on the handle itself, so the area to grab travels with it and can be larger
    // or smaller than the picture.
    handle->addComponent<BoxCollider2D>()->setSize(vertical ? Data::kVerticalHandleGrip : Data::kHorizontalHandleGrip);
    picture(handle, "Grip", Art::handle(vertical, p.accent), {}, kTopOrder - 1);
    // On the vertical handle the grip lines end 0.32 right of the centre and the lamp starts at
    // 0.38, so they do not touch.
    slider->_dotSprite = led(handle, vertical ? Vec3{0.5f, 0, 0} : Vec3{0, 0.5f, 0});
    // The scale runs along the travel from its low end: up the vertical slider (ticks to the
    // right), along the horizontal one (ticks upwards).
    auto* scale = vertical ? scaleAt<LinearGaugeScale>(track, {Data::kVerticalScaleX, 0}, 90, lines)
                           : scaleAt<LinearGaugeScale>(track, {0, Data::kHorizontalScaleY}, 0, lines);
    // The same as the handle's full travel from -reach to reach, so the ends of the scale match
    // the ends of the movement.
    scale->_length = reach * 2;
    slider->_scale = scale;
    return slider;
}

ServiceGauge* buildNeedle(GameObject* service) {
    GameObject* dial = GameObject::create("Dial", service);
    dial->transform()->setLocalPosition({Data::kDialCenter.x, Data::kDialCenter.y, 0});
    dial->transform()->setLocalScale({Data::kDialSize, Data::kDialSize, 1});
    picture(dial, "Face", Art::dial("E", "F"), {}, kPartOrder);
    // The gauge sits on a pivot object and the needle's picture hangs below it, so a turn of the
    // pivot swings the needle. The pivot has to lie on the centre of the drawn scale, which is 70
    // pixels below the middle of the face (170 - 100).
    GameObject* pivot = GameObject::create("Needle", dial);
    pivot->transform()->setLocalPosition({0, Data::kDialPivotOffset, 0});
    auto* gauge = pivot->addComponent<CircularServiceGauge>();
    // Raises the picture so that the hub, and not the middle of the sprite, comes to rest on the
    // pivot.
    picture(pivot, "Pointer", Art::needle(), {0, Data::kNeedleHubOffset, 0}, kPartOrder + 2);
    return gauge;
}

ServiceGauge* buildDigits(GameObject* service, Camera* camera) {
    picture(service, "Screen", Art::screen(), {Data::kScreenCenter.x, Data::kScreenCenter.y, 0}, kPartOrder);
    // Sits on the service object itself, since this gauge changes a text and has nothing to move.
    auto* gauge = service->addComponent<DigitServiceGauge>();
    Text* number = worldText(service, "Digits", "0", {Data::kScreenCenter.x - 0.3f, Data::kScreenCenter.y}, {2.0f, 1.6f}, 120, kLed, camera);
    // The right edge of the number stays 0.7 right of the screen's centre (-0.3 + 2.0 / 2), so one
    // digit or three keep the same distance from the percent sign and grow to the left.
    number->setAlignment(TextAnchor::MiddleRight);
    gauge->_text = number;
    worldText(service, "Percent", "%", {Data::kScreenCenter.x + 1.0f, Data::kScreenCenter.y - 0.1f}, {0.8f, 0.8f}, 64, kLed, camera);
    picture(service, "Battery", Art::battery(), {Data::kBatteryCenter.x, Data::kBatteryCenter.y, 0}, kPartOrder);
    return gauge;
}

ServiceGauge* buildPressure(GameObject* service) {
    picture(service, "Strip", Art::pressureStrip(), {Data::kPressureCenter.x, Data::kPressureCenter.y, 0}, kPartOrder);
    GameObject* go = GameObject::create("Pressure", service);
    go->transform()->setLocalPosition({Data::kPressureCenter.x, Data::kPressureCenter.y + Data::kMarkerY, 0});
    auto* gauge = go->addComponent<LinearServiceGauge>();
    SpriteRenderer* marker = picture(go, "Marker", Art::marker(), {}, kPartOrder + 2);
    gauge->_spriteTransform = marker->transform();
    // The marker's span is as long as the travel of the horizontal slider, so the two cover the
    // same distance from end to end. The offsets are relative to the "Pressure" object, which
    // already stands at the strip's centre.
    gauge->_minOffset = {-Data::kHorizontalReach, 0, 0};
    gauge->_maxOffset = {Data::kHorizontalReach, 0, 0};
    return gauge;
}

// The tank fills with a column of water that rises from below its floor, where a piece of the
// console's face hides it.
ServiceGauge* buildTank(GameObject* service) {
    const Vec2 c = Data::kTankCenter;
    // 0.08 smaller than the glass on each side, so that its edge stays under the frame.
    worldSprite(service, "TankBack", SpriteFactory::roundedRect(24),
                {.position = {c.x, c.y, 0}, .size = Data::kTankSize - Vec2{0.16f, 0.16f}, .color = Color::rgba8(26, 30, 40), .sortingOrder = kPartOrder});
    GameObject* go = GameObject::create("Water", service);
    go->transform()->setLocalPosition({c.x, c.y, 0});
    auto* gauge = go->addComponent<LinearServiceGauge>();
    SpriteRenderer* water = plain(go, "Column", Color::rgba8(56, 150, 236), {}, Data::kWaterSize, kPartOrder + 1);
    gauge->_spriteTransform = water->transform();
    // Moves the column down by its own height: its top is then where its bottom is when full, and
    // no water stands above the floor. At offset zero it fills its place.
    gauge->_minOffset = {0, -Data::kWaterSize.y, 0};
    gauge->_maxOffset = {0, 0, 0};
    // The bottom of the full column, and so the line at which the covering plate has to begin.
    const float floor = c.y - Data::kWaterSize.y / 2;
    // The plate runs from the floor to one unit below the console. With a floor at -3 and a
    // console bottom at -5, below is 3 and the plate is centred on -4.5, from -3 to -6.
    const float below = floor - (Data::kConsoleBottom - 1);
    // One order above the water, to cover it, and one below the glass, whose frame stays in front.
    // The 0.2 of extra width covers the sides too.
    plain(service, "TankFloor", kConsoleFace, {c.x, floor - below / 2, 0}, {Data::kTankSize.x + 0.2f, below}, kPartOrder + 2);
    picture(service, "Glass", Art::tank(), {c.x, c.y, 0}, kPartOrder + 3, Data::kTankSize);
    return gauge;
}

ServiceBehaviour* buildService(GameObject* parent, const ServicePoint& p, size_t index, Camera* camera, const LineTemplates& up,
                               const LineTemplates& down) {
    // The glow, the title, the control and the gauge all hang under this one object, named like
    // "Service_Gasoline", so switching it on or off takes them along.
    GameObject* go = GameObject::create(std::string("Service_") + std::string(enumName(p.type)), parent);
    auto* service = go->addComponent<ServiceBehaviour>();
    service->_type = p.type;
    service->_operandType = p.operand;
    service->_serviceText = p.text;
    // The machine's glow on the forecourt, and the console's title.
    picture(go, "Halo", Art::halo(), {Data::kMachineX[index], Data::kMachineY, 0}, kHaloOrder);
    worldText(go, "Title", p.title, {0, Data::kTitleY}, {8, 0.8f}, 60, Color::white(), camera);
    // The vertical slider gets the downward lines because its scale is turned by 90 degrees, which
    // makes down point right. The other two have no turn and use the upward ones. A new Control
    // value needs a case here, or its service has no button.
    switch (p.control) {
    case Control::Knob: service->_serviceButton = buildKnob(go, p, up); break;
    case Control::Vertical: service->_serviceButton = buildSlider<VerticalServiceButton>(go, p, true, down); break;
    case Control::Horizontal: service->_serviceButton = buildSlider<HorizontalServiceButton>(go, p, false, up); break;
    }
    // Independent of the control above, so any control can be paired with any gauge. A new Gauge
    // value needs its own case here.
    switch (p.gauge) {
    case Gauge::Needle: service->_serviceGauge = buildNeedle(go); break;
    case Gauge::Digits: service->_serviceGauge = buildDigits(go, camera); break;
    case Gauge::Pressure: service->_serviceGauge = buildPressure(go); break;
    case Gauge::Tank: service->_serviceGauge = buildTank(go); break;
    }
    return service;
}

// --- the interface -----------------------------------------------------------------------

Text* cardText(GameObject* parent, const char* name, const std::string& s, int size, Vec2 pos, Vec2 box) {
    Text* t = games::scene::label(parent, name, s, size, kInk, pos, box);
    t->setBold(true);
    return t;
}

// Builds both forms of a number in the same place: a fraction with its dash, and a decimal. It
// starts as a fraction with the decimal switched off, since the two would cover each other.
MathOperand* buildOperand(GameObject* row, const char* name) {
    RectTransform* rt = UI::object(row, name, {Data::kOperandWidth, 200});
    auto* op = rt->gameObject()->addComponent<MathOperand>();
    // The boxes are 96 high and centred 52 above and below the middle, so they run from 4 to 100
    // on each side. That fills the operand's height of 200 and leaves the centre to the dash.
    op->_nominator = cardText(rt->gameObject(), "Nominator", "1", 76, {0, 52}, {Data::kOperandWidth, 96});
    op->_denominator = cardText(rt->gameObject(), "Denominator", "2", 76, {0, -52}, {Data::kOperandWidth, 96});
    Image* dash = UI::image(rt->gameObject(), "Dash", kInk, SpriteFactory::roundedRect(6), {Data::kOperandWidth * 0.7f, 10});
    // The dash must not catch touches, which are meant for the input area behind it.
    dash->raycastTarget = false;
    op->_dash = dash->gameObject();
    op->_floatNumber = cardText(rt->gameObject(), "FloatNumber", "", 84, {0, 0}, {Data::kOperandWidth + 40, 120});
    op->_floatNumber->gameObject()->setActive(false);
    return op;
}

MathTextController* buildQuestionCard(GameObject* root, LevelBehaviour* level) {
    Image* card = UI::panel(root, "QuestionCard", Color{1, 1, 1, 0.96f}, 40, Data::kCardSize);
    // The card lies over the input area, so it lets touches through.
    card->raycastTarget = false;
    card->rectTransform()->setAnchoredPosition(Data::kCardCenter);
    auto* display = card->gameObject()->addComponent<MathTextController>();
    display->_questionText = cardText(card->gameObject(), "QuestionText", "", 46, {0, 112}, {Data::kCardSize.x - 60, 64});
    display->_questionText->setColor(Color::rgba8(96, 100, 116));

    RectTransform* row = UI::object(card->gameObject(), "Equation", {Data::kCardSize.x - 40, 200});
    row->setAnchoredPosition({0, -14});
    // The layout places its children in the order they are created, so the order of the calls
    // below is the order of the equation: operand, operator, operand, equals sign, result.
    auto* layout = row->gameObject()->addComponent<HorizontalLayoutGroup>();
    layout->spacing = 18;
    layout->childAlignment = TextAnchor::MiddleCenter;
    // Without forced expansion the parts keep their own widths and stay together in the middle, 18
    // apart, instead of spreading across the card.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    display->_op1 = buildOperand(row->gameObject(), "Op1");
    display->_operatorText = cardText(row->gameObject(), "Operator", "+", 84, {}, {80, 120});
    display->_op2 = buildOperand(row->gameObject(), "Op2");
    cardText(row->gameObject(), "Equals", "=", 84, {}, {80, 120});
    display->_result = buildOperand(row->gameObject(), "Result");
    // The numerator and the decimal of the result stand out in orange in either form; its
    // denominator keeps the ink colour.
    display->_result->_nominator->setColor(Color::rgba8(230, 120, 20));
    display->_result->_floatNumber->setColor(Color::rgba8(230, 120, 20));

    // The bar is drawn on the card but belongs to the level, which is why this function needs the
    // level as well.
    level->_requestTimerFill = lb::LevelSceneKit::timerFillBar(card->gameObject(), {0, -128}, {760, 16}, kAccent, Color{0, 0, 0, 0.12f});
    return display;
}

void build(Scene&) {
    // Comes first because later steps ask it for the submit text and the address of the intro
    // clip.
    auto* manager = GameObject::create("GameManager")->addComponent<GameManager>();
    Camera* camera = games::scene::gameCamera({.orthographicSize = Data::kOrthographicSize, .background = kSkyTop}, "ZodaCamera");
    manager->_mainCamera = camera;

    // --- data and templates --------------------------------------------------------------
    GameObject* templates = GameObject::create("Templates");
    // Switched off before anything is added, so the template cars and lines neither show nor run
    // in the scene.
    templates->setActive(false);
    // Starts from the shipped tiers; the cars are added here because they are scene objects and
    // exist only once the scene is being built.
    auto data = std::make_shared<Q87_PrefabData>(ZodaZuDodiScene::ShippedData());
    const auto drive = driveController();
    for (const CarTemplate& t : kCars) data->CarPrefabs.emplace_back(buildCarTemplate(templates, t, drive));
    // Built once in each direction and shared by all the services.
    const LineTemplates up = lineTemplates(templates, 1), down = lineTemplates(templates, -1);

    // --- the world ---------------------------------------------------------------------
    buildBackdrop(camera);
    GameObject* lane = GameObject::create("Lane");
    lane->transform()->setPosition({0, Data::kLaneY, 0});
    // Makes a named place on the lane. Its height comes from the lane object, so moving the lane
    // moves the slots, the entry and the exit together.
    auto point = [lane](const std::string& name, float x) {
        GameObject* go = GameObject::create(name, lane);
        go->transform()->setLocalPosition({x, 0, 0});
        return go->transform();
    };
    GameObject* servicesRoot = GameObject::create("Services");
    std::vector<ServiceType> types;
    std::vector<Ref<ServiceBehaviour>> services;
    for (size_t i = 0; i < std::size(kServicePoints); ++i) {
        // The index goes along because the glow has to find its machine in Data::kMachineX.
        services.emplace_back(buildService(servicesRoot, kServicePoints[i], i, camera, up, down));
        types.push_back(kServicePoints[i].type);
    }
    // Checks the question tiers against the services that were really built. A breach is logged
    // and the scene is still built.
    for (const std::string& breach : data->CheckTiers(types)) Log::error("Zoda_Zu_Dodi data: " + breach);

    // --- sounds --------------------------------------------------------------------------
    GameObject* audioObject = GameObject::create("Audio");
    auto* audio = audioObject->addComponent<AudioController>();
    audio->_themeSource = lb::LevelSceneKit::audioSource(audioObject, "Theme", "Zoda_Theme", 0.35f, true);
    audio->_introSource = lb::LevelSceneKit::audioSource(audioObject, "Intro", "Zoda_IntroMelody", 0.8f, false);
    audio->_ambientSource = lb::LevelSceneKit::audioSource(audioObject, "Ambient", "Zoda_AmbientTraffic", 0.3f, true);
    // Has no clip of its own; the clips for the effects are in the table below, by effect type.
    audio->_fxSource = lb::LevelSceneKit::audioSource(audioObject, "Fx", nullptr, 1, false);
    audio->_audioFxData = {{AudioFxType::Success, AudioClip::forKey("Zoda_Success")},
                           {AudioFxType::Fail, AudioClip::forKey("Zoda_Fail")},
                           {AudioFxType::Tick, AudioClip::forKey("Zoda_Tick")},
                           {AudioFxType::ServiceRequest, AudioClip::forKey("Zoda_RequestBell")},
                           {AudioFxType::Submit, AudioClip::forKey("Zoda_SubmitButton")}};

    // --- the interface -------------------------------------------------------------------
    auto* input = GameObject::create("Input")->addComponent<Quorvel_InputController::InputController>();
    Canvas* canvas = games::scene::gameCanvas("ZodaCanvas");
    GameObject* root = canvas->gameObject();
    // Made before the cards, buttons and panels, which as later children of the root lie in front
    // of it.
    EventTrigger* area = lb::LevelSceneKit::inputArea(root, input);
    // The controls follow the finger from its first move, as a slider of the interface does.
    area->on(EventTriggerType::InitializePotentialDrag).add(input, [](BaseEventData& e) {
        // The handler receives the general event type, so the check has to come before the cast.
        // Without the threshold even a small first movement counts as a drag.
        if (e.isPointerData()) static_cast<PointerEventData&>(e).useDragThreshold = false;
    });

    GameObject* levelObject = GameObject::create("Level");
    // Made before the interface, because the timer, the question card and the submit button are
    // stored in it or call it.
    auto* level = levelObject->addComponent<LevelBehaviour>();

    Image* timePill = UI::panel(root, "TimePanel", Color{0.08f, 0.1f, 0.16f, 0.6f}, 30, Data::kTimeSize);
    timePill->raycastTarget = false;
    timePill->rectTransform()->setAnchoredPosition(Data::kTimePosition);
    level->_timerText = lb::LevelSceneKit::timerLabel(timePill->gameObject(), {0, 0}, 48);
    level->_mathTextController = buildQuestionCard(root, level);

    Button* submit = UI::button(root, "SubmitButton", manager->LocalizedText(GameManager::kSubmitTextKey, GameManager::kSubmitText),
                                Data::kSubmitSize, kAccent, Color::white(), 64);
    submit->rectTransform()->setAnchoredPosition(Data::kSubmitPosition);
    // The click captures this reference instead of a raw pointer and reaches the level through
    // with().
    Ref<LevelBehaviour> levelRef(level);
    submit->onClick.add(level, [levelRef] { levelRef.with([](LevelBehaviour& l) { l.Evaluate(); }); });

    // Made before the two panels, so it lies behind them and in front of the game. It starts
    // inactive and fully transparent, ready to be faded in at the end of the round.
    Image* blur = UI::image(root, "BlurImage", Color{1, 1, 1, 0}, Art::frostedPane());
    blur->rectTransform()->stretchToParent();
    blur->raycastTarget = false;
    blur->gameObject()->setActive(false);
    lb::EndPanelParts end = lb::LevelSceneKit::endPanel(root, "Time's up!", "Every car you served counts", kAccent);
    lb::IntroPanelParts intro = lb::LevelSceneKit::introPanel(
        root, manager->options.introClipAddress(), "Zoda Zu Dodi", kAccent,
        "The car at the pump asks for a service with a fraction. Turn the knob or slide the handle to the answer, "
        "then press SUBMIT before the car runs out of patience.");
    auto* ui = root->addComponent<UIController>();
    // The interface needs just the panel and the blur image; the intro's parts go to connect
    // below.
    ui->_endGamePanel = end.panel;
    ui->_blurImage = blur;

    // --- the round and the manager ----------------------------------------------------------
    level->_levelTimer = Data::kRoundSeconds;
    level->_carMoveDuration = Data::kCarMoveDuration;
    level->_submitButton = submit->gameObject();
    // The same order as kServicePoints.
    level->_services = services;
    // The slots keep the order of Data::kSlotX. They are transforms, so the level reads their
    // positions and knows no coordinates.
    for (float x : Data::kSlotX) level->_carSlots.emplace_back(point("Slot", x));
    level->_carEntry = point("Entry", Data::kEntryX);
    level->_carExit = point("Exit", Data::kExitX);

    manager->_prefabData = data;
    // Comes last, because by now the fields of the manager, the level, the interface and the
    // sounds that are set here have been filled.
    lb::LevelSceneKit::connect(manager, level, ui, audio, intro);
}

} // namespace

// Gives the tiers and number pools without any cars, so it touches no scene object and can be
// called outside a running scene.
Q87_PrefabData ZodaZuDodiScene::ShippedData() {
    Q87_PrefabData data;
    data.QuestionTiers.assign(Data::kQuestionTiers.begin(), Data::kQuestionTiers.end());
    data.NumberTiers = Data::NumberPools();
    return data;
}

// Only stores the function under the game's id; nothing is created until the scene is asked for.
void ZodaZuDodiScene::registerScene() { SceneManager::registerAddress(GameManager::kGameId, build); }

} // namespace Quorvel_ZodaZuDodi

// Stands outside the game's namespace because it belongs to games::scenes, through which the other
// parts of the program can register this scene without knowing its classes.
void games::scenes::Zoda_Zu_Dodi() { Quorvel_ZodaZuDodi::ZodaZuDodiScene::registerScene(); }
