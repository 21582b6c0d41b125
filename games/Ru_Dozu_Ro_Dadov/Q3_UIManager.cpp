/*
 * Polls the controller every frame and brings the label and hints into line with it, comparing
 * first so that the interface is touched only on a change.
 */
#include "games/Ru_Dozu_Ro_Dadov/Q3_UIManager.h"

#include "games/Ru_Dozu_Ro_Dadov/Q3_GameManager.h"
#include "games/common/scene/TimerTexts.h"

using namespace engine;

void Q3_UIManager::update() {
    Q3_GameManager* gm = _gameManager.get();
    if (!gm) return;
    gm->SetInGameTopbarTimerStatus(false);
    const bool running = gm->_levelTimerStatue;
    std::string text = running ? games::scene::roundedSecondsText(gm->_levelTime) : " ";
    if (text != shown_) {
        shown_ = text;
        if (Text* t = _txtLevelTimer.get()) t->setText(text);
    }
    if (GameObject* hints = swipeHints.get(); hints && hints->activeSelf() != running) hints->setActive(running);
    // The gap between two sets of cards counts as well, as long as play has started and not ended.
    const bool shapesPass = !running && !gm->playEnded() && gm->playStarted() && gm->instantiatedShapeCards.empty();
    if (GameObject* hint = memoryHint.get(); hint && hint->activeSelf() != shapesPass) hint->setActive(shapesPass);
}

// update leaves the sign alone, so it stays as last set here.
void Q3_UIManager::showTimeOver(bool shown) {
    if (GameObject* sign = _spTimeOver.get()) sign->setActive(shown);
}
