#pragma once
// Fits an object of Q1's scene to the screen's shape: when it starts its scale is multiplied
// by (1920 / 1080) x (screen width / screen height) on every axis, so that a picture made
// for a 1080 x 1920 screen still fills a wider one.
#include "engine/core/Component.h"

class Q1_ScaleManager : public engine::Component {
public:
    void start() override;
    // The factor for a screen of this size (1 on a 1080 x 1920 screen).
    static float screenFactor(float width, float height);
};
