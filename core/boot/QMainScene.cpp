/*
 * Creates the orthographic main camera first and then one object per core manager. Each manager
 * goes through the same helper, which names the object and attaches the component.
 */
#include "core/boot/QMainScene.h"

#include "core/anchors/QAnchorManager.h"
#include "core/boot/QMainManager.h"
#include "core/boot/QUtils.h"
#include "core/catalogue/QGamePresetManager.h"
#include "core/input/QInputManager.h"
#include "core/localization/QLocalizationManager.h"
#include "core/scene/QSceneManager.h"
#include "core/tasks/KitTaskManager.h"
#include "core/texts/QTexts.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

template <class T>
T* manager(const char* name) {
    // Returns the new component so that a caller can go on with its set-up in the same statement,
    // as build does with createMarkers.
    return GameObject::create(name)->addComponent<T>();
}

} // namespace

void QMainScene::build(Scene&) {
    GameObject* cameraObject = GameObject::create("Main Camera");
    cameraObject->setTag("MainCamera");
    auto* camera = cameraObject->addComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5;
    cameraObject->transform()->setPosition({0, 0, -10});

    manager<QMainManager>("QMainManager");
    manager<QSceneManager>("QSceneManager");
    manager<QTexts>("QTexts");
    manager<QGamePresetManager>("QGamePresetManager");
    manager<QUtils>("QUtils");
    manager<KitTaskManager>("KitTaskManager");
    // The markers are created here, before the localization and input managers are added.
    manager<QAnchorManager>("QAnchorManager")->createMarkers();
    manager<QLocalizationManager>("QLocalizationManager");
    manager<QInputManager>("QInputManager");
}
