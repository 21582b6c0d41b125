#pragma once
// A scene singleton of component type T: Instance is the one object of type T in the loaded
// scenes, created (as "(scene singleton) <type>") when there is none. No class of the game
// derives from it; it is kept for scene components that want one shared instance. Nothing
// once the application is quitting. Play runs on the main thread only, so the cached
// instance needs no lock.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Quorvel_rotf {

template <class T>
class SingletonBehaviour {
public:
    static T* Instance() {
        if (_applicationIsQuitting || engine::Application::quitRequested) return nullptr;
        if (T* cached = _instance.get()) return cached;
        const auto found = engine::Engine::findObjectsOfType<T>();
        if (!found.empty()) _instance = found.front();
        if (found.size() > 1) {
            engine::Log::error("[SceneSingleton (" + sceneName() +
                               ")] Something went really wrong - there should never be more than 1 singleton! Reopening the "
                               "scene might fix it.");
        } else if (found.empty()) {
            engine::GameObject* go = engine::GameObject::create("(scene singleton) " + typeName());
            _instance = go->addComponent<T>();
            engine::Log::info("[SceneSingleton (" + sceneName() + ")] An instance of " + typeName() +
                              " is needed in the scene, so '" + go->name() + "' was created.");
        } else {
            engine::Log::info("[SceneSingleton (" + sceneName() + ")] Using instance already created: " +
                              found.front()->gameObject()->name());
        }
        return _instance.get();
    }

    static void OnApplicationQuit() { _applicationIsQuitting = true; }

private:
    static std::string sceneName() {
        engine::Scene* scene = engine::SceneManager::activeScene();
        return scene ? scene->name() : std::string();
    }
    static std::string typeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
    }

    static inline engine::Ref<T> _instance;
    static inline bool _applicationIsQuitting = false;
};

} // namespace Quorvel_rotf
