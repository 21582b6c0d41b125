#pragma once
// Builds the fit test's scene "FitTestGame": its own interface canvas with the scrolling
// background (two tiles), the container of the falling shapes with the five spawn points
// across the top and the end point below the bottom edge, the remember dialog, the inactivity
// pop-up, the completed dialog, the shape template and the controllers wired together.
#include "engine/scene/Scene.h"

class Fit_SceneBuilder {
public:
    static constexpr const char* kAddress = "FitTestGame";
    // Drawing order of its canvas: above the shell's main canvas, below the loading scene.
    static constexpr int kCanvasOrder = 10;

    static void registerScene();
    static void build(engine::Scene& scene);
};
