/*
 * Makes a game's tutorial controller from a template function and fills it from the preset
 * catalogue. The data flows one way: the game id selects a model, the model is stored in the new
 * controller, and the controller then unpacks its items.
 */
#include "core/framework/tutorial/QTutorialManager.h"

#include "core/QManagers.h"
#include "core/catalogue/QGamePresetManager.h"
#include "core/framework/tutorial/TutorialController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace engine;

void QTutorialManager::awake() {
    inst = this;
    QManagers::QTUTORIAL = this;
}

std::optional<Tutorial::Model::GameTutorialModel> QTutorialManager::GetTutorialDataWithGameId(
    const std::string& sceneId) const {
    if (QGamePresetManager* presets = QManagers::QGPM.get()) return presets->getGameTutorialDataWithGameId(sceneId);
    return std::nullopt;
}

Tutorial::TutorialController* QTutorialManager::activateTutorialControllerByGameId(const std::string& sceneId,
                                                                                 Transform* gameManagerTransform) {
    if (!tutorialControllerPrefab || !gameManagerTransform) {
        Log::error("Tutorial controller template or game manager missing: no tutorial for " + sceneId);
        return nullptr;
    }
    Tutorial::TutorialController* controller = tutorialControllerPrefab(gameManagerTransform->gameObject());
    if (!controller) return nullptr;
    controller->transform()->setPosition({0, 0, 0});
    controller->transform()->setRotation(Quat{});
    // A game without a catalogue tutorial still gets a controller, with a default model in place
    // of its own. The model has to be set before initController, which copies the item list out of
    // it.
    controller->currentGameTutorialModel = GetTutorialDataWithGameId(sceneId).value_or(Tutorial::Model::GameTutorialModel{});
    currentTutorialController = controller;
    controller->initController();
    return controller;
}
