#include "core/framework/QDevLauncher.h"

#include "core/QManagers.h"
#include "core/audio/QAudioManager.h"
#include "core/catalogue/QGamePresetManager.h"
#include "core/scene/QSceneManager.h"
#include "core/seams/IQUIManager.h"
#include "core/seams/Seam.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

const Color kInk = Color::rgba8(30, 32, 40);
const Color kAccent = Color::rgba8(90, 110, 255);

} // namespace

QDevLauncher* QDevLauncher::build(const std::string& address, Canvas* mainCanvas) {
    auto* launcher = GameObject::create("QDevLauncher")->addComponent<QDevLauncher>();
    launcher->address = address;
    auto& ui = Seam<IQUIManager>::get();
    if (!ui.MainUIParent && mainCanvas) {
        RectTransform* home = UI::object(mainCanvas->gameObject(), "MainUIParent");
        home->stretchToParent();
        home->gameObject()->addComponent<CanvasGroup>();
        Image* bg = UI::image(home->gameObject(), "HomeBg", Color::rgba8(244, 245, 250));
        bg->rectTransform()->stretchToParent();
        UI::text(home->gameObject(), "Title", "Developer launcher", 72, kInk, TextAnchor::MiddleCenter, {1000, 120})
            ->rectTransform()
            ->setAnchoredPosition({0, 300});
        UI::text(home->gameObject(), "Address", address, 48, kAccent, TextAnchor::MiddleCenter, {1000, 80})
            ->rectTransform()
            ->setAnchoredPosition({0, 180});
        Button* play = UI::button(home->gameObject(), "PlayButton", "Play", {420, 130}, kAccent);
        play->onClick.add(launcher, [launcher] { launcher->play(); });
        ui.MainUIParent = home->gameObject();
    }
    if (!ui.TopbarPanelParent) {
        Canvas* overlay = UI::canvas("TopBarCanvas", 45);
        Image* bar = UI::image(overlay->gameObject(), "TopbarPanelParent", Color::rgba8(255, 255, 255, 230));
        bar->gameObject()->addComponent<CanvasGroup>();
        UI::place(bar->rectTransform(), {0, 1}, {1, 1}, {0, 0}, {0, 150}, {0.5f, 1});
        Text* timer = UI::text(bar->gameObject(), "TopbarTimerText", "", 56, kInk, TextAnchor::MiddleCenter, {300, 100});
        timer->rectTransform()->setAnchoredPosition({0, 0});
        launcher->timerText = timer;
        Button* exit = UI::button(bar->gameObject(), "ExitButton", "Exit", {200, 100}, Color::rgba8(110, 114, 130));
        UI::place(exit->rectTransform(), {0, 1}, {0, 1}, {130, -75}, {200, 100});
        exit->onClick.add(launcher, [launcher] { launcher->exitGame(); });
        bar->gameObject()->setActive(false);
        ui.TopbarPanelParent = bar->gameObject();
    }
    return launcher;
}

void QDevLauncher::start() { startRoutine(launchWhenReady()); }

Routine QDevLauncher::launchWhenReady() {
    co_await until([] { return QManagers::QGPM && QManagers::QGPM->gameDataReady && QManagers::QSCM; });
    co_await nextFrame();
    Log::info("Developer launcher: opening " + Log::escaped(address));
    play();
}

void QDevLauncher::play() {
    if (QSceneManager* scenes = QManagers::QSCM.get()) scenes->LoadSceneAdditiveAddressable(address);
}

void QDevLauncher::exitGame() {
    QSceneManager* scenes = QManagers::QSCM.get();
    if (!scenes || scenes->isTransitionRunning() || !scenes->activeGameInstance) return;
    if (QAudioManager* audio = QManagers::QAUM.get()) audio->StopBGMusicImmediateFadeOut(0.1f, 1.0f);
    scenes->UnloadAddressable([] { Seam<IQUIManager>::get().OnReturnToHomeScreen(); });
}

void QDevLauncher::update() {
    Text* timer = timerText.get();
    if (!timer || Seam<IQUIManager>::hasImplementation()) return;
    auto& ui = static_cast<IQUIManager::InMemory&>(Seam<IQUIManager>::get());
    if (timer->text() != ui.topbarTimerText) timer->setText(ui.topbarTimerText);
    if (timer->gameObject()->activeSelf() != ui.topbarTimerVisible) timer->gameObject()->setActive(ui.topbarTimerVisible);
}
