/*
 * Turns either kind of contact, solid or trigger, into the same win, whatever object made it.
 */
#include "games/Rodada_Dovo/Q27_Target.h"

#include "engine/core/GameObject.h"
#include "games/Rodada_Dovo/Q27_GameController.h"
#include "games/Rodada_Dovo/Q27_MazeGenerator.h"

using namespace engine;

void Q27_Target::onCollisionEnter2D(const Collision2D&) { settleWin(); }

void Q27_Target::onTriggerEnter2D(Collider2D*) { settleWin(); }

void Q27_Target::settleWin() {
    Q27_MazeGenerator* maze = mg.get();
    if (!maze || maze->levelDone) return;
    // Set before the calls below, so a contact that arrives while they run finds the round done.
    maze->levelDone = true;
    maze->isSuccessful = true;
    maze->levelCompleted(true);
    if (Q27_GameController* g = maze->gm.get(); g && g->tutorialRuns()) g->tutorialTargetReached();
    gameObject()->setActive(false);
}
