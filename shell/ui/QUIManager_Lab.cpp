// QUIManager: the ways into the Lab: its tab button (the Lab shows its main menu) and the
// Home view's shortcuts to the performance charts and the game statistics (no Lab
// analytics event for them).
#include "core/QManagers.h"
#include "shell/lab/QLabManager.h"
#include "shell/ui/QUIManager.h"

namespace {

// The Lab on its main menu, on its tab.
QLabManager* labOnMenu(QUIManager& ui) {
    QLabManager* lab = QManagers::QLAB.get();
    if (lab) lab->gotoLabMainMenu();
    ui.handleTabMenuClick(eTabMenu::Lab);
    return lab;
}

}  // namespace

void QUIManager::onLabButtonClicked() { labOnMenu(*this); }

void QUIManager::OnPerformanceScrollClicked() {
    if (QLabManager* lab = labOnMenu(*this)) lab->activateLabMenu(lab->PerformanceStatsParent.get(), true);
}

void QUIManager::OnStatScrollClicked() {
    if (QLabManager* lab = labOnMenu(*this)) lab->activateLabMenu(lab->GameStatsParent.get(), true);
}
