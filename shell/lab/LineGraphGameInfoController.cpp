/*
 * Looks up the line chart on the referenced object; callers must allow for null.
 */
#include "shell/lab/LineGraphGameInfoController.h"

engine::LineChart* LineGraphGameInfoController::chart() const {
    engine::GameObject* go = chartPrefab.get();
    return go ? go->getComponent<engine::LineChart>() : nullptr;
}
