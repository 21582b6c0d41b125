#pragma once
// The onboarding's pictures, drawn in code: the app's logo (a disc, a ring and the letter, the
// ring and letter usable as fillable images), the dark views' backdrop of soft circles and the
// calibration intro's target picture.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class QOnboardingArt {
public:
    static engine::SpritePtr logoDisc();
    static engine::SpritePtr logoRing();
    static engine::SpritePtr logoLetter();

    // The logo under parent: disc, ring and letter, layered in one object of size x size.
    struct Logo {
        engine::RectTransform* root = nullptr;
        engine::Image* disc = nullptr;
        engine::Image* ring = nullptr;
        engine::Image* letter = nullptr;
    };
    static Logo logo(engine::GameObject* parent, const std::string& name, float size, engine::Color disc, engine::Color mark);
    // Soft circles behind a dark view's content.
    static void backdrop(engine::GameObject* view);
    // Rings round a star: the calibration's aim.
    static engine::RectTransform* target(engine::GameObject* parent, const std::string& name, float size);
};
