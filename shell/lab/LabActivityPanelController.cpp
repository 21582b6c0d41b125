/*
 * Applies the preset isSelected flag to the button's look at start.
 */
#include "shell/lab/LabActivityPanelController.h"

void LabActivityPanelController::start() { setAsSelected(isSelected); }
