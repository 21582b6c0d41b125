#pragma once
// Scenes are built by code: a builder function creates a scene's objects. Builders are
// registered by build index and by address; loads are additive and asynchronous (a few
// frames, with progress), unloads destroy every object of the scene.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace engine {

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    static void registerBuildScene(int buildIndex, const std::string& name, SceneBuilder builder);
    static void registerAddress(const std::string& address, SceneBuilder builder);
    static bool hasBuildScene(int buildIndex);
    static bool hasAddress(const std::string& address);
    static void clearRegistry();

    // Additive asynchronous loads. A missing scene completes as failed with no scene.
    static AsyncOperation loadSceneAsync(int buildIndex);
    static AsyncOperation loadAddressAsync(const std::string& address);
    // Loads at once (the first scene the runtime opens, tests).
    static Scene* loadSceneNow(int buildIndex);
    static Scene* loadAddressNow(const std::string& address);
    static Scene* createScene(const std::string& name);

    static AsyncOperation unloadSceneAsync(Scene* scene);
    static AsyncOperation unloadSceneAsync(int buildIndex);

    static Scene* activeScene();
    static bool setActiveScene(Scene* s);
    static Scene* getSceneByName(const std::string& name);
    static Scene* getSceneByBuildIndex(int buildIndex);
    static std::vector<Scene*> loadedScenes();
    static int sceneCount();

    // Frames a load takes (progress rises per frame); default 3.
    static void setLoadFrames(int frames);
    static bool busy();

    // Where root objects created now go: the scene being built, else the active scene.
    static Scene* sceneForNewObjects();

    // Driven by the engine once per frame.
    static void step();
    static void unloadAll();
};

} // namespace engine
