/*
 * Assembles the whole game scene in code and registers it under the game's id. The build function
 * first makes the inactive templates and the request assets, then the rider with its reach and the
 * scenery that travels with it, the street, the camera, the sounds and the interface. Along the
 * way it hands the player, level and UI components references to the objects they drive. The
 * manager is created first, because the intro panel reads its options, and connected last, when
 * the other parts exist.
 */
#include "games/Riroz_Avava/RirozAvavaScene.h"
#include "games/GameScenes.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "games/Riroz_Avava/AudioController.h"
#include "games/Riroz_Avava/FeedbackUI.h"
#include "games/Riroz_Avava/GameManager.h"
#include "games/Riroz_Avava/HouseBehaviour.h"
#include "games/Riroz_Avava/LevelBehaviour.h"
#include "games/Riroz_Avava/PlayerBehaviour.h"
#include "games/Riroz_Avava/RequestUI.h"
#include "games/Riroz_Avava/RirozAvavaArt.h"
#include "games/Riroz_Avava/Road.h"
#include "games/Riroz_Avava/RoadController.h"
#include "games/Riroz_Avava/SwipeKeys.h"
#include "games/Riroz_Avava/UIController.h"
#include "games/common/levelbehaviour/LevelSceneKit.h"
#include "games/common/scene/SceneKit.h"

namespace Quorvel_RirozAvava {

using namespace engine;
namespace lb = games::levelbehaviour;
using Art = RirozAvavaArt;

namespace {

// --- the street's measures (world units; the rider rides along +z at x = 0) ---------------
constexpr float kRoadHalfWidth = 1.5f;
// Distances from the centre line, going outward: road to 1.5, kerb to 1.65, pavement to 2.2, house
// fronts at 2.6, lawn to 9. The widths and centres below are differences of neighbouring values,
// so this order has to hold.
constexpr float kKerbWidth = 0.15f;
constexpr float kPavementOuter = 2.2f;
constexpr float kHouseFront = 2.6f;
constexpr float kLawnOuter = 9;
// The rows of a segment are 5.35 apart. A house stays in reach while the rider covers the reach's
// depth plus the collider's, 3 + 2 = 5 units, which leaves 0.35 units between one row leaving and
// the next entering. A deeper reach or collider would use up that gap and put houses of two rows
// in reach together.
constexpr float kHousePointZ[] = {2.675f, 8.025f};
constexpr float kHouseColliderDepth = 2;
// The rider's reach: 8 wide and 3 deep, 3 ahead of the rider.
constexpr engine::Vec3 kReachSize{8, 2, 3};
// In z the reach covers 1.5 to 4.5 ahead of the rider, so a row is met before the rider is level
// with it and left while it is still ahead. In x it goes to 4 on both sides, past the near edge of
// the house colliders at 2.2.
constexpr engine::Vec3 kReachCenter{0, 1, 3};

const Color kAsphalt = Color::rgba8(74, 76, 86);
const Color kMarking = Color::rgba8(240, 238, 226);
const Color kKerb = Color::rgba8(196, 198, 204);
const Color kPavement = Color::rgba8(222, 210, 186);
const Color kLawn = Color::rgba8(118, 186, 92);
const Color kGround = Color::rgba8(104, 168, 82);
const Color kSky = Color::rgba8(128, 194, 240);
const Color kAccent = Color::rgba8(255, 150, 60);
const Color kInk = Color::rgba8(34, 38, 52);

// The palette: three colours from level 1, the others joining later.
const HouseColorData kPalette[] = {
    {1, HouseColor::Red, Color::rgba8(222, 66, 60)},     {1, HouseColor::Blue, Color::rgba8(56, 112, 226)},
    {1, HouseColor::Yellow, Color::rgba8(246, 206, 48)}, {4, HouseColor::Green, Color::rgba8(54, 170, 84)},
    {7, HouseColor::Purple, Color::rgba8(146, 82, 204)}, {10, HouseColor::Pink, Color::rgba8(248, 134, 196)},
};

MeshPtr box(Vec3 size) { return Mesh::box(size); }

// One road segment from its origin along +z: asphalt with centre dashes, kerbs, pavements,
// lawns, a tree between the rows on each side, and the two house points.
Road* buildRoadTemplate(GameObject* parent) {
    GameObject* go = GameObject::create("RoadSegment", parent);
    auto* road = go->addComponent<Road>();
    const float len = Road::Length, mid = len / 2;
    // Ground-level pieces are split along z so that depth sorting stays local.
    constexpr int kPieces = 4;
    // Four pieces of asphalt, each with a kerb, a pavement and a lawn on both sides, make 28
    // ground parts a segment. A piece's centre is half a piece past its start, so neighbours meet
    // edge to edge.
    const float piece = len / kPieces;
    for (int i = 0; i < kPieces; ++i) {
        const float z = piece * (i + 0.5f);
        // The asphalt's top lies at y = 0, the level on which the wheels and the houses stand. The
        // dashes rise 0.02 above it, the pavement 0.05 and the kerb 0.1, so their top faces do not
        // coincide with the road's.
        Art::part(go, "Asphalt", box({kRoadHalfWidth * 2, 0.1f, piece}), {0, -0.05f, z}, kAsphalt, Art::kRoadOrder);
        for (float s : {-1.0f, 1.0f}) {
            // The pavement fills what the kerb leaves: 2.2 - 1.5 - 0.15 = 0.55 wide, centred 1.925
            // from the middle of the road.
            const float pave = kPavementOuter - kRoadHalfWidth - kKerbWidth;
            Art::part(go, "Kerb", box({kKerbWidth, 0.16f, piece}), {s * (kRoadHalfWidth + kKerbWidth / 2), 0.02f, z}, kKerb,
                      Art::kMarkingOrder);
            Art::part(go, "Pavement", box({pave, 0.1f, piece}), {s * (kPavementOuter - pave / 2), 0.0f, z}, kPavement,
                      Art::kPavementOrder);
            Art::part(go, "Lawn", box({kLawnOuter - kPavementOuter, 0.06f, piece}), {s * (kPavementOuter + kLawnOuter) / 2, -0.03f, z},
                      kLawn, Art::kLawnOrder);
        }
    }
    for (float z : kHousePointZ)
        Art::part(go, "Dash", box({0.12f, 0.02f, 1.6f}), {0, 0.01f, z}, kMarking, Art::kMarkingOrder);
    // Trees between the rows, behind the pavement.
    for (float s : {-1.0f, 1.0f}) {
        // Trees stand at the start and the middle but not at the far end, where the first tree of
        // a following segment would stand in the same place.
        for (float z : {0.0f, mid}) {
            Art::part(go, "Trunk", Mesh::cylinder(0.09f, 0.9f, 8), {s * 2.55f, 0.45f, z}, Color::rgba8(120, 84, 56));
            Art::part(go, "Crown", Mesh::sphere(0.42f, 10, 6), {s * 2.55f, 1.15f, z}, Color::rgba8(58, 140, 70));
        }
    }
    for (float z : kHousePointZ) {
        GameObject* point = GameObject::create("HousePoint", go);
        // The point lies on the centre line, as a house template carries its own offset to the
        // left or right. One point thus serves both houses of a row.
        point->transform()->setLocalPosition({0, 0, z});
        road->_housePoints.emplace_back(point->transform());
    }
    return road;
}

// The values index the name list in buildHouseTemplate, so the two must keep the same order.
enum class HouseShape { Cottage, Townhouse, Bungalow };

// A house for one side (s = -1 left, +1 right) standing at its row's point: the body (white,
// tinted by the palette), a roof, the door and windows facing the street, a path to the door,
// and the point where a thrown paper lands.
HouseBehaviour* buildHouseTemplate(GameObject* parent, HouseShape shape, float s) {
    const char* names[] = {"Cottage", "Townhouse", "Bungalow"};
    GameObject* go = GameObject::create(std::string(s < 0 ? "HouseLeft_" : "HouseRight_") + names[static_cast<int>(shape)], parent);
    auto* house = go->addComponent<HouseBehaviour>();
    house->_houseAlignment = s < 0 ? HouseAlignment::Left : HouseAlignment::Right;

    float width = 2.4f, height = 2.0f, depth = 3.0f;
    if (shape == HouseShape::Townhouse) width = 2.2f, height = 3.2f, depth = 2.5f;
    if (shape == HouseShape::Bungalow) width = 2.8f, height = 1.5f, depth = 3.3f;
    // The sign s mirrors the house: a Cottage, 2.4 wide, has its centre at 3.8 or -3.8. The
    // object's origin stays on the road's centre line.
    const float cx = s * (kHouseFront + width / 2);
    // Door and windows are 0.06 thick and centred 0.03 before the wall, so they stand out from it
    // with their backs against it.
    const float front = s * (kHouseFront - 0.03f);
    // The house keeps just the body's renderer, so tinting through it leaves the roof, door and
    // windows in their own colours.
    house->_houseRenderer = Art::part(go, "Body", Art::walls({width, height, depth}), {cx, height / 2, 0}, Color::white());

    const Color roof = shape == HouseShape::Bungalow ? Color::rgba8(96, 90, 98) : Color::rgba8(150, 70, 52);
    if (shape == HouseShape::Cottage) {
        // The roof is 0.4 wider than the body and so hangs over by 0.2 on both sides; its base
        // sits at the top of the walls.
        Art::part(go, "Roof", Art::gableRoof(width + 0.4f, 1.2f, depth + 0.3f), {cx, height, 0}, roof);
    } else if (shape == HouseShape::Townhouse) {
        // A slab 0.18 thick, centred half of that above the walls, so that it rests on them and
        // closes the open top of the body. The chimney starts 0.03 below the slab's upper face,
        // which avoids a gap.
        Art::part(go, "Roof", box({width + 0.2f, 0.18f, depth + 0.2f}), {cx, height + 0.09f, 0}, Color::rgba8(70, 72, 84));
        Art::part(go, "Chimney", box({0.35f, 0.6f, 0.35f}), {cx + s * 0.5f, height + 0.45f, -0.6f}, Color::rgba8(150, 70, 52));
    } else {
        Art::part(go, "Roof", Art::hipRoof(width + 0.4f, 0.9f, depth + 0.4f), {cx, height, 0}, roof);
    }
    const Color door = Color::rgba8(110, 70, 46);
    const Color glass = Color::rgba8(196, 230, 250);
    Art::part(go, "Door", box({0.06f, 1.05f, 0.62f}), {front, 0.53f, 0}, door);
    const float windowY = shape == HouseShape::Bungalow ? 0.85f : 1.2f;
    for (float z : {-0.9f, 0.9f}) {
        // The Townhouse has one window on the ground floor; its second pair goes on the upper
        // floor.
        if (shape == HouseShape::Townhouse && z < 0) continue;
        // Scaling by the depth keeps the windows in proportion: at 0.9 for the Cottage, 0.99 for
        // the Bungalow and 0.75 for the Townhouse. In the last case the window starts at 0.475,
        // clear of the door's edge at 0.31.
        Art::part(go, "Window", box({0.06f, 0.55f, 0.55f}), {front, windowY, z * (depth / 3.0f)}, glass);
    }
    if (shape == HouseShape::Townhouse)
        for (float z : {-0.6f, 0.6f}) Art::part(go, "UpperWindow", box({0.06f, 0.55f, 0.5f}), {front, 2.4f, z}, glass);
    Art::part(go, "Path", box({kHouseFront - kPavementOuter, 0.02f, 0.6f}), {s * (kPavementOuter + kHouseFront) / 2, 0.01f, 0},
              kPavement, Art::kPavementOrder);

    // What the rider's reach meets: the house with its front lawn, up to the pavement, and
    // shallower than the gap between two rows so that one row is in reach at a time.
    const float inner = kPavementOuter, outer = kHouseFront + width;
    auto* collider = go->addComponent<BoxCollider>();
    // For a Cottage the collider runs from 2.2 to 5 in x: centre 3.6, size 2.8.
    collider->setCenter({s * (inner + outer) / 2, height / 2, 0});
    collider->setSize({outer - inner, height, kHouseColliderDepth});

    GameObject* point = GameObject::create("PaperPoint", go);
    // Before the house front and beside the path, whose half width is 0.3. The height of 0.12
    // keeps a paper lying flat, with a radius of 0.105 at its band, just above the ground.
    point->transform()->setLocalPosition({s * (kHouseFront - 0.25f), 0.12f, 0.45f});
    house->_paperTransform = point->transform();
    return house;
}

// A rolled newspaper with a band.
GameObject* buildPaperTemplate(GameObject* parent) {
    GameObject* go = GameObject::create("Paper", parent);
    // The turn of 90 degrees about z lays the cylinder on its side, along x. The band is slightly
    // thicker than the roll, so that its surface shows instead of coinciding with it.
    Art::part(go, "Roll", Mesh::cylinder(0.1f, 0.5f, 10), {}, Color::rgba8(236, 236, 228), 0, {0, 0, 90});
    Art::part(go, "Band", Mesh::cylinder(0.105f, 0.1f, 10), {}, Color::rgba8(210, 60, 60), 0, {0, 0, 90});
    return go;
}

// The cyclist on its bicycle, under Body (whose animator pedals while it rides).
void buildRider(GameObject* rider) {
    GameObject* body = GameObject::create("Body", rider);
    const Color frame = Color::rgba8(30, 150, 160), tyre = Color::rgba8(40, 40, 46), jersey = kAccent;
    const Color skin = Color::rgba8(240, 196, 160), shorts = Color::rgba8(50, 60, 90);
    // The wheel is an empty object that the clip turns, while the tilt that lays the tyre on its
    // side belongs to the child parts. With the tilt on the wheel itself, the animated rotation
    // would overwrite it. The centre is at the tyre's radius, 0.34, so the wheel touches the
    // ground.
    for (float z : {-0.5f, 0.5f}) {
        GameObject* wheel = GameObject::create(z < 0 ? "WheelBack" : "WheelFront", body);
        wheel->transform()->setLocalPosition({0, 0.34f, z});
        Art::part(wheel, "Tyre", Mesh::cylinder(0.34f, 0.07f, 14), {}, tyre, 0, {0, 0, 90});
        Art::part(wheel, "Hub", Mesh::cylinder(0.08f, 0.09f, 8), {}, Color::rgba8(200, 200, 210), 0, {0, 0, 90});
    }
    Art::part(body, "TopTube", box({0.07f, 0.07f, 0.8f}), {0, 0.8f, 0}, frame);
    Art::part(body, "DownTube", box({0.07f, 0.07f, 0.75f}), {0, 0.58f, 0.12f}, frame, 0, {-38, 0, 0});
    Art::part(body, "SeatPost", box({0.07f, 0.5f, 0.07f}), {0, 0.62f, -0.28f}, frame);
    Art::part(body, "Fork", box({0.06f, 0.55f, 0.06f}), {0, 0.62f, 0.45f}, frame);
    Art::part(body, "Handlebar", box({0.56f, 0.05f, 0.05f}), {0, 0.95f, 0.42f}, tyre);
    Art::part(body, "Saddle", box({0.16f, 0.05f, 0.26f}), {0, 0.9f, -0.3f}, tyre);
    for (float x : {-0.12f, 0.12f}) {
        Art::part(body, "Leg", box({0.13f, 0.6f, 0.13f}), {x, 0.62f, -0.12f}, shorts, 0, {20, 0, 0});
        Art::part(body, "Arm", box({0.1f, 0.1f, 0.5f}), {x * 1.7f, 1.22f, 0.2f}, skin, 0, {28, 0, 0});
    }
    Art::part(body, "Torso", box({0.44f, 0.56f, 0.3f}), {0, 1.24f, -0.12f}, jersey, 0, {22, 0, 0});
    Art::part(body, "Head", Mesh::sphere(0.16f, 12, 8), {0, 1.66f, 0.02f}, skin);
    Art::part(body, "Helmet", Mesh::sphere(0.18f, 12, 8), {0, 1.74f, -0.01f}, Color::rgba8(250, 250, 250));
    Art::part(body, "Bag", box({0.42f, 0.32f, 0.22f}), {0, 1.16f, -0.36f}, Color::rgba8(196, 160, 110), 0, {22, 0, 0});
    for (float x : {-0.1f, 0.06f})
        Art::part(body, "BagPaper", Mesh::cylinder(0.07f, 0.22f, 8), {x, 1.4f, -0.42f}, Color::rgba8(236, 236, 228));

    // Pedalling: the wheels turn and the body bobs a little.
    auto clip = std::make_shared<AnimationClip>("Ride", 0.6f);
    // The paths must match the wheel names given above. 0 and 360 degrees are the same pose, so
    // the loop shows no jump.
    clip->rotation("WheelFront", AnimationCurve<Vec3>({{0, {0, 0, 0}}, {0.6f, {360, 0, 0}}}));
    clip->rotation("WheelBack", AnimationCurve<Vec3>({{0, {0, 0, 0}}, {0.6f, {360, 0, 0}}}));
    // The empty path is the object with the animator, here Body. The bob moves Body within the
    // rider and leaves the rider's own position to the riding code.
    clip->position("", AnimationCurve<Vec3>({{0, {0, 0, 0}}, {0.3f, {0, 0.03f, 0}}, {0.6f, {0, 0, 0}}}, CurveInterpolation::Smooth));
    clip->setLoop(true);
    auto controller = std::make_shared<AnimatorController>();
    controller->addState("Ride", clip);
    body->addComponent<Animator>(controller);
}

// The "Feedback" pop of the answer mark: it grows past its size, settles, holds and shrinks away.
std::shared_ptr<AnimatorController> feedbackController() {
    auto clip = std::make_shared<AnimationClip>("Feedback", 1.0f);
    // The scale starts and ends at 0 in x and y, so the mark is invisible before and after its
    // pop. It peaks at 1.25 after 0.12 seconds, and the full-size hold from 0.24 to 0.8 is the
    // time to read it.
    clip->scale("", AnimationCurve<Vec3>({{0, {0, 0, 1}},
                                          {0.12f, {1.25f, 1.25f, 1}},
                                          {0.24f, {1, 1, 1}},
                                          {0.8f, {1, 1, 1}},
                                          {1.0f, {0, 0, 1}}}));
    auto c = std::make_shared<AnimatorController>();
    c->addEmptyState("Idle", 1, true);
    c->addState(FeedbackUI::kFeedbackState, clip);
    // At the end of the clip the state falls back to Idle, ready for the next answer.
    c->addTransition(FeedbackUI::kFeedbackState, "Idle").exitTime(1);
    return c;
}

Image* uiImage(GameObject* parent, const char* name, Color c, SpritePtr sprite, Vec2 size, Vec2 pos) {
    Image* img = UI::image(parent, name, c, std::move(sprite), size);
    // These images are decoration: they must not catch the press that starts a swipe, which
    // belongs to the input area behind them.
    img->raycastTarget = false;
    img->rectTransform()->setAnchoredPosition(pos);
    return img;
}

void build(Scene&) {
    auto* manager = GameObject::create("GameManager")->addComponent<GameManager>();
    // --- assets and templates ------------------------------------------------------------
    GameObject* templates = GameObject::create("Templates");
    // The parent is switched off before the templates are added, so that they are not drawn or met
    // by the rider's reach; they serve as sources for copies.
    templates->setActive(false);
    auto prefabs = std::make_shared<PrefabData>();
    prefabs->_roadPrefab = buildRoadTemplate(templates);
    for (HouseShape shape : {HouseShape::Cottage, HouseShape::Townhouse, HouseShape::Bungalow})
        for (float s : {-1.0f, 1.0f}) prefabs->_housePrefabs.emplace_back(buildHouseTemplate(templates, shape, s));
    prefabs->_paperPrefab = buildPaperTemplate(templates);

    auto requestAssets = std::make_shared<RequestAssetData>();
    requestAssets->_houseColors.assign(std::begin(kPalette), std::end(kPalette));
    // HouseAlignment::None has no entry on purpose: the lookup then returns null and RequestUI
    // hides the icon, as suits a request that goes by colour.
    requestAssets->_alignmentSprites = {{HouseAlignment::Left, Art::arrowIcon(true)},
                                        {HouseAlignment::Right, Art::arrowIcon(false)},
                                        {HouseAlignment::Neither, Art::noThrowIcon()}};

    // --- the world ---------------------------------------------------------------------------
    GameObject* rider = GameObject::create("Rider");
    auto* player = rider->addComponent<PlayerBehaviour>();
    buildRider(rider);
    auto* reach = rider->addComponent<BoxCollider>();
    // As a trigger the reach reports houses without pushing against them. It sits on the same
    // object as PlayerBehaviour, whose onTriggerEnter and onTriggerExit handle the contacts.
    reach->setIsTrigger(true);
    reach->setCenter(kReachCenter);
    reach->setSize(kReachSize);
    GameObject* throwPoint = GameObject::create("ThrowPoint", rider);
    throwPoint->transform()->setLocalPosition({0, 1.3f, 0.1f});
    player->_throwTransform = throwPoint->transform();
    // Ground and hills are children of the rider and travel along, so the street cannot outrun
    // them. The ground spans from 20 behind to 130 ahead and lies just under the lawns, whose
    // lower face is at -0.06.
    Art::part(rider, "Ground", Art::grid(140, 150, 14, 15), {0, -0.07f, 55}, kGround, Art::kGroundOrder);
    Art::part(rider, "Hills", Art::hills(260, 14, 5, 3), {0, -0.1f, 72}, Color::rgba8(92, 150, 96), Art::kGroundOrder + 5);
    // Order -36 against -35 for the nearer hills: the far ones are drawn first and the near ones
    // cover them.
    Art::part(rider, "FarHills", Art::hills(300, 20, 3, 11), {0, -0.1f, 80}, Color::rgba8(150, 190, 170), Art::kGroundOrder + 4);
    player->_bicycleAudio = lb::LevelSceneKit::audioSource(rider, "BicycleAudio", "Riroz_BicycleWind", 0.2f, true);

    // The sky, behind everything, with the sun and clouds: the backdrop that drifts up.
    GameObject* sky = GameObject::create("Backdrop", rider);
    // The sun and clouds are children of the backdrop, so moving this one transform carries the
    // whole sky.
    sky->transform()->setLocalPosition({0, 10, 90});
    // The renderer's colour is white so that the tint comes from the gradient's vertex colours.
    // Shading is off here and on the sun and clouds, so the scene's light does not change them.
    Art::part(sky, "Sky", Art::gradientQuad(400, 140, Color::rgba8(206, 232, 246), kSky), {0, 0, 0}, Color::white(), Art::kSkyOrder)
        ->shaded = false;
    Art::part(sky, "Sun", Art::disc(5.5f), {-20, -2, -1}, Color::rgba8(255, 236, 150), Art::kSkyOrder + 1)->shaded = false;
    for (auto [x, y, w] : {std::tuple{-30.0f, 22.0f, 14.0f}, {8.0f, 28.0f, 10.0f}, {40.0f, 24.0f, 12.0f}}) {
        // A cloud is three overlapping discs. For w 14 the radii are 4.9, 3.92 and 3.5, with the
        // smaller two 4.9 to either side and a little lower. They sit 2 in front of the sky plane
        // and one order above the sun.
        Art::part(sky, "Cloud", Art::disc(w * 0.35f), {x, y, -2}, Color::white(), Art::kSkyOrder + 2)->shaded = false;
        Art::part(sky, "Cloud", Art::disc(w * 0.28f), {x + w * 0.35f, y - 1, -2}, Color::white(), Art::kSkyOrder + 2)->shaded = false;
        Art::part(sky, "Cloud", Art::disc(w * 0.25f), {x - w * 0.35f, y - 1.5f, -2}, Color::white(), Art::kSkyOrder + 2)->shaded = false;
    }

    GameObject* street = GameObject::create("Street");
    // The rider starts at the origin, so a segment laid from the street's own origin has the rider
    // over its middle and road behind it as well as ahead.
    street->transform()->setPosition({0, 0, -Road::Length / 2});
    auto* roads = street->addComponent<RoadController>();
    roads->_playerTransform = rider->transform();
    // The chase camera sees about 4 units behind the rider and the street up to the hills:
    // segments are laid further ahead and kept longer behind than the defaults.
    roads->_distanceToSpawn = 32;
    roads->_distanceToDestroy = 16;

    // The chase camera 6 up and 8 behind the rider, looking down the street.
    Camera* camera = games::scene::gameCamera({.orthographic = false,
                                               .fieldOfView = 70,
                                               .position = {0, 6, -8},
                                               .eulerAngles = {23, 0, 0},
                                               .background = kSky,
                                               .farClip = 300},
                                              "RirozCamera");

    // --- sounds --------------------------------------------------------------------------------
    GameObject* audioObject = GameObject::create("Audio");
    auto* audio = audioObject->addComponent<AudioController>();
    audio->_themeSource = lb::LevelSceneKit::audioSource(audioObject, "Theme", "Riroz_Theme", 0.45f, true);
    audio->_introSource = lb::LevelSceneKit::audioSource(audioObject, "Intro", nullptr, 1, false);
    audio->_fxSource = lb::LevelSceneKit::audioSource(audioObject, "Fx", nullptr, 1, false);
    // A type may have more than one clip: Success has two entries.
    audio->_audioFxData = {{AudioFxType::Success, AudioClip::forKey("Riroz_Success")},
                           {AudioFxType::Success, AudioClip::forKey("Riroz_Correct")},
                           {AudioFxType::Fail, AudioClip::forKey("Riroz_Fail")},
                           {AudioFxType::Miss, AudioClip::forKey("Riroz_Miss")},
                           {AudioFxType::Throw, AudioClip::forKey("Riroz_Throw")}};

    // --- the interface ---------------------------------------------------------------------
    Canvas* canvas = games::scene::gameCanvas("RirozCanvas");
    GameObject* root = canvas->gameObject();
    EventTrigger* input = lb::LevelSceneKit::inputArea(root);
    // The handlers capture a Ref instead of the raw pointer, which would dangle if the rider were
    // destroyed before the input area.
    Ref<PlayerBehaviour> p(player);
    // The press comes before the drag and gives the swipe its starting point; the throw is decided
    // while dragging.
    input->on(EventTriggerType::PointerDown).add(player, [p](BaseEventData& e) { p.with([&](PlayerBehaviour& b) { b.OnPress(e); }); });
    input->on(EventTriggerType::Drag).add(player, [p](BaseEventData& e) { p.with([&](PlayerBehaviour& b) { b.OnDrag(e); }); });
    root->addComponent<SwipeKeys>()->player = player;

    // The timer and the count just under the shell's top bar, the request card under them.
    constexpr float kHudHeight = 190, kCardHeight = 250, kGap = 16;
    // Positions are measured from the canvas centre, with 960 as the upper edge. Going down, the
    // bar, a gap and half the panel's height are taken off. The card's centre then lies 95 + 16 +
    // 125 = 236 below the panel's, which leaves a gap of 16 between the two.
    const float hudY = 960 - lb::LevelSceneKit::kTopBarHeight - kGap - kHudHeight / 2;
    const float cardY = hudY - kHudHeight / 2 - kGap - kCardHeight / 2;
    Image* hud = UI::panel(root, "Hud", Color{0.08f, 0.1f, 0.16f, 0.55f}, 36, {940, kHudHeight});
    // The panel and the card below let pointer events through, so a swipe that begins on them
    // still reaches the input area.
    hud->raycastTarget = false;
    hud->rectTransform()->setAnchoredPosition({0, hudY});
    Image* timerFill = lb::LevelSceneKit::timerFillBar(hud->gameObject(), {0, 40}, {860, 38}, Color::rgba8(255, 196, 64));
    Text* correct = UI::text(hud->gameObject(), "CorrectText", "Correct: 0", 58, Color::white(), TextAnchor::MiddleCenter, {860, 90});
    correct->setBold(true);
    correct->rectTransform()->setAnchoredPosition({0, -40});

    // The request card: "Deliver to", then the NOT mark, the colour swatch and the icon.
    Image* card = UI::panel(root, "RequestPanel", Color{1, 1, 1, 0.94f}, 40, {640, kCardHeight});
    card->raycastTarget = false;
    card->rectTransform()->setAnchoredPosition({0, cardY});
    auto* requestUI = card->gameObject()->addComponent<RequestUI>();
    Text* ask = UI::text(card->gameObject(), "Ask", "Deliver to", 44, Color::rgba8(96, 100, 116), TextAnchor::MiddleCenter, {600, 64});
    ask->rectTransform()->setAnchoredPosition({0, 80});
    // The row under the heading is laid out by hand from the card's centre: the NOT mark from -280
    // to -120, the swatch from -80 to 60 and the icon from 110 to 250. The card ends at 320 on
    // either side, so a wider piece means moving its neighbours.
    Image* swatch = uiImage(card->gameObject(), "ColorSwatch", RequestUI::kNoColor, SpriteFactory::roundedRect(28), {140, 140}, {-10, -30});
    // Sliced drawing keeps the rounded corners in shape when the sprite is stretched to the
    // image's size.
    swatch->setType(ImageType::Sliced);
    // It starts without a sprite; RequestUI::Set supplies one and switches the object on or off.
    Image* icon = uiImage(card->gameObject(), "AlignmentIcon", Color::white(), nullptr, {140, 140}, {180, -30});
    Image* notMark = uiImage(card->gameObject(), "ReverseMark", Color::rgba8(226, 58, 58), SpriteFactory::roundedRect(30), {160, 84}, {-200, -30});
    notMark->setType(ImageType::Sliced);
    // The word is a child of the mark, so switching the mark off for a request that is not
    // reversed hides both.
    Text* notText = UI::text(notMark->gameObject(), "NotText", "NOT", 48, Color::white(), TextAnchor::MiddleCenter, {160, 84});
    notText->setBold(true);
    requestUI->_colorSprite = swatch;
    requestUI->_alignmentSprite = icon;
    requestUI->_reverseSprite = notMark;
    // No request is open at the start. RequestUI::Set fills the card but does not show it, so the
    // card has to be activated separately.
    card->gameObject()->setActive(false);
    player->_requestUI = requestUI;

    // The answer marks, over the left house, the right house or the centre.
    RectTransform* feedbackArea = UI::object(root, "Feedback", {760, 220});
    feedbackArea->setAnchoredPosition({0, -120});
    auto* feedback = feedbackArea->gameObject()->addComponent<FeedbackUI>();
    RectTransform* mark = UI::object(feedbackArea->gameObject(), "FeedbackParent", {200, 200});
    // Scale 0 hides the mark until the first pop, matching the value at which the Feedback clip
    // starts and ends.
    mark->setLocalScale({0, 0, 1});
    Image* markImage = uiImage(mark->gameObject(), "FeedbackImage", Color::white(), nullptr, {180, 180}, {0, 0});
    feedback->_feedbackParent = mark;
    feedback->_feedbackImage = markImage;
    // The animator must sit on the mark itself, because the clip's empty path scales the object
    // that holds it. The surrounding area keeps its size.
    feedback->_feedbackAnimator = mark->gameObject()->addComponent<Animator>(feedbackController());
    feedback->_successSprite = games::scene::markSprite(true, 180);
    feedback->_failSprite = games::scene::markSprite(false, 180);
    player->_feedbackUI = feedback;

    lb::EndPanelParts end = lb::LevelSceneKit::endPanel(root, "Time's up!", "Every paper counts", kAccent);
    lb::IntroPanelParts intro = lb::LevelSceneKit::introPanel(root, manager->options.introClipAddress(), "Riroz Avava", kAccent,
                                                              "Swipe left or right to throw the paper at the house the card asks for. "
                                                              "\"NOT\": any house but that colour. No throw sign: let the row pass.");
    auto* ui = root->addComponent<UIController>();
    ui->_endGamePanel = end.panel;

    // --- the round and the manager ---------------------------------------------------------
    GameObject* levelObject = GameObject::create("Level");
    // The round gets references to objects made above, which is why it is built after the world
    // and the interface.
    auto* level = levelObject->addComponent<LevelBehaviour>();
    level->_player = player;
    level->_cameraTransform = camera->transform();
    level->_roadController = roads;
    level->_timerFill = timerFill;
    level->_correctAnswerText = correct;
    // The backdrop hangs under the rider, so a change to its local position shifts the sky against
    // the view while it still travels along.
    level->_backgroundTransform = sky->transform();

    // The templates and assets are set before the parts are connected, so they are in place once
    // the round can start. RequestUI reaches the request assets through the GameManager, not
    // through a reference of its own.
    manager->_prefabData = prefabs;
    manager->_requestAssetData = requestAssets;
    lb::LevelSceneKit::connect(manager, level, ui, audio, intro);
}

} // namespace

// This stores the build function under the game's id; the objects are not created here but when
// build is called.
void RirozAvavaScene::registerScene() { SceneManager::registerAddress(GameManager::kGameId, build); }

} // namespace Quorvel_RirozAvava

void games::scenes::Riroz_Avava() { Quorvel_RirozAvava::RirozAvavaScene::registerScene(); }
