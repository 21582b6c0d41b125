/*
 * Brings the loading screen to life once it is built: awake hands over the bar and starts the
 * fade. The two routines are a separate path that works on sceneToLoadBuildIndex, polling the
 * operation into the bar and leaving the closing steps to a completion handler. Those handlers
 * capture the bar reference, not this, because they unload the scene this component lives in.
 */
#include "core/scene/QLoadingSceneManager.h"

#include <utility>

#include "core/QManagers.h"
#include "core/scene/QSceneManager.h"
#include "core/seams/IQUIManager.h"
#include "core/seams/Seam.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr float kPollSeconds = 0.1f;

void fillBar(const Ref<Image>& bar, float amount) {
    if (Image* b = bar.get()) b->setFillAmount(amount);
}

} // namespace

void QLoadingSceneManager::awake() {
    inst = this;
    // QSceneManager fills its own progressBar each frame and skips an empty one, so without this
    // hand-over the bar would stay at 0.
    if (QSceneManager* scm = QManagers::QSCM.get()) scm->progressBar = progressBar;
    if (CanvasGroup* group = loadingSceneCanvasGroup.get()) {
        group->alpha = 0;
        Ref<CanvasGroup> g(group);
        Tweens::to<float>(
            group, [g] { return g ? g->alpha : 1.0f; },
            [g](float a) {
                if (CanvasGroup* p = g.get()) p->alpha = a;
            },
            1.0f, kFadeInSeconds);
    }
}

void QLoadingSceneManager::callRoutineForLoading() { startRoutine(loadingRoutine()); }

void QLoadingSceneManager::callRoutineForUnloading(std::function<void()> action) {
    startRoutine(unloadingRoutine(std::move(action)));
}

Routine QLoadingSceneManager::loadingRoutine() {
    AsyncOperation op = SceneManager::loadSceneAsync(sceneToLoadBuildIndex);
    Ref<Image> bar = progressBar;
    op.onCompleted([bar] {
        fillBar(bar, 1);
        // 1 is the loading scene's own build index, so the bar is filled before this call.
        SceneManager::unloadSceneAsync(1);
        auto& ui = Seam<IQUIManager>::get();
        ui.setStateOfViewParent(ui.TopbarPanelParent.get(), true, false);
    });
    while (!op.isDone()) {
        fillBar(progressBar, op.progress());
        co_await seconds(kPollSeconds);
    }
    co_await endOfFrame();
}

Routine QLoadingSceneManager::unloadingRoutine(std::function<void()> action) {
    AsyncOperation op = SceneManager::unloadSceneAsync(sceneToLoadBuildIndex);
    Ref<Image> bar = progressBar;
    op.onCompleted([bar, action = std::move(action)] {
        fillBar(bar, 1);
        SceneManager::unloadSceneAsync(1);
        // An empty std::function would throw if called. The unload above is only requested, not
        // awaited, before action runs.
        if (action) action();
    });
    while (!op.isDone()) {
        fillBar(progressBar, op.progress());
        co_await seconds(kPollSeconds);
    }
}
