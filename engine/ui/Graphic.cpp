/*
 * Runs the colour fade over time, caches the mesh, and answers hit tests and canvas lookups for
 * drawn elements. Fade progress runs from 0 to 1, where 1 means idle.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Graphic::crossFadeColor(Color target, float duration, bool ignoreTimeScale) {
    if (duration <= 0) {
        fade_ = fadeTo_ = target;
        fadeT_ = 1;
        return;
    }
    // Starts from the colour shown now, so a fade that interrupts another does not jump.
    fadeFrom_ = fade_;
    fadeTo_ = target;
    fadeDur_ = duration;
    fadeT_ = 0;
    fadeUnscaled_ = ignoreTimeScale;
}

void Graphic::update() {
    if (fadeT_ < 1) {
        fadeT_ = std::min(1.0f, fadeT_ + (fadeUnscaled_ ? Time::unscaledDeltaTime : Time::deltaTime) / fadeDur_);
        fade_ = Color::lerp(fadeFrom_, fadeTo_, fadeT_);
    }
}

void Graphic::onEnable() { dirty_ = true; }

const UIMesh& Graphic::mesh(float pixelScale) {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    // The pixel scale is part of the cache key, so a new scale also rebuilds the mesh.
    if (dirty_ || !(r == builtRect_) || pixelScale != builtScale_) {
        mesh_.clear();
        populateMesh(mesh_, r, pixelScale);
        builtRect_ = r;
        builtScale_ = pixelScale;
        dirty_ = false;
    }
    return mesh_;
}

bool Graphic::raycastLocal(Vec2 local) const {
    RectTransform* rt = rectTransform();
    return rt && rt->rect().contains(local);
}

// Skips disabled canvases and gives null when no enabled one is found.
Canvas* Graphic::canvas() const {
    for (GameObject* g = gameObject(); g; g = g->parent())
        if (auto* c = g->getComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

} // namespace engine
