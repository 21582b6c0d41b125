/*
 * Binds component properties to the tween system: each function hands Tweens a getter and a setter
 * lambda that reach the property through the raw component pointer, which is also passed as the
 * tween's first argument. The fades go through Tweens::fade with a float alpha, the others through
 * Tweens::to with a value of the property's own type.
 */
#include "engine/render/RenderTweens.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween tweenFade(SpriteRenderer* s, float a, float d) {
    return Tweens::fade(s, [s] { return s->color; }, [s](Color c) { s->color = c; }, a, d);
}
Tween tweenColor(SpriteRenderer* s, Color to, float d) {
    return Tweens::to<Color>(s, [s] { return s->color; }, [s](Color c) { s->color = c; }, to, d);
}
Tween tweenMaterialColor(Renderer* r, Color to, float d) {
    return Tweens::to<Color>(r, [r] { return r->material.color; }, [r](Color c) { r->material.color = c; }, to, d);
}
Tween tweenMaterialFade(Renderer* r, float a, float d) {
    return Tweens::fade(r, [r] { return r->material.color; }, [r](Color c) { r->material.color = c; }, a, d);
}
Tween tweenOrthoSize(Camera* c, float to, float d) {
    return Tweens::to<float>(c, [c] { return c->orthographicSize; }, [c](float v) { c->orthographicSize = v; }, to, d);
}
Tween tweenFieldOfView(Camera* c, float to, float d) {
    return Tweens::to<float>(c, [c] { return c->fieldOfView; }, [c](float v) { c->fieldOfView = v; }, to, d);
}

} // namespace engine
