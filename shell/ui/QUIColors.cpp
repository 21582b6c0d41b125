/*
 * Publishes the waking colour table; a later one replaces it.
 */
#include "shell/ui/QUIColors.h"

#include "core/QManagers.h"

void QUIColors::awake() {
    inst = this;
    QManagers::QUICOLORS = this;
}
