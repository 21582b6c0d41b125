/*
 * Registers a Prepare pass while enabled that copies the object's forward axis into the pipeline's
 * shared light direction, and restores the saved value on disable.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderPipeline.h"

namespace engine {

Vec3 Light::direction() const { return transform()->forward(); }

void Light::onEnable() {
    previous_ = RenderPipeline::lightDirection;
    Ref<Light> self(this);
    pass_ = RenderPipeline::addPass(RenderStage::Prepare, [self](RenderContext*, const Camera*) {
        if (Light* l = self.get()) RenderPipeline::lightDirection = l->direction();
    });
    RenderPipeline::lightDirection = direction();
}

void Light::onDisable() {
    // A zero pass_ means nothing is registered, so a repeated disable cannot restore a stale
    // direction.
    if (!pass_) return;
    RenderPipeline::removePass(pass_);
    pass_ = 0;
    RenderPipeline::lightDirection = previous_;
}

} // namespace engine
