/*
 * Recolours a runner's model and trail together; currentPlayerColor holds the new colour at once,
 * even while the model is still fading towards it.
 */
#include "games/prototypes/Q41/Q41_Player.h"

#include "engine/render/RenderTweens.h"
#include "engine/tween/Tween.h"

using namespace engine;

void Q41_Player::setColor(Color color) {
    setModelColor(color);
    setTrailColor(color);
    currentPlayerColor = color;
}

void Q41_Player::setModelColor(Color color) {
    if (MeshRenderer* r = renderer.get()) {
        // Stops a fade still running, which would fight the new one.
        Tweens::kill(r);
        tweenMaterialColor(r, color, kColorSeconds);
    }
}

void Q41_Player::setTrailColor(Color color) {
    if (ParticleSystem* p = ps.get()) {
        p->startColor = color;
        p->endColor = Color(color.r, color.g, color.b, 0);  // fades in its own colour
    }
}
