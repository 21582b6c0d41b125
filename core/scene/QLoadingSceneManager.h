#pragma once
// The loading scene's component (build index 1): hands its progress bar to the scene manager
// when it wakes and fades the scene in over 2 s.
#include <functional>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class QLoadingSceneManager : public engine::Component {
public:
    static inline engine::Ref<QLoadingSceneManager> inst;

    int sceneToLoadBuildIndex = 2;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::CanvasGroup> loadingSceneCanvasGroup;

    static constexpr float kFadeInSeconds = 2.0f;

    void awake() override;

    // Spare operations the app's flow does not use: load or unload the scene at
    // sceneToLoadBuildIndex with the bar following its progress every 0.1 s.
    void callRoutineForLoading();
    void callRoutineForUnloading(std::function<void()> action);

private:
    engine::Routine loadingRoutine();
    engine::Routine unloadingRoutine(std::function<void()> action);
};
