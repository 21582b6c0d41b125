#pragma once
// The pieces every game scene is built from: the game's own camera, its interface canvas on
// the 1080 x 1920 reference, world-space canvases, world sprites that take pointer events,
// and text labels in the world and on the interface.
//
//   void buildMyGame(engine::Scene&) {
//       using namespace games::scene;
//       engine::Camera* cam = gameCamera({.orthographicSize = 6, .background = kSky});
//       engine::Canvas* ui = gameCanvas();
//       engine::Text* timer = label(ui->gameObject(), "Timer", "", 96, engine::Color::white(), {0, 700}, {600, 140});
//       engine::GameObject* board = engine::GameObject::create("Board");
//       engine::SpriteRenderer* tile = worldSprite(board, "Tile", engine::SpriteFactory::roundedRect(20),
//                                                  {.position = {0, 1, 0}, .size = {1, 1}, .pointerTarget = true});
//       engine::Text* number = worldLabel(tile->gameObject(), "Number", "7", {1, 1}, 60, engine::Color::white(), cam);
//       ...
//   }
//
// The camera is an object of the game's scene, so it goes with the scene; it draws after the
// shell's main camera, clearing the screen in its background colour, and is not tagged
// "MainCamera" (the shell's camera keeps that role). Pass it to every world-space canvas.
// A world sprite made a pointer target gets a collider of its drawn size and is found by the
// game camera's world raycaster; its components receive the pointer events (IPointerDownHandler,
// IDragHandler, IPointerUpHandler, IPointerClickHandler, ...).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace games::scene {

// Drawing order of the game's interface canvas: above the shell's main canvas (0), below the
// tutorial pop-ups (40), the in-game top bar (45) and the count-down (50).
constexpr int kGameCanvasOrder = 10;
// Camera depth of the game camera (the shell's main camera draws at 0).
constexpr float kGameCameraDepth = 10;

struct CameraOptions {
    bool orthographic = true;
    float orthographicSize = 5;  // half the view height, world units
    float fieldOfView = 60;      // vertical, degrees (perspective)
    engine::Vec3 position{0, 0, -10};
    engine::Vec3 eulerAngles{0, 0, 0};
    engine::Color background = engine::Color::rgba8(25, 28, 36);
    float nearClip = 0.3f, farClip = 1000;
};

// The game's camera, looking along +z from its position.
engine::Camera* gameCamera(const CameraOptions& options = {}, const std::string& name = "GameCamera");

// The game's interface canvas (screen overlay, scaled from the 1080 x 1920 reference).
engine::Canvas* gameCanvas(const std::string& name = "GameCanvas", int sortingOrder = kGameCanvasOrder);

// A world-space canvas of `size` reference units under parent, `unitsPerWorldUnit`
// reference units to one world unit, seen and hit through camera. Its objects move with
// parent; sortingOrder orders it among the world's sprites.
engine::Canvas* worldCanvas(engine::GameObject* parent, const std::string& name, engine::Vec2 size, engine::Camera* camera,
                            float unitsPerWorldUnit = 100, int sortingOrder = 0);

struct SpriteOptions {
    engine::Vec3 position{};  // local
    engine::Vec2 size{};      // drawn size in local units; zero: the sprite's own size
    engine::Color color = engine::Color::white();
    int sortingOrder = 0;
    bool pointerTarget = false;  // a box collider of the drawn size that takes pointer events
};

// A sprite in the world under parent (nullptr: a root of the scene being built).
engine::SpriteRenderer* worldSprite(engine::GameObject* parent, const std::string& name, engine::SpritePtr sprite,
                                    const SpriteOptions& options = {});
// A mesh in the world under parent (nullptr: a root), at a local position, drawn in a colour
// (flat-shaded by the render pipeline's light) at a sorting order.
engine::MeshRenderer* worldMesh(engine::GameObject* parent, const std::string& name, engine::MeshPtr mesh, engine::Vec3 position,
                                engine::Color color = engine::Color::white(), int sortingOrder = 0);

// Changes a world sprite's drawn size, and its collider's with it.
void setDrawnSize(engine::SpriteRenderer* sprite, engine::Vec2 size);

// A label in the world: a world-space canvas of `size` world units under parent, at its
// origin, drawn above sprites of a lower sortingOrder. Font size in reference units
// (unitsPerWorldUnit of them to a world unit).
engine::Text* worldLabel(engine::GameObject* parent, const std::string& name, const std::string& text, engine::Vec2 size,
                         int fontSize, engine::Color color, engine::Camera* camera, int sortingOrder = 1,
                         float unitsPerWorldUnit = 100);

// A label on an interface canvas (or under any UI object), centred at anchoredPosition.
// It takes no pointer events.
engine::Text* label(engine::GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                    engine::Color color, engine::Vec2 anchoredPosition, engine::Vec2 size,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

// A picture on an interface canvas (or under any UI object), centred at anchoredPosition.
// It takes no pointer events.
engine::Image* picture(engine::GameObject* parent, const std::string& name, engine::SpritePtr sprite, engine::Vec2 size,
                       engine::Vec2 anchoredPosition = {});

// A sprite painted once per key and kept for the run: draw(painter, width, height) paints a
// transparent width x height texture (pixels from the top-left). Keys name the game and the
// picture ("Q99_Board"), since every game shares the cache. The sprite is pixelsPerUnit
// pixels to the world unit, with its pivot where given (0..1 of its size from the
// bottom-left; the centre by default).
engine::SpritePtr paintedSprite(const std::string& key, int width, int height,
                                const std::function<void(engine::Painter&, float, float)>& draw,
                                engine::SpriteBorder border = {}, float pixelsPerUnit = 100,
                                engine::Vec2 pivot = {0.5f, 0.5f});
// The points of an ellipse round c, for Painter::convex; rotationDeg turns it about c
// (clockwise on a texture, whose y points down).
std::vector<engine::Vec2> ellipsePoints(engine::Vec2 c, float rx, float ry, int points = 32, float rotationDeg = 0);

// An answer mark: a round badge, green with a white tick for a correct answer, red with a
// white cross for a wrong one (cached by its parameters).
engine::SpritePtr markSprite(bool correct, int diameter = 128);

// A red heart (a life left), 128 x 128 pixels, with a light gleam.
engine::SpritePtr heartSprite();

} // namespace games::scene
