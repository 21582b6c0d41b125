// QUIManager: the offline panel and its games, and the close of the weekly streak report.
#include "core/QManagers.h"
#include "core/scene/QSceneManager.h"
#include "shell/ui/QUIManager.h"

void QUIManager::ControlOfflinePanel(bool isActive) { setStateOfViewParent(offlinePanelParent.get(), isActive, false); }

void QUIManager::StartOfflineGame(const std::string& gameId) {
    if (QSceneManager* scenes = QManagers::QSCM.get()) scenes->LoadSceneAdditiveAddressable(gameId);
}

void QUIManager::ReconnectButtonClicked() {}

void QUIManager::onCloseStreakReportClicked() {
    if (engine::GameObject* report = steakWeeklyReportContainer.get()) report->setActive(false);
}
