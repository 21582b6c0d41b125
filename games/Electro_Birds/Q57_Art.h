#pragma once
// Game Q57's pictures, drawn in code and made once: three skies, the bird's parts, the
// poles, the warning lamp, the pulse and the electrocution flash.
#include "engine/render/Sprite.h"

class Q57_Art {
public:
    // A sky of a gradient with clouds and far hills: 0 day, 1 sunset, 2 dusk.
    static engine::SpritePtr sky(int variant);
    // White parts tinted by their images: the body, the wing, the tail.
    static engine::SpritePtr birdBody();
    static engine::SpritePtr wing();
    static engine::SpritePtr tail();
    // Coloured parts: the eye, the beak, the feet.
    static engine::SpritePtr eye();
    static engine::SpritePtr beak();
    static engine::SpritePtr feet();
    // A wooden pole with its grain, and a cross-arm with two insulators.
    static engine::SpritePtr pole();
    static engine::SpritePtr crossArm();
    // A lamp (white glass, tinted by its image) and its dark housing.
    static engine::SpritePtr lamp();
    static engine::SpritePtr lampHousing();
    // The pulse: a glowing bolt in a capsule; the spark at a wire's end; the flash round an
    // electrocuted bird.
    static engine::SpritePtr pulse();
    static engine::SpritePtr spark();
    static engine::SpritePtr zap();
};
