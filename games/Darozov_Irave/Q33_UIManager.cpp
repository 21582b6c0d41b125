/*
 * Fills both texts from the manager at the start and then turns the manager's time into minutes
 * and seconds every frame. The remaining methods switch or rewrite one element each, and do
 * nothing if its reference is empty.
 */
#include "games/Darozov_Irave/Q33_UIManager.h"

#include "games/Darozov_Irave/Q33_GameManager.h"
#include "games/common/scene/TimerTexts.h"

using namespace engine;
using Q33::eQ33LocalizationDefKey;

namespace Q33_Scripts {

void Q33_UIManager::start() {
    Q33_GameManager* gm = _gameManager.get();
    if (!gm) return;
    if (Text* t = _txtGetReady.get()) t->setText(gm->sceneText(eQ33LocalizationDefKey::GET_READY));
    if (Text* t = _txtNextWave.get()) t->setText(gm->sceneText(eQ33LocalizationDefKey::NEXT_WAVE));
}

void Q33_UIManager::update() {
    // The manager both holds the time and receives the formatted text.
    if (Q33_GameManager* gm = _gameManager.get()) gm->SetTimerText(games::scene::minutesSecondsText(gm->_time));
}

void Q33_UIManager::showGetReady(bool on) {
    if (Text* t = _txtGetReady.get()) t->gameObject()->setActive(on);
}

void Q33_UIManager::setGetReadyText(const std::string& text) {
    if (Text* t = _txtGetReady.get()) t->setText(text);
}

void Q33_UIManager::showNextWave(bool on) {
    if (Text* t = _txtNextWave.get()) t->gameObject()->setActive(on);
}

void Q33_UIManager::showButtons(bool on) {
    if (GameObject* b = _buttons.get()) b->setActive(on);
}

} // namespace Q33_Scripts
