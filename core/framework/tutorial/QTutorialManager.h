#pragma once
// Creates the tutorial controller of a game scene: under the game's manager object, with the
// game's tutorial from the catalogue.
#include <optional>
#include <string>

#include "core/catalogue/GameTutorialModel.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Tutorial {
class TutorialController;
}

class QTutorialManager : public engine::Component {
public:
    static inline engine::Ref<QTutorialManager> inst;

    // Builds a controller (with its pop-up template) under the given parent.
    Tutorial::TutorialController* (*tutorialControllerPrefab)(engine::GameObject* parent) = nullptr;
    engine::Ref<Tutorial::TutorialController> currentTutorialController;

    void awake() override;

    // A new controller at the world origin under the game manager's object, holding the
    // game's tutorial; nullptr without a template or a transform.
    Tutorial::TutorialController* activateTutorialControllerByGameId(const std::string& sceneId,
                                                                     engine::Transform* gameManagerTransform);
    // The first catalogue tutorial of the game; none otherwise.
    std::optional<Tutorial::Model::GameTutorialModel> GetTutorialDataWithGameId(const std::string& sceneId) const;
};
