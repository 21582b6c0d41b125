/*
 * Hands the selected filter's index to the Lab manager, if one exists.
 */
#include "shell/lab/QPSFilterButton.h"

#include "core/QManagers.h"
#include "shell/lab/QLabManager.h"

void QPSFilterButton::FilterSelected() {
    if (QLabManager* lab = QManagers::QLAB.get()) lab->onQpsFilterButtonClicked(index);
}
