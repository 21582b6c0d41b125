#pragma once
// Tween shortcuts on world renderers and cameras: sprite fades and colours, material tint,
// orthographic size and field of view. Targets are the components given.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class SpriteRenderer;
class Renderer;
class Camera;

Tween tweenFade(SpriteRenderer* s, float alpha, float duration);
Tween tweenColor(SpriteRenderer* s, Color to, float duration);
Tween tweenMaterialColor(Renderer* r, Color to, float duration);
Tween tweenMaterialFade(Renderer* r, float alpha, float duration);
Tween tweenOrthoSize(Camera* c, float to, float duration);
Tween tweenFieldOfView(Camera* c, float to, float duration);

} // namespace engine
