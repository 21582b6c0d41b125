/*
 * Runs a tutorial as a series of pop-ups that the game requests one by one. Each new pop-up
 * becomes the current one and joins the on-screen list; a right action, the continue button or its
 * own timer leads to HideCurrentComponent, which slides it out, updates the list and destroys it.
 * Skipping and completing both end in OnSkipTutorial, whose handler stores the visited flag and
 * destroys the controller. The model must be in place before initController, and the list before
 * the first pop-up is requested.
 */
#include "core/framework/tutorial/TutorialController.h"

#include <algorithm>

#include "core/QManagers.h"
#include "core/boot/QUtils.h"
#include "core/framework/tutorial/TutorialPopUpComponent.h"
#include "core/scene/QSceneManager.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace Tutorial {

void TutorialController::awake() {
    _tr = transform();
    _go = gameObject();
}

// The controller reacts to its own events from here on. A skip or an action result raised before
// start does not reach these two handlers.
void TutorialController::start() {
    OnSkipTutorial.add(this, [this] { DestroyTutorialController(); });
    OnExpectedActionDone.add(this, [this](bool done) { MarkExpectedActionStatus(done); });
}

// The flag is stored before the event goes out, so a handler that asks IsTutorialDone already sees
// true. Setting true twice raises once; true, false, true raises twice.
void TutorialController::setIsTutorialDone(bool done) {
    const bool changed = done && !isTutorialDone_;
    isTutorialDone_ = done;
    if (changed) OnSkipTutorial.raise();
}

void TutorialController::initController() {
    ClearTutorialComponentsList();
    TutorialPopUpComponentViewModels = currentGameTutorialModel.TutorialItemList;
}

void TutorialController::ClearTutorialComponentsList() { TutorialPopUpComponentViewModels.clear(); }

void TutorialController::createNextPopUpComponent(const TutorialItemConfig& tutorialOptions, int tutorialItemViewIndex,
                                                  Camera*) {
    if (isTutorialDone_) return;
    currentTutorialComponentIndex = tutorialItemViewIndex;
    if (!TutorialPopUpComponentPrefab) {
        Log::error("Tutorial pop-up template is missing");
        return;
    }
    GameObject* parent = gameObject()->parent();
    TutorialPopUpComponent* popUp = TutorialPopUpComponentPrefab(parent);
    if (!popUp) return;
    currentComponent = popUp;
    onScreen_.emplace_back(popUp);
    // The owner first, so that the pop-up's hiding timer knows whom to tell.
    popUp->tutorialController = this;
    // An index outside the list still gives a pop-up: it receives no item, so it keeps the
    // template's text unless the options carry a custom message. With three items, 0 to 2 are in
    // range; 3 and -1 are not.
    const bool inRange =
        tutorialItemViewIndex >= 0 && static_cast<size_t>(tutorialItemViewIndex) < TutorialPopUpComponentViewModels.size();
    if (!inRange) Log::warning("Tutorial item " + std::to_string(tutorialItemViewIndex) + " does not exist");
    popUp->loadViewModel(inRange ? &TutorialPopUpComponentViewModels[static_cast<size_t>(tutorialItemViewIndex)] : nullptr);
    popUp->initOptions(tutorialOptions);
    // The handle is kept in the pop-up itself, so that whichever path removes the pop-up can
    // detach exactly this handler.
    popUp->readyHandle = popUp->OnReadyForNextTutorialItem.add(this, [this](int id) { MarkLastExpectedActionDone(id); });
    // Raised for every pop-up, so listeners may hear true several times before one false.
    OnTutorialComponentActive.raise(true);
}

void TutorialController::MarkExpectedActionStatus(bool isActionDone) {
    if (isActionDone) {
        HideCurrentComponent();
        return;
    }
    Log::info("Publish message to not done to pop up component.");
    if (TutorialPopUpComponent* popUp = currentComponent.get()) popUp->ShakeComponent();
}

void TutorialController::HideCurrentComponent() {
    Log::info("Hide current component");
    TutorialPopUpComponent* popUp = currentComponent.get();
    if (!popUp) return;
    popUp->hideIndicator();
    Ref<GameObject> remembered(popUp->gameObject());
    Ref<TutorialPopUpComponent> ending(popUp);
    RectTransform* slide = popUp->popUpComponent.get();
    // The pop-up leaves the list before the count is taken. It is still active at this point and
    // would otherwise count itself, and false would not be reported for the last one. The Refs are
    // used because the pop-up may be removed by another path while it slides.
    auto finish = [this, remembered, ending] {
        forget(ending.get());
        if (popUpsOnScreen() == 0) OnTutorialComponentActive.raise(false);
        if (GameObject* go = remembered.get()) {
            go->setActive(false);
            DestoryLastComponent(go);
        }
    };
    // Without a part to slide, the removal happens within this call.
    if (!slide) {
        finish();
        return;
    }
    // Only x moves; y stays as it is. The tween is bound to the controller because finish uses its
    // list and event.
    Tweens::toAxis(slide, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition, 0, kSlideOutX,
                   kSlideOutSeconds)
        .bindTo(this)
        .onComplete(finish);
}

void TutorialController::MarkLastExpectedActionDone(int) { HideCurrentComponent(); }

// The handler is detached before the object goes, so a late completion from this pop-up cannot
// hide whichever one is current by then.
void TutorialController::DestroyLastComponent() {
    TutorialPopUpComponent* popUp = currentComponent.get();
    if (!popUp) return;
    if (popUp->readyHandle) popUp->OnReadyForNextTutorialItem.remove(popUp->readyHandle);
    popUp->readyHandle = 0;
    forget(popUp);
    popUp->gameObject()->setActive(false);
    GameObject::destroy(popUp->gameObject());
}

void TutorialController::DestoryLastComponent(GameObject* popUpObject) {
    if (!popUpObject) return;
    // The handler goes from the pop-up being destroyed, so that a newer pop-up still reports
    // its own completion.
    if (auto* popUp = popUpObject->getComponent<TutorialPopUpComponent>()) {
        if (popUp->readyHandle) popUp->OnReadyForNextTutorialItem.remove(popUp->readyHandle);
        popUp->readyHandle = 0;
        forget(popUp);
    }
    GameObject::destroy(popUpObject);
}

// Moves the index only; the game still has to request the pop-up. The upper limit is the item
// count, one past the last item: with three items, 2 becomes 3 and a further call leaves it at 3.
void TutorialController::ShowNextComponent() {
    const int count = static_cast<int>(TutorialPopUpComponentViewModels.size());
    currentTutorialComponentIndex = std::clamp(currentTutorialComponentIndex + 1, 0, count);
}

void TutorialController::setTutorialIsVisited() {
    QUtils* utils = QManagers::QUTILS.get();
    QSceneManager* scenes = QManagers::QSCM.get();
    if (!utils || !scenes) {
        Log::error("Tutorial visited flag not written: the main scene's managers are missing");
        return;
    }
    // The flag is filed under the scene that is active now, so this has to run while the game's
    // scene is still the current one.
    utils->setGameTutorialVisited(scenes->CurrentActiveScene, true);
}

// The flag is written before the destruction is requested, and a failure to write it does not keep
// the controller alive.
void TutorialController::DestroyTutorialController() {
    setTutorialIsVisited();
    if (GameObject* go = _go.get()) GameObject::destroy(go);
    else Log::info("Tutorial component reference of gameObject is missing, can not destroy it.");
}

// Raises the event directly and leaves the done flag as it is, whereas CompleteTutorial goes
// through the flag.
void TutorialController::OnClickSkipTutorial() { OnSkipTutorial.raise(); }

void TutorialController::CompleteTutorial() { setIsTutorialDone(true); }

// Pop-ups that are inactive or already marked for destruction do not count, even if they are still
// in the list.
int TutorialController::popUpsOnScreen() const {
    int n = 0;
    for (const auto& r : onScreen_)
        if (TutorialPopUpComponent* p = r.get(); p && !p->destroyRequested() && p->gameObject()->activeSelf()) ++n;
    return n;
}

// Entries whose pop-up no longer exists are dropped as well, so a null argument simply tidies the
// list and a repeated call for the same pop-up does no harm.
void TutorialController::forget(const TutorialPopUpComponent* popUp) {
    std::erase_if(onScreen_, [popUp](const Ref<TutorialPopUpComponent>& r) { return !r || r.get() == popUp; });
}

} // namespace Tutorial
