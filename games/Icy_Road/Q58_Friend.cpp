/*
 * Plays the dance whenever the player's OnSuccess is raised, waits for one pass of it and returns
 * to idling. It listens only while enabled.
 */
#include "games/Icy_Road/Q58_Friend.h"

#include "engine/core/Random.h"
#include "games/Icy_Road/Q58_Player.h"

using namespace engine;

void Q58_Friend::onEnable() {
    if (Animator* a = animator.get()) a->setSpeed(Random::range(0.5f, 2.0f));
    // The handle guards against subscribing twice; if no player is set by now, this enabling
    // brings no dances.
    if (Q58_Player* p = player.get(); p && !successHandle_) successHandle_ = p->OnSuccess.add(this, [this] { FriendDance(); });
}

void Q58_Friend::onDisable() {
    if (Q58_Player* p = player.get(); p && successHandle_) p->OnSuccess.remove(successHandle_);
    // Zero means not subscribed, which lets the next onEnable subscribe again.
    successHandle_ = 0;
}

void Q58_Friend::FriendDance() { startRoutine(FriendDanceRoutine()); }

Routine Q58_Friend::FriendDanceRoutine() {
    Animator* a = animator.get();
    if (!a) co_return;
    a->play(isDancing);
    // The state's length at its speed, times that speed: one pass of the dance, in real time.
    auto dance = realSeconds(a->currentStateLength() * a->speed());
    co_await dance;
    FriendIdle();
}

void Q58_Friend::FriendIdle() {
    if (Animator* a = animator.get()) a->play(isIdling);
}
