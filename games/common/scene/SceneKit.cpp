/*
 * Assembles a game scene's objects in code: camera, canvases, sprites, meshes and labels, plus
 * sprites painted at run time. The camera comes first, because world canvases and labels take it
 * as an argument and its raycaster delivers pointer events to sprites that have a collider.
 * worldLabel builds on worldCanvas, and heartSprite on paintedSprite. Painted sprites are held in
 * static caches, so callers with the same key share one sprite.
 */
#include "games/common/scene/SceneKit.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2DRaycaster.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace games::scene {

Camera* gameCamera(const CameraOptions& o, const std::string& name) {
    GameObject* go = GameObject::create(name);
    go->transform()->setPosition(o.position);
    go->transform()->setEulerAngles(o.eulerAngles);
    auto* cam = go->addComponent<Camera>();
    cam->orthographic = o.orthographic;
    cam->orthographicSize = o.orthographicSize;
    cam->fieldOfView = o.fieldOfView;
    cam->nearClipPlane = o.nearClip;
    cam->farClipPlane = o.farClip;
    cam->backgroundColor = o.background;
    cam->clearFlags = CameraClearFlags::SolidColor;
    // The depth is above the shell camera's 0, so the solid clear covers what that camera drew.
    cam->depth = kGameCameraDepth;
    // World objects with 2D colliders take pointer events through this camera.
    go->addComponent<Physics2DRaycaster>()->eventCamera = cam;
    return cam;
}

Canvas* gameCanvas(const std::string& name, int sortingOrder) { return UI::canvas(name, sortingOrder); }

Canvas* worldCanvas(GameObject* parent, const std::string& name, Vec2 size, Camera* camera, float unitsPerWorldUnit,
                    int sortingOrder) {
    Canvas* c = UI::canvas(name, sortingOrder, RenderMode::WorldSpace, camera, parent);
    // Shrinks reference units to world units: at 100 per unit the scale is 0.01, and a size of
    // {200, 100} covers 2 x 1 world units. Zero or a negative value falls back to 0.01 instead of
    // dividing by it.
    const float s = unitsPerWorldUnit > 0 ? 1.0f / unitsPerWorldUnit : 0.01f;
    RectTransform* rt = c->rectTransform();
    rt->setSizeDelta(size);
    rt->setLocalScale({s, s, s});
    return c;
}

SpriteRenderer* worldSprite(GameObject* parent, const std::string& name, SpritePtr sprite, const SpriteOptions& o) {
    GameObject* go = GameObject::create(name, parent);
    go->transform()->setLocalPosition(o.position);
    auto* sr = go->addComponent<SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->color = o.color;
    sr->sortingOrder = o.sortingOrder;
    // Both sides must be positive for the size to count; {2, 0} leaves the sprite at its own size
    // and in its default draw mode.
    if (o.size.x > 0 && o.size.y > 0) {
        sr->drawMode = SpriteDrawMode::Sliced;
        sr->size = o.size;
    }
    if (o.pointerTarget) {
        auto* box = go->addComponent<BoxCollider2D>();
        // Measured after the draw mode and size are set, so that the box matches what is drawn.
        box->setSize(sr->localRect().size());
    }
    return sr;
}

MeshRenderer* worldMesh(GameObject* parent, const std::string& name, MeshPtr mesh, Vec3 position, Color color, int sortingOrder) {
    GameObject* go = GameObject::create(name, parent);
    go->transform()->setLocalPosition(position);
    // The filter holds the geometry, while the renderer beside it holds the colour and sorting
    // order.
    go->addComponent<MeshFilter>()->mesh = std::move(mesh);
    auto* r = go->addComponent<MeshRenderer>();
    r->material.color = color;
    r->sortingOrder = sortingOrder;
    return r;
}

void setDrawnSize(SpriteRenderer* sprite, Vec2 size) {
    if (!sprite) return;
    // The size counts in sliced mode, so a sprite created at its own size is switched over here. A
    // null sprite is ignored, and a sprite without a box collider doesn't gain one.
    sprite->drawMode = SpriteDrawMode::Sliced;
    sprite->size = size;
    if (auto* box = sprite->getComponent<BoxCollider2D>()) box->setSize(size);
}

Text* worldLabel(GameObject* parent, const std::string& name, const std::string& s, Vec2 size, int fontSize, Color color,
                 Camera* camera, int sortingOrder, float unitsPerWorldUnit) {
    // The size arrives in world units and worldCanvas expects reference units: {2, 1} at 100
    // becomes {200, 100}, which the canvas scale brings back to 2 x 1.
    Canvas* c = worldCanvas(parent, name, {size.x * unitsPerWorldUnit, size.y * unitsPerWorldUnit}, camera, unitsPerWorldUnit,
                            sortingOrder);
    Text* t = UI::text(c->gameObject(), "Text", s, fontSize, color, TextAnchor::MiddleCenter);
    // Filling the canvas makes the middle alignment centre the text on the label's origin.
    t->rectTransform()->stretchToParent();
    // Lets a press on the label reach the sprite beneath it.
    t->raycastTarget = false;
    t->setWrap(false);
    return t;
}

Text* label(GameObject* parent, const std::string& name, const std::string& s, int fontSize, Color color, Vec2 pos, Vec2 size,
            TextAnchor alignment) {
    Text* t = UI::text(parent, name, s, fontSize, color, alignment, size);
    t->rectTransform()->setAnchoredPosition(pos);
    t->raycastTarget = false;
    return t;
}

Image* picture(GameObject* parent, const std::string& name, SpritePtr sprite, Vec2 size, Vec2 anchoredPosition) {
    // A white tint leaves the sprite's own colours unchanged.
    Image* img = UI::image(parent, name, Color::white(), std::move(sprite), size);
    img->rectTransform()->setAnchoredPosition(anchoredPosition);
    img->raycastTarget = false;
    return img;
}

SpritePtr paintedSprite(const std::string& key, int width, int height, const std::function<void(Painter&, float, float)>& draw,
                        SpriteBorder border, float pixelsPerUnit, Vec2 pivot) {
    static SpriteCache cache;
    // The key alone identifies the picture. A later call with the same key but another size,
    // border or pivot gets the first sprite, and its draw function isn't run.
    return cache.get(key, [&] {
        auto t = std::make_shared<Texture>(std::max(width, 1), std::max(height, 1));
        Painter p(*t);
        // Passes the texture's real size, which is at least 1 x 1 even when the caller asked for
        // zero.
        if (draw) draw(p, static_cast<float>(t->width()), static_cast<float>(t->height()));
        return Sprite::create(t, key, pixelsPerUnit > 0 ? pixelsPerUnit : 100, border, pivot);
    });
}

std::vector<Vec2> ellipsePoints(Vec2 c, float rx, float ry, int points, float rotationDeg) {
    // Fewer than three points would enclose no area.
    points = std::max(points, 3);
    const float rot = rotationDeg * kDeg2Rad, cr = std::cos(rot), sr = std::sin(rot);
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(points));
    for (int i = 0; i < points; ++i) {
        // Steps evenly from angle 0 without repeating the first point. Four points with radii 2
        // and 1, unturned, lie at {2, 0}, {0, 1}, {-2, 0} and {0, -1} from the centre.
        const float a = static_cast<float>(i) / static_cast<float>(points) * 2.0f * kPi;
        const float x = std::cos(a) * rx, y = std::sin(a) * ry;
        pts.push_back({c.x + x * cr - y * sr, c.y + x * sr + y * cr});
    }
    return pts;
}

SpritePtr markSprite(bool correct, int d) {
    static SpriteCache cache;
    // Clamped before the key is built, so requests for 600 and 900 share the 512 sprite.
    d = std::clamp(d, 16, 512);
    return cache.get((correct ? "tick" : "cross") + std::to_string(d), [&] {
        auto t = std::make_shared<Texture>(d, d);
        Painter p(*t);
        // Strokes and positions are fractions of the diameter, so the mark keeps its proportions:
        // at 128 the stroke is 15.36 pixels wide and the badge's radius 63, one pixel short of the
        // edge.
        const float s = static_cast<float>(d), th = s * 0.12f;
        p.circle({s * 0.5f, s * 0.5f}, s * 0.5f - 1, correct ? Color::rgba8(46, 184, 92) : Color::rgba8(226, 64, 64));
        if (correct) {
            p.line({s * 0.27f, s * 0.52f}, {s * 0.44f, s * 0.69f}, th, Color::white());
            p.line({s * 0.44f, s * 0.69f}, {s * 0.74f, s * 0.33f}, th, Color::white());
        } else {
            p.line({s * 0.32f, s * 0.32f}, {s * 0.68f, s * 0.68f}, th, Color::white());
            p.line({s * 0.68f, s * 0.32f}, {s * 0.32f, s * 0.68f}, th, Color::white());
        }
        return Sprite::create(t, correct ? "Tick" : "Cross");
    });
}

SpritePtr heartSprite() {
    return paintedSprite("Kit_Heart", 128, 128, [](Painter& p, float w, float h) {
        const Color red = Color::rgba8(236, 64, 88);
        p.circle({w * 0.32f, h * 0.36f}, w * 0.22f, red);
        p.circle({w * 0.68f, h * 0.36f}, w * 0.22f, red);
        // The triangle's top edge runs through both circles near their outer sides, joining them
        // into one outline that narrows to the tip.
        p.convex({{w * 0.11f, h * 0.44f}, {w * 0.89f, h * 0.44f}, {w * 0.5f, h * 0.9f}}, red);
        // Painted last, so that the translucent gleam lies over the red.
        p.circle({w * 0.28f, h * 0.3f}, w * 0.07f, Color(1, 1, 1, 0.5f));
    });
}

} // namespace games::scene
