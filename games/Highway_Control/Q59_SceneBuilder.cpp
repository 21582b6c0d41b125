/*
 * Registers a build callback under the game's id and, when that runs, assembles the scene in code:
 * camera, controllers, landscape, light, counters and ticket buttons. Roads and vehicles are not
 * made at that point; build hands factories for them to the lane and traffic controllers. A road
 * makes its own lanes, and a vehicle carries one model per type. Placement and sizes come largely
 * from one shared SceneData, so a change there moves gate, check areas and signs together. Road
 * templates, lanes and buttons are matched by position, so their order must be kept.
 */
#include "games/Highway_Control/Q59_SceneBuilder.h"

#include <SDL_keycode.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "games/GameScenes.h"
#include "engine/core/Layers.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/UI.h"
#include "engine/ui/UISystem.h"
#include "games/Highway_Control/Q59_AnswerButton.h"
#include "games/Highway_Control/Q59_Art.h"
#include "games/Highway_Control/Q59_CheckArea.h"
#include "games/Highway_Control/Q59_GameManager.h"
#include "games/Highway_Control/Q59_Lane.h"
#include "games/Highway_Control/Q59_LaneController.h"
#include "games/Highway_Control/Q59_LevelController.h"
#include "games/Highway_Control/Q59_Map.h"
#include "games/Highway_Control/Q59_TrafficController.h"
#include "games/Highway_Control/Q59_Vehicle.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
namespace kit = games::scene;
using VEHICLE_TYPE = Q59_Enums::VEHICLE_TYPE;

namespace {

// Drawing order of the flat layers under everything that stands on the road.
constexpr int kGrassOrder = -30, kRoadOrder = -20, kMarkingOrder = -10;

const Color kAsphalt = Color::rgba8(98, 102, 112);
const Color kGrass = Color::rgba8(132, 200, 104);
const Color kMarking = Color::rgba8(240, 240, 232);
const Color kSteel = Color::rgba8(150, 156, 166);
const Color kTyre = Color::rgba8(30, 30, 34);
const Color kGlass = Color::rgba8(50, 70, 96);
// Details on a vehicle's faces draw over them (see MeshRenderer::depthBias).
constexpr float kDetailBias = -0.3f;

// Positions are centres, not corners. A part standing on the road therefore sits at half its
// height: the gate post is 4.4 tall and is placed at y 2.2.
MeshRenderer* box(GameObject* parent, const std::string& name, Vec3 center, Vec3 size, Color c = Color::white(), int order = 0) {
    return kit::worldMesh(parent, name, Mesh::box(size), center, c, order);
}

MeshRenderer* detail(GameObject* parent, const std::string& name, Vec3 center, Vec3 size, Color c) {
    MeshRenderer* r = box(parent, name, center, size, c);
    r->depthBias = kDetailBias;
    return r;
}

void headlights(GameObject* model, float width, float y, float front) {
    for (float side : {-1.0f, 1.0f})
        detail(model, "Headlight", {side * width * 0.32f, y, front - 0.03f}, {width * 0.18f, 0.16f, 0.06f}, Color::rgba8(255, 244, 200));
}

void wheelsOf(GameObject* model, float width, float radius, std::vector<float> zs) {
    // One unit cylinder is shared by the wheels and scaled for each of them. Its radius of 0.5
    // times a scale of radius * 2 gives the wanted radius, and the 0.3 along its axis becomes the
    // tyre's thickness.
    static const MeshPtr mesh = Mesh::cylinder(0.5f, 1, 10);
    for (float z : zs)
        for (float side : {-1.0f, 1.0f}) {
            Transform* w = kit::worldMesh(model, "Wheel", mesh, {side * width * 0.5f, radius, z}, kTyre)->transform();
            // The quarter turn lays the cylinder's axis across the vehicle. The centre lies one
            // radius above the ground, so the tyre just touches y 0.
            w->setLocalEulerAngles({0, 0, 90});
            w->setLocalScale({radius * 2, 0.3f, radius * 2});
        }
}

// One model: parts from the vehicle's rear (its origin) towards -z, the body painted per
// trip, and the collider on a child, short of the rear so that it has left the check area
// when the vehicle passes the gate.
GameObject* vehicleModel(GameObject* root, VEHICLE_TYPE type, Ref<MeshRenderer>& body) {
    // The size is width, height and length. The parts below are mostly fractions of it, so a new
    // size reshapes the model, while the fixed heights of the car and motorcycle stay as they are.
    const Vec3 s = Q59_SceneBuilder::sceneData().vehicleSizes[static_cast<size_t>(type)];
    const float w = s.x, h = s.y, l = s.z;
    GameObject* m = GameObject::create(std::string(enumName(type)), root);
    switch (type) {
    case VEHICLE_TYPE::CAR:
        // The car's body reaches from y 0.25 to 0.85, and the cabin, 0.44 high around 1.07, starts
        // exactly at 0.85. Changing one of these heights means moving the other.
        body = box(m, "Body", {0, 0.55f, -l * 0.5f}, {w, 0.6f, l});
        detail(m, "Cabin", {0, 1.07f, -l * 0.47f}, {w * 0.84f, 0.44f, l * 0.5f}, kGlass);
        headlights(m, w, 0.62f, -l);
        wheelsOf(m, w, 0.34f, {-l * 0.2f, -l * 0.8f});
        break;
    case VEHICLE_TYPE::MOTORCYCLE:
        // The body covers the middle 80 percent of the length, from -0.1 l to -0.9 l, which is why
        // the headlight is placed from -0.9 l and not from -l.
        body = box(m, "Body", {0, 0.55f, -l * 0.5f}, {w * 0.6f, 0.5f, l * 0.8f});
        detail(m, "Rider", {0, 0.95f, -l * 0.45f}, {w * 0.7f, 0.5f, 0.5f}, Color::rgba8(60, 60, 70));
        detail(m, "Helmet", {0, 1.22f, -l * 0.45f}, {0.36f, 0.3f, 0.36f}, Color::rgba8(240, 240, 240));
        detail(m, "Headlight", {0, 0.7f, -l * 0.9f - 0.03f}, {0.22f, 0.16f, 0.06f}, Color::rgba8(255, 244, 200));
        // A track of 0.2 puts each pair of wheels 0.1 from the centre line. Being 0.3 thick, the
        // two overlap and read as one wheel.
        wheelsOf(m, 0.2f, 0.3f, {-l * 0.15f, -l * 0.85f});
        break;
    case VEHICLE_TYPE::TRUCK:
        // The cargo box ends at -0.71 l and the cab begins at -0.73 l, leaving a narrow gap
        // between them. The cargo box is the part returned for painting; the cab keeps its grey.
        body = box(m, "Cargo", {0, h * 0.55f, -l * 0.36f}, {w, h * 0.8f, l * 0.7f});
        box(m, "Cab", {0, h * 0.4f, -l * 0.86f}, {w * 0.96f, h * 0.62f, l * 0.26f}, Color::rgba8(210, 210, 214));
        detail(m, "Windscreen", {0, h * 0.55f, -l * 0.995f - 0.03f}, {w * 0.8f, h * 0.2f, 0.05f}, kGlass);
        headlights(m, w, h * 0.22f, -l);
        wheelsOf(m, w, 0.5f, {-l * 0.1f, -l * 0.3f, -l * 0.85f});
        break;
    case VEHICLE_TYPE::BUS:
        body = box(m, "Body", {0, h * 0.53f, -l * 0.5f}, {w, h * 0.86f, l});
        // At 1.02 times the body's width, this single box stands out a little on both sides and so
        // forms both rows of windows.
        detail(m, "Windows", {0, h * 0.68f, -l * 0.5f}, {w * 1.02f, h * 0.26f, l * 0.92f}, kGlass);
        detail(m, "Windscreen", {0, h * 0.62f, -l - 0.03f}, {w * 0.86f, h * 0.36f, 0.05f}, kGlass);
        detail(m, "Roof", {0, h * 0.97f, -l * 0.5f}, {w * 0.8f, 0.06f, l * 0.85f}, Color::rgba8(235, 235, 235));
        headlights(m, w, h * 0.22f, -l);
        wheelsOf(m, w, 0.5f, {-l * 0.15f, -l * 0.8f});
        break;
    }
    GameObject* c = GameObject::create("Collider", m);
    // Centre and size together leave the front at -l and pull the rear in to -0.4. For a length of
    // 4 the centre is -2.2 and the size 3.6, which covers -0.4 to -4. Both expressions must change
    // together.
    c->transform()->setLocalPosition({0, h * 0.5f, -(l + 0.4f) * 0.5f});
    c->addComponent<BoxCollider>()->setSize({w, h, l - 0.4f});
    return m;
}

Q59_Vehicle* makeVehicle(GameObject* parent) {
    GameObject* root = GameObject::create("Vehicle", parent);
    // A kinematic body is placed by code and is not pushed about by forces or gravity.
    root->addComponent<Rigidbody>()->setIsKinematic(true);
    auto* v = root->addComponent<Q59_Vehicle>();
    for (int t = 0; t < Q59_Enums::kVehicleTypeCount; ++t) {
        const auto type = static_cast<VEHICLE_TYPE>(t);
        // The type's number is the index for both arrays, so a model and its paintable part share
        // a slot. The renderer slot is passed by reference and filled inside vehicleModel.
        v->vehicleModels[static_cast<size_t>(t)] = vehicleModel(root, type, v->vehicleMeshRenderers[static_cast<size_t>(t)]);
    }
    return v;
}

Transform* point(GameObject* parent, const std::string& name, Vec3 at) {
    GameObject* go = GameObject::create(name, parent);
    go->transform()->setLocalPosition(at);
    return go->transform();
}

// One lane at x: its points, check area, billboard with a picture per type, gate flash and
// ticket camera.
Q59_Lane* makeLane(GameObject* road, int index, float x) {
    const auto& d = Q59_SceneBuilder::sceneData();
    // The lane object is not moved from the road's origin. Its direct children carry x themselves,
    // and their z values are road coordinates.
    GameObject* go = GameObject::create("Lane" + std::to_string(index), road);
    auto* lane = go->addComponent<Q59_Lane>();
    lane->laneStart = point(go, "LaneStart", {x, 0, d.laneStartZ});
    lane->laneGatePassPoint = point(go, "LaneGatePassPoint", {x, 0, d.gateZ});
    lane->laneEnd = point(go, "LaneEnd", {x, 0, d.laneEndZ});

    // The check area: a trigger volume, its band painted on the road.
    GameObject* area = GameObject::create("CheckArea", go);
    // The volume is centred between its two z limits and raised by half its height to stand on the
    // road. Limits of 10 and 18, for example, would give a centre of 14 and a length of 8. The end
    // must exceed the start, or the size turns negative.
    area->transform()->setLocalPosition({x, d.checkAreaHeight * 0.5f, 0.5f * (d.checkAreaStartZ + d.checkAreaEndZ)});
    auto* trigger = area->addComponent<BoxCollider>();
    trigger->setSize({d.checkAreaWidth, d.checkAreaHeight, d.checkAreaEndZ - d.checkAreaStartZ});
    trigger->setIsTrigger(true);
    area->addComponent<Q59_CheckArea>()->lane = lane;
    MeshRenderer* band = box(go, "CheckAreaBand", {x, 0.02f, 0.5f * (d.checkAreaStartZ + d.checkAreaEndZ)},
                             {d.laneSpacing - 0.6f, 0.02f, d.checkAreaEndZ - d.checkAreaStartZ}, Color(1.0f, 0.82f, 0.1f, 0.3f),
                             kMarkingOrder);
    // Without shading the translucent band keeps its plain colour whatever the light's direction.
    band->shaded = false;
    // The band is 0.6 narrower than the lane, so its borders lie 0.3 inside the lane on each side.
    // The edge strips are centred on those borders and drawn one order later, over the band.
    for (float side : {-1.0f, 1.0f})
        box(go, "CheckAreaEdge", {x + side * (d.laneSpacing * 0.5f - 0.3f), 0.03f, 0.5f * (d.checkAreaStartZ + d.checkAreaEndZ)},
            {0.12f, 0.02f, d.checkAreaEndZ - d.checkAreaStartZ}, Color::rgba8(255, 200, 30), kMarkingOrder + 1);
    // Vehicle models face -z, so a vehicle driving forwards meets the larger z first. The line
    // that opens the area therefore lies at checkAreaEndZ.
    box(go, "CheckAreaStart", {x, 0.03f, d.checkAreaEndZ}, {d.laneSpacing - 0.6f, 0.02f, 0.14f}, Color::rgba8(255, 200, 30),
        kMarkingOrder + 1);

    // The billboard over the lane, facing the camera, with one picture per type.
    GameObject* sign = GameObject::create("Billboard", go);
    // The board is 0.7 of signSize high, so raising its centre by 0.35 puts the lower edge at
    // signBottom. The pictures are children of the sign and need no x of their own.
    sign->transform()->setLocalPosition({x, d.signBottom + d.signSize * 0.35f, d.signZ});
    kit::worldSprite(sign, "Board", Q59_Art::signBoard(), {.size = {d.signSize, d.signSize * 0.7f}});
    for (int t = 0; t < Q59_Enums::kVehicleTypeCount; ++t) {
        SpriteRenderer* icon = kit::worldSprite(sign, std::string(enumName(static_cast<VEHICLE_TYPE>(t))),
                                                Q59_Art::vehicleIcon(static_cast<VEHICLE_TYPE>(t)),
                                                {.position = {0, 0, -0.05f}, .size = {d.signSize * 0.8f, d.signSize * 0.53f}, .sortingOrder = 1});
        // The pictures start hidden, and Q59_Lane::SetType shows the one for the admitted type.
        // Their slots must follow the enum's numbers, because SetType uses the type as the index.
        icon->gameObject()->setActive(false);
        lane->billboardContainers[static_cast<size_t>(t)] = icon->gameObject();
    }

    // The gate's flash over the lane.
    SpriteRenderer* flash = kit::worldSprite(go, "FlashExplosion", Q59_Art::flash(),
                                             {.position = {x, 5, d.gateZ}, .size = {3, 3}, .color = Color(1, 1, 0.85f, 0), .sortingOrder = 5});
    flash->gameObject()->setLayer(Layers::TransparentFX);  // the photo does not show it
    // The sprite was created with alpha 0, so it stays invisible until Explode raises the alpha to
    // 1 and fades it out again.
    lane->flashExplosion = flash->gameObject();

    // The ticket camera, off until a photo is taken.
    GameObject* camObject = GameObject::create("TicketCamera", go);
    camObject->transform()->setLocalPosition(Vec3{x, 0, d.gateZ} + d.ticketCameraOffset);
    camObject->transform()->setLocalEulerAngles({d.ticketCameraPitch, 0, 0});
    auto* cam = camObject->addComponent<Camera>();
    cam->orthographic = false;
    cam->fieldOfView = 40;
    cam->depth = -5;
    // The mask holds one bit per layer, and clearing this one leaves out the layer given to the
    // flash above. The two must name the same layer, or the flash would cover the vehicle in the
    // picture.
    cam->cullingMask = ~(1u << Layers::TransparentFX);
    cam->backgroundColor = d.sky;
    // Each lane gets its own texture, so a photo taken in one lane does not replace the picture of
    // another.
    cam->targetTexture = std::make_shared<Texture>(d.photoWidth, d.photoHeight, 0xFF202020u);
    cam->setEnabled(false);
    lane->ticketCamera = cam;
    return lane;
}

// The road of n lanes: grass, asphalt, markings, the gate's side posts and the sign gantry.
Q59_Map* makeRoad(GameObject* parent, int lanes) {
    const auto& d = Q59_SceneBuilder::sceneData();
    GameObject* go = GameObject::create("Road" + std::to_string(lanes), parent);
    auto* map = go->addComponent<Q59_Map>();
    // The road is centred on x 0, so half of this width locates the edge lines, posts and lane
    // borders on both sides.
    const float width = static_cast<float>(lanes) * d.laneSpacing;
    const float length = d.roadToZ - d.roadFromZ, midZ = 0.5f * (d.roadFromZ + d.roadToZ);
    // The grass has its top at -0.1 and the asphalt at 0, the level on which the wheels stand.
    // Lines lie slightly higher, and the order constants fix the drawing sequence of these nearly
    // level surfaces.
    box(go, "Grass", {0, -0.2f, midZ}, {200, 0.2f, length + 60}, kGrass, kGrassOrder);
    box(go, "Asphalt", {0, -0.05f, midZ}, {width + 1.6f, 0.1f, length}, kAsphalt, kRoadOrder);
    for (float side : {-1.0f, 1.0f})
        box(go, "EdgeLine", {side * (width * 0.5f + 0.25f), 0.01f, midZ}, {0.2f, 0.02f, length}, kMarking, kMarkingOrder);
    // Starting at 1 marks just the borders between lanes, so a one-lane road gets no dashes. Three
    // lanes with a spacing of 4 would give borders at -2 and 2. Dashes 3 long at steps of 6 leave
    // gaps of 3.
    for (int i = 1; i < lanes; ++i) {
        const float x = -width * 0.5f + static_cast<float>(i) * d.laneSpacing;
        for (float z = d.roadFromZ; z < d.roadToZ; z += 6) box(go, "Dash", {x, 0.01f, z}, {0.16f, 0.02f, 3}, kMarking, kMarkingOrder);
    }
    box(go, "GateLine", {0, 0.02f, d.gateZ}, {width, 0.02f, 0.5f}, Color::rgba8(250, 250, 250), kMarkingOrder);
    // The camera gate: a post with a camera head at each side.
    for (float side : {-1.0f, 1.0f}) {
        const float px = side * (width * 0.5f + 1.4f);
        box(go, "GatePost", {px, 2.2f, d.gateZ}, {0.25f, 4.4f, 0.25f}, kSteel);
        // Subtracting side * 0.3 shifts the head towards the road on either side. The lens offset
        // of 0.38 is half the head's depth, 0.35, plus half the lens's, 0.03, so the lens sits on
        // the face towards -z.
        box(go, "GateCamera", {px - side * 0.3f, 4.5f, d.gateZ}, {0.9f, 0.55f, 0.7f}, Color::rgba8(236, 236, 240));
        box(go, "GateLens", {px - side * 0.3f, 4.5f, d.gateZ - 0.38f}, {0.32f, 0.32f, 0.06f}, kTyre);
    }
    // The sign gantry.
    const float top = d.signBottom + d.signSize * 0.7f + 0.4f;
    for (float side : {-1.0f, 1.0f}) box(go, "SignPost", {side * (width * 0.5f + 1.2f), top * 0.5f, d.signZ + 0.3f}, {0.5f, top, 0.5f}, kSteel);
    box(go, "SignBeam", {0, top - 0.2f, d.signZ + 0.3f}, {width + 3, 0.4f, 0.4f}, kSteel);

    for (int i = 0; i < lanes; ++i) {
        // Lanes are spread evenly about x 0: two lanes lie at -0.5 and 0.5 spacings, three at -1,
        // 0 and 1. Lane 0 has the smallest x, as does button 0, which ControlButtons pairs with
        // it.
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(lanes - 1)) * d.laneSpacing;
        map->lanes.emplace_back(makeLane(go, i, x));
    }
    return map;
}

} // namespace

Q59_SceneBuilder::SceneData& Q59_SceneBuilder::sceneData() {
    // The single instance is created on first use and returned by reference, so a changed value
    // reaches roads and vehicles built afterwards but not those already standing.
    static SceneData d;
    return d;
}

void games::scenes::Highway_Control() { Q59_SceneBuilder::registerScene(); }

void Q59_SceneBuilder::registerScene() { SceneManager::registerAddress(Q59_GameManager::kGameId, build); }

void Q59_SceneBuilder::build(Scene&) {
    const SceneData& d = sceneData();
    Camera* cam = kit::gameCamera({.orthographic = false,
                                   .fieldOfView = d.fieldOfView,
                                   .position = d.cameraPosition,
                                   .eulerAngles = d.cameraEuler,
                                   .background = d.sky});

    auto* game = GameObject::create("Q59_GameManager")->addComponent<Q59_GameManager>();
    GameObject::create("Q59_Enums")->addComponent<Q59_Enums>();
    auto* level = GameObject::create("Q59_LevelController")->addComponent<Q59_LevelController>();
    auto* lanes = GameObject::create("Q59_LaneController")->addComponent<Q59_LaneController>();
    auto* traffic = GameObject::create("Q59_TrafficController")->addComponent<Q59_TrafficController>();
    // The controllers find each other through these links alone. The rules skip a step when its
    // link is empty, so a forgotten one gives no error, just a missing effect.
    game->levelController = level;
    level->gameManager = game;
    level->laneController = lanes;
    level->trafficController = traffic;
    traffic->gameManager = game;

    lanes->mapContainer = GameObject::create("MapContainer");
    // The number is captured by value because the lambda runs long after the loop has ended. Entry
    // 0 builds one lane, as CreateLanes expects when it looks up the lane count less one.
    for (int n = 1; n <= 3; ++n) lanes->mapInstances.push_back([n](GameObject* parent) { return makeRoad(parent, n); });

    traffic->vehicleContainer = GameObject::create("VehicleContainer");
    traffic->vehicleInstance = [](GameObject* parent) { return makeVehicle(parent); };

    // The far landscape behind the road's end.
    GameObject* far = GameObject::create("Landscape");
    // Hills are drawn just before the grass and clouds one order earlier still, so nearer scenery
    // covers them.
    kit::worldSprite(far, "Hills", Q59_Art::hills(), {.position = {0, 9, 150}, .size = {420, 34}, .sortingOrder = kGrassOrder - 1});
    const Vec3 clouds[] = {{-60, 58, 260}, {40, 74, 300}, {110, 50, 240}, {-130, 84, 320}};
    for (const Vec3& c : clouds)
        kit::worldSprite(far, "Cloud", Q59_Art::cloud(), {.position = c, .size = {60, 26}, .sortingOrder = kGrassOrder - 2});

    GameObject* sun = GameObject::create("Light");
    sun->transform()->setLocalEulerAngles(d.lightEuler);
    sun->addComponent<Light>();
    game->light = sun;

    // The interface: the counters under the top bar, the ticket buttons at the bottom.
    Canvas* ui = kit::gameCanvas();
    GameObject* root = ui->gameObject();
    struct Counter {
        const char* name;
        bool correct;
        float x;
    };
    for (const Counter& c : {Counter{"CorrectPass", true, -200}, Counter{"WrongPass", false, 200}}) {
        Image* panel = UI::panel(root, std::string(c.name) + "Panel", Color(0.08f, 0.1f, 0.16f, 0.78f), 40, {300, 110});
        panel->rectTransform()->setAnchoredPosition({c.x, d.counterY});
        // The counters are display only and are kept from taking pointer input.
        panel->raycastTarget = false;
        Image* mark = UI::image(panel->gameObject(), "Mark", Color::white(), kit::markSprite(c.correct), {76, 76});
        mark->rectTransform()->setAnchoredPosition({-80, 0});
        mark->raycastTarget = false;
        Text* t = kit::label(panel->gameObject(), std::string(c.name) + "Text", "0", 64, Color::white(), {40, 0}, {160, 100});
        t->setBold(true);
        (c.correct ? level->correctPassText : level->wrongPassText) = t;
    }

    // Each row gives one button a digit and an arrow key, in the same left-to-right order as the
    // buttons: left, down and right stand for the first, second and third.
    const SDL_Keycode keys[3][2] = {{SDLK_1, SDLK_LEFT}, {SDLK_2, SDLK_DOWN}, {SDLK_3, SDLK_RIGHT}};
    for (int i = 0; i < 3; ++i) {
        const float x = (static_cast<float>(i) - 1) * 340;
        Button* b = UI::button(root, "TicketButton" + std::to_string(i), "TICKET", d.buttonSize, Color::rgba8(226, 72, 60),
                               Color::white(), 44);
        b->rectTransform()->setAnchoredPosition({x, d.buttonY});
        KeyBinding::bind(b->gameObject(), {keys[i][0], keys[i][1]});
        auto* answer = b->gameObject()->addComponent<Q59_AnswerButton>();
        answer->levelController = level;
        answer->answerButton = b;
        answer->viewCamera = cam;
        // The callback keeps a Ref and tests it on each click, so it does nothing once the answer
        // component is gone.
        b->onClick.add(answer, [a = Ref<Q59_AnswerButton>(answer)] {
            if (Q59_AnswerButton* ab = a.get()) ab->OnAnswerSelected();
        });

        // The ticket above the button: the photo with its mark.
        Image* ticket = UI::panel(b->gameObject(), "TicketContainer", Color::rgba8(252, 250, 240), 18, {290, 230});
        ticket->rectTransform()->setAnchoredPosition({0, 215});
        ticket->raycastTarget = false;
        Image* photo = UI::image(ticket->gameObject(), "TicketPhoto", Color::white(), nullptr, {260, 162});
        photo->rectTransform()->setAnchoredPosition({0, 20});
        photo->raycastTarget = false;
        Text* caption = kit::label(ticket->gameObject(), "Caption", "SPEED CAMERA", 22, Color::rgba8(60, 60, 70), {-40, -90}, {230, 40});
        caption->setWrap(false);
        caption->setBold(true);
        Image* mark = UI::image(ticket->gameObject(), "TicketIndicator", Color::white(), kit::markSprite(true), {84, 84});
        mark->rectTransform()->setAnchoredPosition({110, -80});
        mark->raycastTarget = false;
        ticket->gameObject()->setActive(false);
        answer->ticketContainer = ticket->gameObject();
        answer->ticketIndicator = mark;
        answer->ticketPhoto = photo;
        // The order is part of the contract: the mark for a correct ticket comes first, the one
        // for a wrong ticket second.
        answer->indicatorSprites = {kit::markSprite(true), kit::markSprite(false)};

        // Buttons start hidden because the lane count is not known yet. ControlButtons later
        // assigns lanes to no more buttons than the road has lanes.
        b->gameObject()->setActive(false);
        level->answerButtons.emplace_back(answer);
    }
}
