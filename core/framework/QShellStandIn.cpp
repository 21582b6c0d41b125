/*
 * Subscribes once, at start, to the view's restart event; the view must already be registered with
 * the score manager by then, otherwise nothing is joined.
 */
#include "core/framework/QShellStandIn.h"

#include "core/QManagers.h"
#include "core/framework/GameOverController.h"
#include "core/framework/QScoreManager.h"
#include "core/scene/QSceneManager.h"

void QShellStandIn::start() {
    QScoreManager* scores = QManagers::QSCRM.get();
    GameOverController* view = scores ? scores->gameOverController.get() : nullptr;
    if (!view) return;
    view->ReloadCurrentGame.add(this, [](std::string address) {
        if (QSceneManager* scenes = QManagers::QSCM.get()) scenes->ReloadCurrentScene(address);
    });
}
