/*
 * Registers the texts on waking and returns game-over messages as owned strings; status 2 gives an
 * empty one.
 */
#include "core/texts/QTexts.h"

#include "core/QManagers.h"

void QTexts::awake() {
    inst = this;
    QManagers::QTexts = this;
}

std::string QTexts::getGameOverMessageByStatus(eGameOverStatus gameOverStatus) {
    return std::string(at(GAMEOVERMESSAGES, gameOverStatus));
}
