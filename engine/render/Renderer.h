#pragma once
// Base of everything drawn in the world by the cameras: sorting layer and order (negative
// orders draw below zero), a material, visibility and the visible/invisible callbacks sent
// to every component of the object when a camera starts or stops seeing it.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"

namespace engine {

class Camera;

class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& o);

    int sortingOrder = 0;
    int sortingLayerID = 0;  // value from SortingLayers
    Material material;

    const std::string& sortingLayerName() const;
    void setSortingLayerName(const std::string& name);

    // Whether some camera saw it in the last rendered frame.
    bool isVisible() const { return visible_; }
    // Bounding sphere in world space; false when there is nothing to draw.
    virtual bool worldBounds(Vec3& center, float& radius) const = 0;
    virtual void draw(RenderContext& ctx, const Camera& cam) = 0;

    void onEnable() override;
    void onDisable() override;

    // Pipeline bookkeeping.
    bool visible_ = false;
    bool seen_ = false;

private:
    mutable std::string layerName_;
};

} // namespace engine
