/*
 * Each function pairs a getter and a setter of one UI property with an end value and a duration,
 * and hands them to the generic tweens. The element is passed as the target as well, which is what
 * lets the tween be stopped through it. Values go through the element's setters where it has them,
 * so whatever a setter does on a change also happens during the tween.
 */
#include "engine/ui/UITweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {

// alpha is a plain field with no accessor pair, so lambdas stand in for one. They hold the raw
// pointer, and the value type is written out because lambdas don't state it.
Tween tweenFade(CanvasGroup* g, float alpha, float d) {
    return Tweens::to<float>(g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, alpha, d);
}

Tween tweenFade(Graphic* g, float alpha, float d) { return Tweens::fade(g, &Graphic::color, &Graphic::setColor, alpha, d); }
Tween tweenColor(Graphic* g, Color to, float d) { return Tweens::to(g, &Graphic::color, &Graphic::setColor, to, d); }
Tween tweenFillAmount(Image* i, float to, float d) { return Tweens::to(i, &Image::fillAmount, &Image::setFillAmount, to, d); }

Tween tweenAnchorPos(RectTransform* r, Vec2 to, float d) {
    return Tweens::to(r, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition, to, d);
}
// The number before the end value picks the axis, 0 for x and 1 for y, so x can be tweened while y
// is left to something else.
Tween tweenAnchorPosX(RectTransform* r, float to, float d) {
    return Tweens::toAxis(r, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition, 0, to, d);
}
Tween tweenAnchorPosY(RectTransform* r, float to, float d) {
    return Tweens::toAxis(r, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition, 1, to, d);
}
Tween tweenAnchorMin(RectTransform* r, Vec2 to, float d) {
    return Tweens::to(r, &RectTransform::anchorMin, &RectTransform::setAnchorMin, to, d);
}
Tween tweenAnchorMax(RectTransform* r, Vec2 to, float d) {
    return Tweens::to(r, &RectTransform::anchorMax, &RectTransform::setAnchorMax, to, d);
}
Tween tweenSizeDelta(RectTransform* r, Vec2 to, float d) {
    return Tweens::to(r, &RectTransform::sizeDelta, &RectTransform::setSizeDelta, to, d);
}
// Works on sizeDelta.x and not on a measured width, so the end value has to be given in sizeDelta
// terms.
Tween tweenWidth(RectTransform* r, float to, float d) {
    return Tweens::toAxis(r, &RectTransform::sizeDelta, &RectTransform::setSizeDelta, 0, to, d);
}
Tween tweenHeight(RectTransform* r, float to, float d) {
    return Tweens::toAxis(r, &RectTransform::sizeDelta, &RectTransform::setSizeDelta, 1, to, d);
}

// Moves both axes together; the two functions below use the single-axis accessors instead.
Tween tweenNormalizedPos(ScrollRect* s, Vec2 to, float d) {
    return Tweens::to<Vec2>(s, [s] { return s->normalizedPosition(); }, [s](Vec2 v) { s->setNormalizedPosition(v); }, to, d);
}
Tween tweenHorizontalNormalizedPos(ScrollRect* s, float to, float d) {
    return Tweens::to<float>(s, [s] { return s->horizontalNormalizedPosition(); }, [s](float v) { s->setHorizontalNormalizedPosition(v); },
                             to, d);
}
Tween tweenVerticalNormalizedPos(ScrollRect* s, float to, float d) {
    return Tweens::to<float>(s, [s] { return s->verticalNormalizedPosition(); }, [s](float v) { s->setVerticalNormalizedPosition(v); },
                             to, d);
}

// Both strings arrive by value and are moved on, which avoids a second copy of a long text.
Tween tweenText(Text* t, std::string to, float d, bool rich, ScrambleMode scramble, std::string chars) {
    return Tweens::text(t, &Text::text, &Text::setText, std::move(to), d, rich, scramble, std::move(chars));
}
Tween tweenFontSize(Text* t, int to, float d) { return Tweens::to(t, &Text::fontSize, &Text::setFontSize, to, d); }

} // namespace engine
