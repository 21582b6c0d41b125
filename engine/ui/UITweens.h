#pragma once
// Tween shortcuts on UI elements, thin over the generic tweens (see engine/tween/Tween.h):
// fades of canvas groups and graphics (images, labels), colours, fill amounts, rect anchored
// positions, anchors and sizes, scroll positions and typed text. Each tween's target is the
// element given (Tweens::kill(element) stops it).
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Text;
class RectTransform;
class ScrollRect;

Tween tweenFade(CanvasGroup* g, float alpha, float duration);
// The graphic's alpha only; its colour channels stay free.
Tween tweenFade(Graphic* g, float alpha, float duration);
Tween tweenColor(Graphic* g, Color to, float duration);
// Clamped to 0..1 by the image.
Tween tweenFillAmount(Image* i, float to, float duration);

Tween tweenAnchorPos(RectTransform* r, Vec2 to, float duration);
Tween tweenAnchorPosX(RectTransform* r, float to, float duration);
Tween tweenAnchorPosY(RectTransform* r, float to, float duration);
Tween tweenAnchorMin(RectTransform* r, Vec2 to, float duration);
Tween tweenAnchorMax(RectTransform* r, Vec2 to, float duration);
Tween tweenSizeDelta(RectTransform* r, Vec2 to, float duration);
// One side of the size (the other stays as it is).
Tween tweenWidth(RectTransform* r, float to, float duration);
Tween tweenHeight(RectTransform* r, float to, float duration);

Tween tweenNormalizedPos(ScrollRect* s, Vec2 to, float duration);
Tween tweenHorizontalNormalizedPos(ScrollRect* s, float to, float duration);
Tween tweenVerticalNormalizedPos(ScrollRect* s, float to, float duration);

// The label's text typed over its current text (rich-text tags kept whole).
Tween tweenText(Text* t, std::string to, float duration, bool richText = true, ScrambleMode scramble = ScrambleMode::None,
                std::string scrambleChars = {});
Tween tweenFontSize(Text* t, int to, float duration);

} // namespace engine
