#include "core/scene/QSceneManager.h"

#include <utility>

#include "core/QManagers.h"
#include "core/seams/IQUIManager.h"
#include "core/seams/Seam.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

IQUIManager& ui() { return Seam<IQUIManager>::get(); }

} // namespace

void QSceneManager::awake() {
    inst = this;
    QManagers::QSCM = this;
}

unsigned QSceneManager::beginTransition(const char* what, const std::string& address) {
    if (transitionRunning_) {
        Log::warning(std::string("Scene transition refused while another one runs: ") + what +
                     (address.empty() ? std::string() : " " + address));
        return 0;
    }
    transitionRunning_ = true;
    if (++transitionId_ == 0) ++transitionId_;
    return transitionId_;
}

void QSceneManager::endTransition(unsigned id) {
    if (id == transitionId_) transitionRunning_ = false;
}

// --- Load --------------------------------------------------------------------------------

void QSceneManager::LoadSceneAdditiveAddressable(const std::string& address) {
    if (transitionRunning_) {
        beginTransition("load", address);  // logs the refusal
        return;
    }
    if (Scene* loaded = activeGameInstance.get()) {
        // One game scene at a time: the one on screen is unloaded first.
        Log::warning("Scene load refused: the game scene " + loaded->name() + " is still loaded");
        return;
    }
    // An address without a scene (a catalogue game not built yet) goes through the loading
    // scene like any other and comes back to the shell when the load brings nothing.
    if (!SceneManager::hasAddress(address))
        Log::warning("No scene at address " + Log::escaped(address) + ": back to the shell after loading");
    startRoutine(loadGameAddressable(address));
}

void QSceneManager::ReloadCurrentScene(const std::string& address) { LoadSceneAdditiveAddressable(address); }

Routine QSceneManager::loadGameAddressable(std::string address) {
    const unsigned id = beginTransition("load", address);
    if (!id) co_return;
    TransitionGuard guard{Ref<QSceneManager>(this), id};
    rememberMainCamera();

    AsyncOperation loading = SceneManager::loadSceneAsync(LoadingSceneBuildIndex);
    ui().setStateOfMainMenu(false);
    ui().setStateOfViewParent(ui().MainUIParent.get(), false, false);
    // The loading scene is on screen before the game's load starts, so that its bar shows
    // the whole load.
    while (!loading.isDone()) co_await nextFrame();

    AsyncOperation op = SceneManager::loadAddressAsync(address);
    op.setPriority(kLoadPriority);
    while (!op.isDone()) {
        if (Image* bar = progressBar.get()) bar->setFillAmount(op.progress());
        co_await nextFrame();
    }
    if (Image* bar = progressBar.get()) bar->setFillAmount(op.progress());
    co_await endOfFrame();

    Scene* scene = op.scene();
    if (!scene) {
        Log::error("The scene " + Log::escaped(address) + " could not be loaded: back to the shell");
        progressBar.reset();
        SceneManager::unloadSceneAsync(LoadingSceneBuildIndex);
        returnToShell();
        co_return;
    }
    activeGameInstance = scene;
    CurrentActiveScene = address;
    progressBar.reset();
    SceneManager::setActiveScene(scene);
    ui().setStateOfViewParent(ui().TopbarPanelParent.get(), true, false);
    AsyncOperation gone = SceneManager::unloadSceneAsync(LoadingSceneBuildIndex);
    while (!gone.isDone()) co_await nextFrame();
}

void QSceneManager::returnToShell() {
    // The shell's own way home: its tab, or the info view of a workout that runs.
    ui().OnReturnToHomeScreen();
}

// --- Unload ------------------------------------------------------------------------------

void QSceneManager::UnloadAddressable(std::function<void()> callback) {
    startRoutine(UnloadGameAddressable(std::move(callback)));
}

Routine QSceneManager::UnloadGameAddressable(std::function<void()> callback) {
    const unsigned id = beginTransition("unload", CurrentActiveScene);
    if (!id) co_return;
    TransitionGuard guard{Ref<QSceneManager>(this), id};

    AsyncOperation loading = SceneManager::loadSceneAsync(LoadingSceneBuildIndex);
    // The loading scene covers the game before the game goes.
    while (!loading.isDone()) co_await nextFrame();

    Scene* game = activeGameInstance.get();
    if (!game) Log::warning("No game scene to unload");
    AsyncOperation op = SceneManager::unloadSceneAsync(game);
    while (!op.isDone()) {
        if (Image* bar = progressBar.get()) bar->setFillAmount(op.progress());
        co_await nextFrame();
    }
    if (Image* bar = progressBar.get()) bar->setFillAmount(op.progress());
    activeGameInstance.reset();
    // A game leaves the clock and the camera as it found them.
    Time::timeScale = 1;
    restoreMainCamera();

    co_await seconds(kUnloadPause);

    AsyncOperation cover = SceneManager::unloadSceneAsync(LoadingSceneBuildIndex);
    progressBar.reset();
    // The callback shows the view that follows: the loading scene's cover is gone by then.
    while (!cover.isDone()) co_await nextFrame();
    if (Scene* main = SceneManager::getSceneByName("Main")) SceneManager::setActiveScene(main);
    endTransition(id);
    if (callback) callback();
}

// --- Main camera -------------------------------------------------------------------------

void QSceneManager::rememberMainCamera() {
    Camera* cam = ui().mainCamera.get();
    if (!cam) cam = Camera::main();
    camera_ = {};
    if (!cam) return;
    camera_.camera = cam;
    camera_.position = cam->transform()->position();
    camera_.rotation = cam->transform()->rotation();
    camera_.orthographic = cam->orthographic;
    camera_.orthographicSize = cam->orthographicSize;
    camera_.fieldOfView = cam->fieldOfView;
}

void QSceneManager::restoreMainCamera() {
    Camera* cam = camera_.camera.get();
    if (!cam) return;
    cam->transform()->setPosition(camera_.position);
    cam->transform()->setRotation(camera_.rotation);
    cam->orthographic = camera_.orthographic;
    cam->orthographicSize = camera_.orthographicSize;
    cam->fieldOfView = camera_.fieldOfView;
}
