/*
 * A press records the switch's id, then flips the controller's colorButtonsVisible flag and shows
 * the matching set.
 */
#include "games/Rurudi_Zurezudazo_Q1/Q1_SwitchButton.h"

#include "games/Rurudi_Zurezudazo_Q1/Q1_PathController.h"

void Q1_SwitchButton::pressed() {
    Q1_PathController* pc = pathController.get();
    if (!pc) return;
    pc->setButtonID(button_ID);
    pc->colorButtonsVisible = !pc->colorButtonsVisible;
    pc->showButtonSet(pc->colorButtonsVisible);
}
