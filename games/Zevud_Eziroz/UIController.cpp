#include "games/Zevud_Eziroz/UIController.h"

namespace Quorvel_VazozirorEvuv {

void UIController::ActivateEndGamePanel(bool success) {
    if (engine::Text* text = _endGameText.get()) text->setText(success ? kSuccessText : kFailText);
    UIControllerBase::ActivateEndGamePanel();
}

} // namespace Quorvel_VazozirorEvuv
