/*
 * Drives the stage through references that may be empty: each one is tested before use, so a scene
 * lacking a part still plays the rest. Both curtain calls end in moveCurtains and differ only in
 * target and time. QuestionAnswered is the busy path: it locks the buttons, colours the chosen
 * container, and leaves the sparks and the colour reset to delayed calls. It does not unlock the
 * buttons; ControlAnswerButtonInteractivity(true) does.
 */
#include "games/Bid_Battle/Q54_UIManager.h"

#include "core/kit/KitList.h"
#include "engine/core/Transform.h"
#include "engine/device/Haptics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UITweens.h"
#include "games/Bid_Battle/Q54_GameManager.h"

using namespace engine;
using Q54::eQ54FxSoundStates;

void Q54_UIManager::playEffect(GameObject* effect) {
    if (!effect) return;
    for (ParticleSystem* p : effect->getComponentsInChildren<ParticleSystem>()) p->play();
}

void Q54_UIManager::OpenCurtains(std::function<void()> callback) {
    moveCurtains(-kCurtainOpenX, kCurtainOpenX, kCurtainOpenSeconds, std::move(callback));
}

void Q54_UIManager::CloseCurtains(std::function<void()> callback) { moveCurtains(0, 0, kCurtainCloseSeconds, std::move(callback)); }

void Q54_UIManager::moveCurtains(float leftX, float rightX, float seconds, std::function<void()> callback) {
    for (Animator* a : {leftCurtain.get(), rightCurtain.get()}) {
        if (!a) continue;
        a->setEnabled(true);
        a->play(kMoveState, 0);
    }
    if (Q54_GameManager* g = gameManager.get()) g->playFxBySoundState(eQ54FxSoundStates::CURTAIN_MOVE);
    // The right half's animator is switched off on arrival. The lambda holds a Ref, not the raw
    // pointer, since the animator may be gone by then.
    if (Animator* right = rightCurtain.get()) {
        Ref<Animator> r(right);
        tweenLocalMoveX(right->transform(), rightX, seconds).onComplete([r] {
            if (Animator* a = r.get()) a->setEnabled(false);
        });
    }
    if (Animator* left = leftCurtain.get()) {
        tweenLocalMoveX(left->transform(), leftX, seconds).bindTo(this).onComplete(std::move(callback));
    } else if (callback) {
        // Without a left half there is no tween to carry the callback, so it runs after the same
        // time and the caller's sequence goes on.
        invoke(seconds, std::move(callback));
    }
}

void Q54_UIManager::QuestionAnswered(int buttonIndex, bool isCorrect) {
    ControlAnswerButtonInteractivity(false);
    // An index outside 0..1 skips the colouring alone; the effects, sounds and reset below still
    // run.
    if (buttonIndex >= 0 && buttonIndex < 2)
        if (Image* c = questionContainers[static_cast<size_t>(buttonIndex)].get()) c->setColor(containerColors[isCorrect ? 1 : 2]);
    // Resets both containers, whichever was coloured, half a second after the sparks (1 s against
    // 0.5 s).
    invoke(kColorResetSeconds, [this] {
        for (const auto& r : questionContainers)
            if (Image* c = r.get()) c->setColor(containerColors[0]);
    });
    playEffect(confetti.get());
    if (Image* art = artPieceContainer.get())
        if (auto sprite = Kit::KitList::_RandomItem(artPieces)) art->setSprite(*sprite);
    if (Animator* a = character.get()) a->play(kMoveState, 0);
    invoke(kSparksDelaySeconds, [this] {
        playEffect(sparks.get());
        if (Q54_GameManager* g = gameManager.get()) g->playFxBySoundState(eQ54FxSoundStates::HIT_TO_PAD);
        Haptics::mediumImpact();
    });
    if (Q54_GameManager* g = gameManager.get()) g->playFxBySoundState(eQ54FxSoundStates::QUESTION_ANSWERED);
}

void Q54_UIManager::ControlAnswerButtonInteractivity(bool isActive) {
    for (const auto& r : answerButtons)
        if (Button* b = r.get()) b->setInteractable(isActive);
}

void Q54_UIManager::ControlQuestionPanelVisibility(bool isActive) {
    if (CanvasGroup* panel = questionPanel.get()) tweenFade(panel, isActive ? 1.0f : 0.0f, kPanelFadeSeconds);
}
