#pragma once
// A sprite (or plain colour) in a rectangle: simple, nine-sliced or filled. Fills run
// horizontally, vertically or radially (90, 180, 360 degrees) from an origin; the fill amount
// is clamped to 0..1.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Origins: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1; Radial360 Bottom 0, Right 1,
// Top 2, Left 3; Radial180 the same edges; Radial90 BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3.

class Image : public Graphic, public ILayoutElement {
public:
    QV_CLONABLE(Image)

    SpritePtr sprite() const { return sprite_; }
    void setSprite(SpritePtr s);
    ImageType type() const { return type_; }
    void setType(ImageType t) { type_ = t; setVerticesDirty(); }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; setVerticesDirty(); }
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int o) { fillOrigin_ = o; setVerticesDirty(); }
    bool fillClockwise() const { return clockwise_; }
    void setFillClockwise(bool c) { clockwise_ = c; setVerticesDirty(); }
    float fillAmount() const { return fill_; }
    void setFillAmount(float f);
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool p) { preserveAspect_ = p; setVerticesDirty(); }
    float pixelsPerUnitMultiplier = 1;

    // Sizes the rectangle to the sprite's pixels.
    void setNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void populateMesh(UIMesh& m, const Rect& r, float pixelScale) override;

private:
    void radial(UIMesh& m, const Rect& r, float u0, float v0, float u1, float v1);
    SpritePtr sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool clockwise_ = true;
    float fill_ = 1;
    bool preserveAspect_ = false;
};

} // namespace engine
