#include "app/AppScenes.h"

#include "app/ToolkitDemo.h"
#include "core/boot/QMainScene.h"
#include "core/boot/QStartSceneManager.h"
#include "core/scene/QLoadingScene.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"

namespace quorvel::app {

using namespace engine;

void registerScenes(const std::string&) {
    // Boot (build index 0): loads "Main", makes it active and removes itself.
    SceneManager::registerBuildScene(0, "Boot", [](Scene&) {
        GameObject::create("QStartSceneManager")->addComponent<QStartSceneManager>();
    });
    QLoadingScene::registerScene();
    // "Main": the core managers first; the layers above add theirs after them.
    SceneManager::registerAddress(QMainScene::kAddress, [](Scene& scene) {
        QMainScene::build(scene);
        buildToolkitDemo();
        Log::info("Main scene loaded");
    });
}

void openFirstScene(const std::string&) { SceneManager::loadSceneNow(0); }

bool saveScreenshot(const std::string& file) { return RenderPipeline::saveScreenshot(file); }

} // namespace quorvel::app
