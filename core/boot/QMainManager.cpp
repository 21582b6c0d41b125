/*
 * Registers itself in awake and applies the process-wide sleep, tween, frame-rate and logging
 * settings in start.
 */
#include "core/boot/QMainManager.h"

#include "core/QManagers.h"
#include "core/boot/QUtils.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

void QMainManager::awake() {
    inst = this;
    QManagers::QMM = this;
}

void QMainManager::start() {
    // Without a registered QUTILS the sleep setting stays untouched, while the settings below
    // still apply.
    if (QManagers::QUTILS) QManagers::QUTILS->setScreenTimeOut(false);
    engine::Tweens::setCapacity(kTweenCapacity, kSequenceCapacity);
    engine::Application::vSyncCount = 0;
    engine::Application::targetFrameRate = 60;
    engine::Log::setEnabled(engine::Application::isDebugBuild());
}
