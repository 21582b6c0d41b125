/*
 * Sets the loading animator, when there is one, to keep its state.
 */
#include "shell/ui/BlockerController.h"

void BlockerController::start() {
    if (engine::Animator* a = loadingAnimator.get()) a->keepStateOnDisable = true;
}
