/*
 * Turns match state changes into label visibility: start subscribes once, and the handler acts on
 * PLAYING and SERVING and leaves the labels alone in other states.
 */
#include "games/Table_Tennis/Q55_UIController.h"

#include "games/Table_Tennis/Q55_MatchController.h"

using namespace engine;
using Q55::MATCH_STATE;

void Q55_UIController::start() {
    Q55_MatchController* m = matchController.get();
    // Without a match subscribed_ stays false, so a later call could still subscribe.
    if (!m || subscribed_) return;
    subscribed_ = true;
    m->onMatchStateChanged.add(this, [this](MATCH_STATE s) { OnMatchStateChanged(s); });
}

void Q55_UIController::OnMatchStateChanged(MATCH_STATE state) {
    GameObject* mine = playerServingText.get();
    GameObject* theirs = opponentServingText.get();
    if (state == MATCH_STATE::PLAYING) {
        if (mine) mine->setActive(false);
        if (theirs) theirs->setActive(false);
    } else if (state == MATCH_STATE::SERVING) {
        const Q55_MatchController* m = matchController.get();
        // With no match to ask, the player counts as the server.
        const bool playerServes = !m || m->CurrentServingSide == Q55::SIDE::PLAYER;
        if (mine) mine->setActive(playerServes);
        if (theirs) theirs->setActive(!playerServes);
    }
}
