/*
 * Puts an object in the scene whose routine waits until the catalogue data and the scene manager
 * are there, then has the scene manager open the stored address on top.
 */
#include "core/framework/QDevLauncher.h"

#include "core/QManagers.h"
#include "core/catalogue/QGamePresetManager.h"
#include "core/scene/QSceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace engine;

QDevLauncher* QDevLauncher::build(const std::string& address) {
    auto* launcher = GameObject::create("QDevLauncher")->addComponent<QDevLauncher>();
    launcher->address = address;
    return launcher;
}

void QDevLauncher::start() { startRoutine(launchWhenReady()); }

Routine QDevLauncher::launchWhenReady() {
    // Each manager is tested for null, as neither need exist when the routine begins.
    co_await until([] { return QManagers::QGPM && QManagers::QGPM->gameDataReady && QManagers::QSCM; });
    co_await nextFrame();
    Log::info("Developer launcher: opening " + Log::escaped(address));
    play();
}

void QDevLauncher::play() {
    if (QSceneManager* scenes = QManagers::QSCM.get()) scenes->LoadSceneAdditiveAddressable(address);
}
