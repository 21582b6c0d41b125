#pragma once
// Builds the loading scene (build index 1): a full-screen overlay canvas above the shell with
// a caption and a horizontal progress bar, faded in by QLoadingSceneManager.
#include "engine/scene/Scene.h"

class QLoadingScene {
public:
    static constexpr int kBuildIndex = 1;
    static constexpr const char* kName = "Loading";
    static constexpr int kSortingOrder = 100;

    static void build(engine::Scene& scene);
    // Registers the builder under build index 1.
    static void registerScene();
};
