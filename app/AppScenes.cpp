#include "app/AppScenes.h"

#include "app/PhysicsSandbox.h"
#include "app/ToolkitDemo.h"
#include "cloud/QCloudScene.h"
#include "core/boot/QMainScene.h"
#include "core/boot/QStartSceneManager.h"
#include "core/framework/QDevLauncher.h"
#include "core/framework/QGameFrameworkBuilder.h"
#include "core/scene/QLoadingScene.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UI.h"
#include "games/GameScenes.h"
#include "tests/core/demo/DemoTapGame.h"

namespace quorvel::app {

using namespace engine;

namespace {
constexpr const char* kBootScene = "Boot";
} // namespace

std::vector<std::string> appSceneAddresses() { return {kBootScene, QMainScene::kAddress, QLoadingScene::kName}; }

void registerScenes(const std::string& devSceneAddress) {
    // Boot (build index 0): loads "Main", makes it active and removes itself.
    SceneManager::registerBuildScene(0, kBootScene, [](Scene&) {
        GameObject::create("QStartSceneManager")->addComponent<QStartSceneManager>();
    });
    QLoadingScene::registerScene();
    // "Main": the core managers first; the layers above add theirs after them.
    // The demo game of the game framework: reachable with the developer launcher only.
    if (devSceneAddress == DemoTapGame::kGameId) DemoTapGame::registerScene();
    registerGameScenes();
    // The physics sandbox: a developer scene of the launcher only.
    if (devSceneAddress == kPhysicsSandboxAddress) registerPhysicsSandbox();
    SceneManager::registerAddress(QMainScene::kAddress, [devSceneAddress](Scene& scene) {
        QMainScene::build(scene);
        QCloudScene::build(scene);
        if (devSceneAddress.empty()) buildToolkitDemo();
        // The game framework: audio, score hand-over, count-down, game-over view, tutorials.
        Canvas* mainCanvas = UI::canvas("MainCanvas", 0);
        QGameFrameworkBuilder::build(mainCanvas);
        if (!devSceneAddress.empty()) QDevLauncher::build(devSceneAddress, mainCanvas);
        Log::info("Main scene loaded");
    });
}

void openFirstScene(const std::string&) { SceneManager::loadSceneNow(0); }

bool saveScreenshot(const std::string& file) { return RenderPipeline::saveScreenshot(file); }

} // namespace quorvel::app
