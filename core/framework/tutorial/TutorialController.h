#pragma once
// The tutorial of one game scene, created under the game's manager object when the game has
// an unseen tutorial. The game decides the course: it asks for each item's pop-up
// (createNextPopUpComponent), reports the player's action (MarkExpectedActionStatus: right
// slides the pop-up out, wrong shakes it) and ends the tutorial, which stores the visited
// flag "game_tutorial_<game id>" so that the tutorial is not offered again.
//
// Pop-ups are siblings of the controller (under the game's manager object). While any
// pop-up of the controller is on screen OnTutorialComponentActive last said true: the end of
// one pop-up's slide-out reports false only when no other pop-up of this controller is left.
// Once the controller is destroyed its pop-ups' buttons and timers do nothing.
#include <string>
#include <vector>

#include "core/catalogue/GameTutorialModel.h"
#include "core/framework/BaseController.h"
#include "core/framework/tutorial/ITutorial.h"
#include "core/framework/tutorial/TutorialItemConfig.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Tutorial {

class TutorialPopUpComponent;

class TutorialController : public BaseController, public Interfaces::ITutorial {
public:
    engine::Ref<engine::Transform> _tr;
    engine::Ref<engine::GameObject> _go;
    Model::GameTutorialModel currentGameTutorialModel;
    // Builds a pop-up under the given parent (the pop-up template).
    TutorialPopUpComponent* (*TutorialPopUpComponentPrefab)(engine::GameObject* parent) = nullptr;
    engine::Ref<TutorialPopUpComponent> currentComponent;  // the pop-up made last; may be gone
    int currentTutorialComponentIndex = 0;
    std::vector<Model::TutorialItemViewModel> TutorialPopUpComponentViewModels;
    engine::Event<> OnSkipTutorial;
    engine::Event<bool> OnTutorialComponentActive;
    engine::Event<bool> OnExpectedActionDone;

    static constexpr float kSlideOutX = 2000;
    static constexpr float kSlideOutSeconds = 0.5f;

    void awake() override;
    void start() override;

    bool IsTutorialDone() const { return isTutorialDone_; }
    // Setting it to true raises OnSkipTutorial, once: on the change to done.
    void setIsTutorialDone(bool done);

    void initController();
    void ClearTutorialComponentsList() override;
    // Shows item tutorialItemViewIndex in a new pop-up; nothing once the tutorial is done.
    // The camera is accepted and not used.
    void createNextPopUpComponent(const TutorialItemConfig& tutorialOptions, int tutorialItemViewIndex,
                                  engine::Camera* camera = nullptr);
    // true: HideCurrentComponent; false: shakes the current pop-up.
    void MarkExpectedActionStatus(bool isActionDone);
    void HideCurrentComponent() override;
    void MarkLastExpectedActionDone(int lastActionDoneIndex);
    // Removes the current pop-up at once (no slide-out, no event).
    void DestroyLastComponent();
    // Ends a slide-out: the pop-up's completion handler is removed and its object destroyed.
    void DestoryLastComponent(engine::GameObject* popUpObject);
    void ShowNextComponent() override;
    void setTutorialIsVisited();
    void DestroyTutorialController() override;
    void OnClickSkipTutorial() override;
    void CompleteTutorial();

    // Pop-ups of this controller still on screen (made and not yet slid out or removed).
    int popUpsOnScreen() const;

private:
    void forget(const TutorialPopUpComponent* popUp);

    bool isTutorialDone_ = false;
    std::vector<engine::Ref<TutorialPopUpComponent>> onScreen_;
};

} // namespace Tutorial
