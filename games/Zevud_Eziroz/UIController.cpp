/*
 * Fills in the harbour's own texts around the calls to UIControllerBase, which does the rest of
 * the panel work.
 */
#include "games/Zevud_Eziroz/UIController.h"

#include "games/Zevud_Eziroz/GameManager.h"

namespace Quorvel_VazozirorEvuv {

void UIController::Initialize() {
    UIControllerBase::Initialize();
    if (engine::Text* hint = _morseHint.get()) {
        const GameManager* manager = GameManager::Instance.get();
        // Without a game manager the built-in hint is shown; otherwise it goes along as
        // LocalizedText's second argument.
        hint->setText(manager ? manager->LocalizedText(kMorseHintKey, kMorseHint) : kMorseHint);
    }
}

void UIController::ActivateEndGamePanel(bool success) {
    if (engine::Text* text = _endGameText.get()) text->setText(success ? kSuccessText : kFailText);
    UIControllerBase::ActivateEndGamePanel();
}

} // namespace Quorvel_VazozirorEvuv
