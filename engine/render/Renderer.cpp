/*
 * Ties a renderer's enabled state to the pipeline's list and translates its sorting layer between
 * id and name.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderPipeline.h"
#include "engine/render/SortingLayers.h"

namespace engine {

// The visibility flags are not copied, so a copy starts unseen.
Renderer::Renderer(const Renderer& o)
    : Component(o), sortingOrder(o.sortingOrder), sortingLayerID(o.sortingLayerID), material(o.material) {}

const std::string& Renderer::sortingLayerName() const {
    // Refreshed on each call, overwriting what earlier returned references show.
    layerName_ = SortingLayers::name(sortingLayerID);
    return layerName_;
}

void Renderer::setSortingLayerName(const std::string& name) { sortingLayerID = SortingLayers::value(name); }

void Renderer::onEnable() { RenderPipeline::addRenderer(this); }
void Renderer::onDisable() {
    RenderPipeline::removeRenderer(this);
    visible_ = false;
}

} // namespace engine
