#pragma once
// Builds the core part of the main scene "Main": the main camera and the managers of the
// core layer, each on an object named after its class. The app's builder for "Main" calls
// this first and then adds the managers of the layers above.
#include "engine/scene/Scene.h"

class QMainScene {
public:
    static constexpr const char* kAddress = "Main";

    static void build(engine::Scene& scene);
};
