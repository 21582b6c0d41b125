#include "app/AppScenes.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"

namespace quorvel::app {
namespace {

using namespace engine;

// Boot: loads "Main" additively, makes it active and unloads the boot scene.
class BootLoader : public Component {
public:
    void awake() override { startRoutine(load("Main")); }
    Routine load(std::string address) {
        AsyncOperation op = SceneManager::loadAddressAsync(address);
        op.setPriority(100);
        while (!op.isDone()) co_await nextFrame();
        SceneManager::setActiveScene(op.scene());
        SceneManager::unloadSceneAsync(0);
    }
};

} // namespace

void registerScenes(const std::string&) {
    SceneManager::registerBuildScene(0, "Boot", [](Scene&) {
        GameObject::create("QStartSceneManager")->addComponent<BootLoader>();
    });
    SceneManager::registerAddress("Main", [](Scene&) {
        GameObject::create("Placeholder");
        Log::info("Main scene loaded");
    });
}

void openFirstScene(const std::string&) { SceneManager::loadSceneNow(0); }

bool saveScreenshot(const std::string&) {
    Log::error("Screenshots need the renderer");
    return false;
}

} // namespace quorvel::app
