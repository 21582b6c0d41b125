#pragma once
// A camera looking along its object's forward axis (+z), world y up. Orthographic (size =
// half the view height in world units) or perspective (vertical field of view in degrees),
// with a clip range and a normalised viewport rectangle. Screen points are pixels from the
// bottom-left corner, y up; a screen point's z is the distance along the camera's forward.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

enum class CameraClearFlags { SolidColor, DepthOnly, Nothing };

class Camera : public Component {
public:
    QV_CLONABLE(Camera)

    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect{0, 0, 1, 1};  // normalised viewport
    float depth = 0;        // cameras draw in rising depth
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color::rgba8(25, 28, 36);
    unsigned cullingMask = 0xFFFFFFFFu;  // bit per object layer
    // When set, the camera draws into this texture instead of the screen.
    TexturePtr targetTexture;

    // The enabled camera tagged "MainCamera", else the first enabled camera.
    static Camera* main();
    // Enabled cameras in drawing order (depth, then creation).
    static std::vector<Camera*> allCameras();

    Rect pixelRect() const;
    float pixelWidth() const { return pixelRect().width; }
    float pixelHeight() const { return pixelRect().height; }
    float aspect() const;

    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Vec3 screenToViewportPoint(Vec3 screen) const;
    Vec3 viewportToScreenPoint(Vec3 viewport) const;
    Ray screenPointToRay(Vec3 screen) const;
    Ray viewportPointToRay(Vec3 viewport) const;

    // View space: x right, y up, z forward (distance in front of the camera).
    Vec3 worldToView(Vec3 world) const;
    Vec3 viewToWorld(Vec3 view) const;
    // View space to normalised device coordinates (-1..1 inside the view).
    Vec2 viewToNdc(Vec3 view) const;
    // Whether a sphere is (partly) inside the view volume.
    bool sphereVisible(Vec3 center, float radius) const;

    void onEnable() override;
    void onDisable() override;

    // Screen size the camera maps to (the render target's or the application's).
    Vec2 targetSize() const;
    uint64_t order_ = 0;
};

} // namespace engine
