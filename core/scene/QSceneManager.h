#pragma once
// The only component that puts a game scene on screen and takes it away again. A game
// scene is the scene at the address of its game id, loaded additively next to "Main"; both
// directions pass through the loading scene (build index 1), whose progress bar is filled
// once per frame with the load's progress.
//
// One transition at a time: a load or unload asked for while one runs is refused with a
// log line. An address with no scene is logged and, after the loading scene, the shell
// comes back on screen. When a game scene has gone, the time scale is back at 1 and the
// main camera is where it was before the game.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

class QSceneManager : public engine::Component {
public:
    static inline engine::Ref<QSceneManager> inst;

    // Address (game id) of the game scene loaded last; kept after it has been unloaded.
    std::string CurrentActiveScene;
    // The game scene loaded last; empty once it has been unloaded.
    engine::Ref<engine::Scene> activeGameInstance;
    int LoadingSceneBuildIndex = 1;
    // The loading scene's bar while a loading scene is present.
    engine::Ref<engine::Image> progressBar;

    static constexpr int kLoadPriority = 100;
    static constexpr float kUnloadPause = 1.5f;

    void awake() override;

    // Starts the game scene at address behind the loading scene; returns at once.
    void LoadSceneAdditiveAddressable(const std::string& address);
    // The same; the game-over view's restart calls it with CurrentActiveScene.
    void ReloadCurrentScene(const std::string& address);
    // Takes the current game scene away, then calls callback; returns at once.
    void UnloadAddressable(std::function<void()> callback);
    // The routine behind UnloadAddressable (the shell's game exit starts it on this object).
    engine::Routine UnloadGameAddressable(std::function<void()> callback);

    // Whether a load or unload is running.
    bool isTransitionRunning() const { return transitionRunning_; }

private:
    engine::Routine loadGameAddressable(std::string address);
    // Marks a transition as running and returns its number; 0 (and a log line) when one
    // already runs.
    unsigned beginTransition(const char* what, const std::string& address);
    void rememberMainCamera();
    void restoreMainCamera();
    // Shows the shell again after a load that brought no scene.
    void returnToShell();

    // Ends the transition numbered id (a later one is left running).
    void endTransition(unsigned id);
    // Ends its transition when the routine holding it ends, however it ends.
    struct TransitionGuard {
        engine::Ref<QSceneManager> manager;
        unsigned id;
        ~TransitionGuard() {
            if (auto* m = manager.get()) m->endTransition(id);
        }
    };

    bool transitionRunning_ = false;
    unsigned transitionId_ = 0;
    struct CameraState {
        engine::Ref<engine::Camera> camera;
        engine::Vec3 position{};
        engine::Quat rotation{};
        bool orthographic = true;
        float orthographicSize = 5;
        float fieldOfView = 60;
    } camera_;
};
