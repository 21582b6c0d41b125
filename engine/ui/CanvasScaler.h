#pragma once
// Scales a root canvas to the screen: constant pixel size, or scale with screen size from a
// reference resolution (1080 x 1920), matching width (0), height (1) or in between (logarithmic).
#include "engine/ui/UIBehaviour.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public UIBehaviour {
public:
    QV_CLONABLE(CanvasScaler)
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;
    float scaleFactor = 1;  // constant pixel size
    float referencePixelsPerUnit = 100;

    float computeScale(Vec2 screen) const;
};

} // namespace engine
