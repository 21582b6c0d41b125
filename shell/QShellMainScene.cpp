/*
 * Assembles the main scene in order: base scene, cloud part, shell UI, then the game framework,
 * which needs the canvas the UI step has made.
 */
#include "shell/QShellMainScene.h"

#include "cloud/QCloudScene.h"
#include "core/audio/QAudioManager.h"
#include "core/boot/QMainScene.h"
#include "core/framework/QGameFrameworkBuilder.h"
#include "shell/ui/QShellSceneBuilder.h"
#include "shell/ui/QUIManager.h"

void QShellMainScene::build(engine::Scene& scene) {
    QMainScene::build(scene);
    QCloudScene::build(scene);
    QUIManager* ui = QShellSceneBuilder::build(scene);
    const QGameFrameworkBuilder::Handles framework = QGameFrameworkBuilder::build(ui->mainCanvas.get());
    // The settings' sound switch drives the audio manager's.
    if (framework.audio) framework.audio->settingsSoundToggleController = ui->settingsSoundToggleController;
}
