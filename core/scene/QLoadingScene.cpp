/*
 * Puts the loading screen together in code and leaves the running of it to the component it adds
 * last. registerScene hands build to SceneManager under the index that QSceneManager loads. build
 * makes the root canvas first, hangs the background, caption and bar below it, then gives
 * QLoadingSceneManager references to the fill image and the canvas group.
 */
#include "core/scene/QLoadingScene.h"

#include "core/scene/QLoadingSceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

void QLoadingScene::registerScene() { SceneManager::registerBuildScene(kBuildIndex, kName, &QLoadingScene::build); }

void QLoadingScene::build(Scene&) {
    RectTransform* root = RectTransform::create("LoadingCanvas");
    auto* canvas = root->gameObject()->addComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kSortingOrder;
    root->gameObject()->addComponent<CanvasScaler>();
    auto* group = root->gameObject()->addComponent<CanvasGroup>();

    RectTransform* bg = RectTransform::create("Background", root->gameObject());
    bg->stretchToParent();
    bg->gameObject()->addComponent<Image>()->setColor(Color::rgba8(24, 27, 38));

    RectTransform* caption = RectTransform::create("Caption", root->gameObject());
    caption->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    caption->setSizeDelta({800, 120});
    caption->setAnchoredPosition({0, 120});
    auto* text = caption->gameObject()->addComponent<Text>();
    text->setText("Loading");
    text->setFontSize(64);
    text->setAlignment(TextAnchor::MiddleCenter);

    RectTransform* track = RectTransform::create("ProgressTrack", root->gameObject());
    track->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    track->setSizeDelta({720, 36});
    track->gameObject()->addComponent<Image>()->setColor(Color::rgba8(52, 57, 74));

    // As a stretched child of the track, the fill follows any change to the 720 by 36 size set
    // above.
    RectTransform* fill = RectTransform::create("ProgressBar", track->gameObject());
    fill->stretchToParent();
    auto* bar = fill->gameObject()->addComponent<Image>();
    bar->setColor(Color::rgba8(92, 196, 255));
    bar->setType(ImageType::Filled);
    bar->setFillMethod(FillMethod::Horizontal);
    bar->setFillOrigin(0);
    // The bar starts empty. Later code only changes this fraction: 0.25 shows 180 of the 720
    // units.
    bar->setFillAmount(0);

    // awake reads both fields below, so they must be set before it runs.
    auto* manager = root->gameObject()->addComponent<QLoadingSceneManager>();
    manager->progressBar = bar;
    manager->loadingSceneCanvasGroup = group;
}
