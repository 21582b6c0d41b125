#include "app/AppScenes.h"

#include "app/PhysicsSandbox.h"
#include "core/boot/QMainScene.h"
#include "core/boot/QStartSceneManager.h"
#include "core/framework/QDevLauncher.h"
#include "core/scene/QLoadingScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/SceneManager.h"
#include "games/GameScenes.h"
#include "shell/QShellDevOpen.h"
#include "shell/QShellMainScene.h"
#include "shell/onboarding/fittest/Fit_SceneBuilder.h"
#include "tests/core/demo/DemoTapGame.h"

namespace quorvel::app {

using namespace engine;

namespace {
constexpr const char* kBootScene = "Boot";
} // namespace

std::vector<std::string> appSceneAddresses() { return {kBootScene, QMainScene::kAddress, QLoadingScene::kName}; }

void registerScenes(const SceneOptions& options) {
    // Boot (build index 0): loads "Main", makes it active and removes itself.
    SceneManager::registerBuildScene(0, kBootScene, [](Scene&) {
        GameObject::create("QStartSceneManager")->addComponent<QStartSceneManager>();
    });
    QLoadingScene::registerScene();
    // The demo game of the game framework: reachable with the developer launcher only.
    if (options.scene == DemoTapGame::kGameId) DemoTapGame::registerScene();
    registerGameScenes();
    // The onboarding's fit test.
    Fit_SceneBuilder::registerScene();
    // The physics sandbox: a developer scene of the launcher only.
    if (options.scene == kPhysicsSandboxAddress) registerPhysicsSandbox();
    SceneManager::registerAddress(QMainScene::kAddress, [options](Scene& scene) {
        QShellMainScene::build(scene);
        if (!options.scene.empty()) QDevLauncher::build(options.scene);
        if (!options.scene.empty() || !options.open.empty()) QShellDevOpen::build(options.open);
        Log::info("Main scene loaded");
    });
}

void openFirstScene() { SceneManager::loadSceneNow(0); }

bool saveScreenshot(const std::string& file) { return RenderPipeline::saveScreenshot(file); }

} // namespace quorvel::app
