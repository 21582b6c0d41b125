#include "core/boot/QStartSceneManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

void QStartSceneManager::awake() { startRoutine(LoadQuorvel("Main")); }

Routine QStartSceneManager::LoadQuorvel(std::string address) {
    AsyncOperation op = SceneManager::loadAddressAsync(address);
    op.setPriority(100);
    while (!op.isDone()) co_await nextFrame();
    if (!op.scene()) {
        // Nothing to show without the main scene: say so instead of leaving a blank screen.
        Log::error("The main scene could not be loaded: " + address);
        co_return;
    }
    SceneManager::setActiveScene(op.scene());
    SceneManager::unloadSceneAsync(0);
}
