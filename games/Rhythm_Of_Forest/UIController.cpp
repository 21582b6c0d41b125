/*
 * Plays the interface's animations, writes the trial count and passes a reload on to the manager,
 * skipping a step whose reference is not set.
 */
#include "games/Rhythm_Of_Forest/UIController.h"

#include "games/Rhythm_Of_Forest/GameManager.h"

namespace Quorvel_rotf {

void UIController::PlayStartAnimation() {
    if (engine::Animator* animator = _transition.get()) animator->play("Start");
}

void UIController::ShowEndGamePanel(bool /*success*/) {
    // The result is not used, so both outcomes activate the same panel and play the same state.
    ActivateEndGamePanel();
    if (engine::Animator* animator = _transition.get()) animator->play("End");
}

void UIController::Transition() {
    if (engine::Animator* animator = _transition.get()) animator->setTrigger(Transition1);
}

void UIController::UpdateTrialCount() {
    GameManager* manager = GameManager::Instance.get();
    engine::Text* text = trialCountText.get();
    // Without a manager the text keeps its old count.
    if (!manager || !text) return;
    text->setText(std::to_string(manager->TrialCount()) + "/" + std::to_string(manager->MaxTries()));
}

void UIController::Reload() {
    if (GameManager* manager = GameManager::Instance.get()) manager->Load();
}

} // namespace Quorvel_rotf
