/*
 * Makes the whole scene in code: it paints the shape pictures, creates the camera, the game
 * manager and the interface, and connects them. The manager receives maker functions instead of
 * finished objects and calls them during the rounds, so shapes, cards, markers and pops appear
 * under the parent objects created in build. registerScene only hands build over under the game
 * id. The order of the painted shapes matters beyond this code, since the manager knows a shape by
 * its index.
 */
#include "games/Ru_Dozu_Ro_Dadov/Q3_SceneBuilder.h"
#include "games/GameScenes.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Painter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UI.h"
#include "games/Ru_Dozu_Ro_Dadov/Q3_GameManager.h"
#include "games/Ru_Dozu_Ro_Dadov/Q3_Shape.h"
#include "games/Ru_Dozu_Ro_Dadov/Q3_ShapeCard.h"
#include "games/Ru_Dozu_Ro_Dadov/Q3_UIManager.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
namespace kit = games::scene;

namespace {

constexpr int kShapePixels = 200;  // 2 units at 100 pixels per unit

// Sorting orders of the world.
constexpr int kShapeOrder = 3, kCardOrder = 5, kPictureOrder = 6, kSparkleOrder = 7, kMarkerOrder = 8, kPopOrder = 9;

// Passes the side length to draw, which places everything as a fraction of it, so the pictures
// follow kShapePixels. draw is a plain function pointer, so a lambda given here can't capture
// anything.
SpritePtr paint(const char* name, void (*draw)(Painter&, float s), Texture** out = nullptr) {
    auto t = std::make_shared<Texture>(kShapePixels, kShapePixels);
    Painter p(*t);
    draw(p, static_cast<float>(kShapePixels));
    if (out) *out = t.get();
    return Sprite::create(t, name);
}

// A half-moon: a disc with an offset disc cut out of it.
SpritePtr halfMoon(Color c) {
    auto t = std::make_shared<Texture>(kShapePixels, kShapePixels);
    // With 200 pixels the disc has radius 88 round (100, 100), and the cut has radius 75.68 round
    // (140, 84).
    const float s = kShapePixels, r = s * 0.44f, cx = s * 0.5f, cy = s * 0.5f, cutX = cx + s * 0.2f, cutY = cy - s * 0.08f;
    const float cutR = r * 0.86f;
    for (int y = 0; y < kShapePixels; ++y) {
        for (int x = 0; x < kShapePixels; ++x) {
            // Distances are measured from the pixel's centre, not its corner.
            const float px = x + 0.5f, py = y + 0.5f;
            // Coverage falls from 1 to 0 across one pixel at the rim, which smooths the edge: a
            // distance of 87.5 gives 1, 88 gives 0.5 and 88.5 gives 0.
            const float inDisc = std::clamp(r - std::hypot(px - cx, py - cy) + 0.5f, 0.0f, 1.0f);
            // The reverse of the line above: 0 inside the cut and 1 outside, so the product leaves
            // only the crescent.
            const float outCut = std::clamp(std::hypot(px - cutX, py - cutY) - cutR + 0.5f, 0.0f, 1.0f);
            const float a = inDisc * outCut;
            if (a > 0) t->setPixel(x, y, packColor(Color(c.r, c.g, c.b, a)));
        }
    }
    // Called once after the loop rather than for each pixel.
    t->markChanged();
    return Sprite::create(t, "HalfMoon");
}

// A sprite's position here is its shape id. Level 10 shows 7 shapes and adds 3 new ones, so at
// least 10 sprites are needed for a full deal; there are 12.
std::vector<SpritePtr> makeShapes() {
    const Color red = Color::rgba8(232, 72, 72), orange = Color::rgba8(246, 150, 40), yellow = Color::rgba8(242, 204, 48),
                green = Color::rgba8(72, 188, 92), teal = Color::rgba8(40, 186, 186), blue = Color::rgba8(64, 120, 232),
                indigo = Color::rgba8(112, 84, 214), purple = Color::rgba8(184, 84, 212), pink = Color::rgba8(240, 104, 172),
                brown = Color::rgba8(156, 96, 52), sky = Color::rgba8(120, 192, 244), lime = Color::rgba8(150, 212, 44);
    // Static, because the lambdas below become plain function pointers and could not capture a
    // local array.
    static Color c[12];
    c[0] = red, c[1] = orange, c[2] = yellow, c[3] = green, c[4] = teal, c[5] = blue;
    c[6] = indigo, c[7] = purple, c[8] = pink, c[9] = brown, c[10] = sky, c[11] = lime;
    std::vector<SpritePtr> v;
    v.push_back(paint("Circle", [](Painter& p, float s) { p.circle({s / 2, s / 2}, s * 0.44f, c[0]); }));
    v.push_back(paint("Ring", [](Painter& p, float s) { p.ring({s / 2, s / 2}, s * 0.36f, s * 0.16f, c[1]); }));
    v.push_back(paint("Triangle", [](Painter& p, float s) {
        p.convex({{s * 0.5f, s * 0.07f}, {s * 0.95f, s * 0.86f}, {s * 0.05f, s * 0.86f}}, c[2]);
    }));
    v.push_back(paint("Square", [](Painter& p, float s) { p.roundedRect({s * 0.12f, s * 0.12f, s * 0.76f, s * 0.76f}, s * 0.05f, c[3]); }));
    v.push_back(paint("Diamond", [](Painter& p, float s) {
        p.convex({{s * 0.5f, s * 0.03f}, {s * 0.85f, s * 0.5f}, {s * 0.5f, s * 0.97f}, {s * 0.15f, s * 0.5f}}, c[4]);
    }));
    v.push_back(paint("Pentagon", [](Painter& p, float s) { p.polygon({s / 2, s * 0.53f}, s * 0.46f, 5, 0, c[5]); }));
    v.push_back(paint("Hexagon", [](Painter& p, float s) { p.polygon({s / 2, s / 2}, s * 0.46f, 6, 30, c[6]); }));
    v.push_back(paint("Star", [](Painter& p, float s) { p.star({s / 2, s * 0.53f}, s * 0.48f, s * 0.2f, 5, 0, c[7]); }));
    // Two discs and a triangle in one colour merge into a single outline. The discs span 0.08 to
    // 0.92 of the width and overlap between 0.48 and 0.52, so no gap shows between them.
    v.push_back(paint("Heart", [](Painter& p, float s) {
        p.circle({s * 0.3f, s * 0.34f}, s * 0.22f, c[8]);
        p.circle({s * 0.7f, s * 0.34f}, s * 0.22f, c[8]);
        p.convex({{s * 0.09f, s * 0.42f}, {s * 0.91f, s * 0.42f}, {s * 0.5f, s * 0.92f}}, c[8]);
    }));
    v.push_back(paint("Cross", [](Painter& p, float s) {
        p.roundedRect({s * 0.36f, s * 0.06f, s * 0.28f, s * 0.88f}, s * 0.04f, c[9]);
        p.roundedRect({s * 0.06f, s * 0.36f, s * 0.88f, s * 0.28f}, s * 0.04f, c[9]);
    }));
    v.push_back(halfMoon(c[10]));
    // The shaft ends at 0.56 of the width and the head begins at 0.5, so the overlap hides the
    // shaft's rounded end.
    v.push_back(paint("Arrow", [](Painter& p, float s) {
        p.roundedRect({s * 0.06f, s * 0.38f, s * 0.5f, s * 0.24f}, s * 0.03f, c[11]);
        p.convex({{s * 0.5f, s * 0.12f}, {s * 0.96f, s * 0.5f}, {s * 0.5f, s * 0.88f}}, c[11]);
    }));
    return v;
}

// At 40 particles a second living 0.45 s, about 18 are alive at once. The end colour has zero
// alpha, so they fade out instead of vanishing.
ParticleSystem* sparkles(GameObject* parent) {
    GameObject* go = GameObject::create("DragEffect", parent);
    auto* ps = go->addComponent<ParticleSystem>();
    ps->loop = true;
    ps->rateOverTime = 40;
    ps->startLifetime = 0.45f;
    ps->startSpeedMin = 0.4f, ps->startSpeedMax = 1.4f;
    ps->startSizeMin = 0.06f, ps->startSizeMax = 0.14f;
    ps->startColor = Color::rgba8(255, 236, 140);
    ps->endColor = Color::rgba8(255, 200, 80, 0);
    ps->sortingOrder = kSparkleOrder;
    return ps;
}

// Made without a picture: the manager sets the sprite and the id right after this returns, so one
// template serves every shape.
Q3_Shape* makeShape(GameObject* parent) {
    SpriteRenderer* r = kit::worldSprite(parent, "Shape", nullptr, {.sortingOrder = kShapeOrder});
    const float s = Q3_SceneBuilder::sceneData().shapeScale;
    r->transform()->setLocalScale({s, s, 1});
    auto* shape = r->gameObject()->addComponent<Q3_Shape>();
    shape->_spriteRenderer = r;
    return shape;
}

// The background is the pointer target, and the picture and sparkles are its children, so they
// move with the card. The 3 by 1.4 size is only a start value; the manager hands the level's card
// size to SetShapeCard.
Q3_ShapeCard* makeCard(GameObject* parent) {
    SpriteRenderer* bg = kit::worldSprite(parent, "ShapeCard", SpriteFactory::roundedRect(22),
                                          {.size = {3, 1.4f}, .sortingOrder = kCardOrder, .pointerTarget = true});
    auto* card = bg->gameObject()->addComponent<Q3_ShapeCard>();
    card->_cardSpRenderer = bg;
    SpriteRenderer* picture = kit::worldSprite(bg->gameObject(), "Picture", nullptr, {.sortingOrder = kPictureOrder});
    const float s = Q3_SceneBuilder::sceneData().pictureScale;
    picture->transform()->setLocalScale({s, s, 1});
    card->_sprite = picture->gameObject();
    card->_shapeSpRenderer = picture;
    card->_effect = sparkles(bg->gameObject());
    return card;
}

GameObject* makeMarker(GameObject* parent, bool correct) {
    const float size = Q3_SceneBuilder::sceneData().markerSize;
    SpriteRenderer* r = kit::worldSprite(parent, correct ? "CorrectMarker" : "WrongMarker", kit::markSprite(correct),
                                         {.size = {size, size}, .sortingOrder = kMarkerOrder});
    return r->gameObject();
}

// Makes a single burst of 26 particles at time 0 and starts it at once. The caller places the
// object after this returns.
GameObject* makePop(GameObject* parent) {
    GameObject* go = GameObject::create("PopEffect", parent);
    auto* ps = go->addComponent<ParticleSystem>();
    ps->bursts = {{0, 26}};
    ps->duration = 0.6f;
    ps->startLifetime = 0.5f;
    ps->startSpeedMin = 2, ps->startSpeedMax = 4.5f;
    ps->startSizeMin = 0.1f, ps->startSizeMax = 0.22f;
    ps->startColor = Color::rgba8(255, 222, 110);
    ps->endColor = Color::rgba8(255, 246, 200, 0);
    ps->sortingOrder = kPopOrder;
    ps->play();
    // The particles live 0.5 s, so the burst has faded well before the object goes after 1 s.
    GameObject::destroy(go, 1.0f);
    return go;
}

} // namespace

// One shared object, given out by reference. The camera and path values are read once in build,
// while the scales and the marker size are read each time an object is made, so a later change
// still reaches new objects.
Q3_SceneBuilder::SceneData& Q3_SceneBuilder::sceneData() {
    static SceneData d;
    return d;
}

// Painted on the first call and kept, so building the scene again reuses the same sprites.
const std::vector<SpritePtr>& Q3_SceneBuilder::shapeSprites() {
    static const std::vector<SpritePtr> shapes = makeShapes();
    return shapes;
}

void Q3_SceneBuilder::registerScene() { SceneManager::registerAddress(Q3_GameManager::kGameId, build); }

void Q3_SceneBuilder::build(Scene&) {
    const SceneData& d = sceneData();
    Camera* cam = kit::gameCamera({.orthographicSize = d.cameraSize, .background = d.background});

    auto* game = GameObject::create("Q3_GameManager")->addComponent<Q3_GameManager>();
    game->camera = cam;
    game->shapes = shapeSprites();
    game->shapePositions = d.shapePositions;
    game->shapeParent = GameObject::create("Shapes");
    game->cardParent = GameObject::create("Cards");
    game->resultParent = GameObject::create("Markers");
    game->popsParent = GameObject::create("Pops");
    game->shapeTemplate = makeShape;
    game->cardTemplate = makeCard;
    // The order is fixed by addResultObject, which picks the maker by index: correct first, then
    // wrong.
    game->resultObjects = {[](GameObject* p) { return makeMarker(p, true); }, [](GameObject* p) { return makeMarker(p, false); }};
    game->popEffect = makePop;

    // The interface: the round timer at the top, the hints at the sides, the time-over sign.
    Canvas* canvas = kit::gameCanvas("Q3_Canvas");
    GameObject* root = canvas->gameObject();
    auto* ui = root->addComponent<Q3_UIManager>();
    Text* timer = kit::label(root, "LevelTimer", " ", 120, Color::white(), {0, 694}, {500, 150});
    timer->setBold(true);
    ui->_txtLevelTimer = timer;
    RectTransform* hints = UI::object(root, "SwipeHints", {1080, 120});
    hints->setAnchoredPosition({0, -770});
    // The sides follow the answer gestures: a swipe to the left means new, to the right means
    // seen.
    kit::label(hints->gameObject(), "NewHint", "\u25C0 NEW", 56, Color::rgba8(255, 255, 255, 200), {-330, 0}, {400, 110});
    kit::label(hints->gameObject(), "SeenHint", "SEEN \u25B6", 56, Color::rgba8(255, 255, 255, 200), {330, 0}, {400, 110});
    hints->gameObject()->setActive(false);
    ui->swipeHints = hints->gameObject();
    Text* remember = kit::label(root, "MemoryHint", "Remember the shapes", 60, Color::rgba8(255, 255, 255, 210), {0, 560},
                                {900, 100});
    remember->gameObject()->setActive(false);
    ui->memoryHint = remember->gameObject();
    Image* sign = UI::panel(root, "TimeOverSign", Color::rgba8(226, 78, 60), 40, {700, 190});
    // Keeps the sign from catching the pointer over whatever lies behind it.
    sign->raycastTarget = false;
    Text* signText = kit::label(sign->gameObject(), "Text", "Time is up", 84, Color::white(), {0, 0}, {680, 170});
    signText->setBold(true);
    sign->gameObject()->setActive(false);
    ui->_spTimeOver = sign->gameObject();
    // The manager and the interface refer to each other. Without the manager's reference the
    // time-over sign would be neither shown nor hidden, as its calls are skipped on null.
    ui->_gameManager = game;
    game->uiManager = ui;
}

void games::scenes::Ru_Dozu_Ro_Dadov() { Q3_SceneBuilder::registerScene(); }
