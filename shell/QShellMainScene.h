#pragma once
// Builds the main scene "Main" as the app runs it, and as the shell's tests run it: the core
// managers, the cloud managers, the shell, then the game framework (whose count-down and
// game-over view go to the shell's manager).
#include "engine/scene/Scene.h"

class QShellMainScene {
public:
    static void build(engine::Scene& scene);
};
