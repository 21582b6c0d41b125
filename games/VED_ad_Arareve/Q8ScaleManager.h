#pragma once
// Fits its object to the screen's aspect: when it starts, its local scale is multiplied by
// (1920 / 1080) x (screen width / screen height), 1 on a 1080 x 1920 portrait screen.
#include "engine/core/Component.h"

class Q8ScaleManager : public engine::Component {
public:
    void start() override;
    // The factor for a screen of width x height pixels.
    static float factorFor(float width, float height);
};
