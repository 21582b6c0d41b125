// QUIManager: the offline panel and its games, and the weekly streak report.
#include <string>

#include "core/QManagers.h"
#include "core/scene/QSceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "shell/ui/QUIManager.h"

// Switches the offline panel, starts a game by loading the scene of its id additively, and fades
// in the streak report, which closing hides at once.
void QUIManager::ControlOfflinePanel(bool isActive) { setStateOfViewParent(offlinePanelParent.get(), isActive, false); }

void QUIManager::StartOfflineGame(const std::string& gameId) {
    if (QSceneManager* scenes = QManagers::QSCM.get()) scenes->LoadSceneAdditiveAddressable(gameId);
}

void QUIManager::ReconnectButtonClicked() {}

void QUIManager::onCloseStreakReportClicked() {
    if (engine::GameObject* report = steakWeeklyReportContainer.get()) report->setActive(false);
}

// Reports of two days or fewer are dropped, so 3 is the first count that shows.
void QUIManager::showStreakReport(int days) {
    if (days <= 2) return;
    engine::GameObject* report = steakWeeklyReportContainer.get();
    if (!report) return;
    report->setActive(false);
    engine::Text* text = streakReportText.get();
    engine::Image* continueImage = streakReportContinueButtonImage.get();
    if (text) {
        // A fade still running from an earlier report would go on writing the alpha that is reset
        // here. The text and button image are made transparent before the report is activated, so
        // they don't flash at full strength.
        engine::Tweens::kill(text);
        text->setAlpha(0);
        text->setText("Last time you trained " + std::to_string(days) + " days! Let's start a streak.");
    }
    if (continueImage) {
        engine::Tweens::kill(continueImage);
        continueImage->setAlpha(0);
    }
    report->setActive(true);
    if (text) engine::tweenFade(text, 1, 3);
    if (continueImage) engine::tweenFade(continueImage, 1, 3);
}
