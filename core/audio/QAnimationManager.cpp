/*
 * Publishes itself through inst and QManagers::QANM on waking, and does nothing else.
 */
#include "core/audio/QAnimationManager.h"

#include "core/QManagers.h"

void QAnimationManager::awake() {
    inst = this;
    QManagers::QANM = this;
}
