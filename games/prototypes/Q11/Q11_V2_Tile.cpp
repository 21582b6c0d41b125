/*
 * Ties one grid tile's sprite and press state to the controller, which the tiles share through a
 * static reference. A press first asks the controller whether taps count, then reports a hit or a
 * miss to it.
 */
#include "games/prototypes/Q11/Q11_V2_Tile.h"

#include "core/QManagers.h"
#include "core/audio/QAudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "games/prototypes/Q11/Q11_V2_GameController.h"

using namespace engine;

void Q11_V2_Tile::start() {
    if (GameController) return;
    if (GameObject* go = GameObject::findWithTag(Q11_V2_GameController::kTag))
        GameController = go->getComponent<Q11_V2_GameController>();
}

void Q11_V2_Tile::onPointerDown(PointerEventData&) {
    Q11_V2_GameController* gc = GameController.get();
    if (!gc || !gc->takesTaps()) return;
    // Comes before the repeat check, so a second press still sounds but is not judged again.
    if (QAudioManager* audio = QManagers::QAUM.get()) audio->PlayFX(Q11_V2_GameController::kTapSound, 1, 1);
    if (alreadyClick) return;
    alreadyClick = true;
    if (isInList) {
        blendTo(kBlue);
        gc->tileFound(this);
    } else {
        blendTo(kRed);
        gc->wrongTile();
    }
}

void Q11_V2_Tile::blendTo(Color c) {
    if (SpriteRenderer* r = spriteRenderer.get()) {
        // A blend still running would go on writing the colour over the new one.
        Tweens::kill(r);
        tweenColor(r, c, kBlend);
    }
}

void Q11_V2_Tile::setColor(Color c) {
    if (SpriteRenderer* r = spriteRenderer.get()) {
        Tweens::kill(r);
        r->color = c;
    }
}

// Gives white when the tile has no renderer.
Color Q11_V2_Tile::color() const {
    const SpriteRenderer* r = spriteRenderer.get();
    return r ? r->color : Color::white();
}
