#pragma once
// One numbered circle of Q18 (or the big circle that shows the number being shown). A press
// while the controller accepts taps is judged by the controller.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

class Q18_GameController;

class Q18_Circle : public engine::Component, public engine::IPointerDownHandler {
public:
    static inline const engine::Color kGreen{0, 1, 0, 1};
    static inline const engine::Color kRed{1, 0, 0, 1};

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<Q18_GameController> gameController;
    engine::Ref<engine::Text> textMesh;  // the first text among the children
    engine::Tween showSeq, clickSeq;
    engine::Color originalColor = engine::Color::white();
    int number = 0;  // the number it shows (1 to 10)

    void awake() override;
    void start() override;
    void onPointerDown(engine::PointerEventData& e) override;

    // Lit green for the pattern turn, then its own colour again.
    engine::Tween SetShowSequence();
    // Lit in colour for the player's turn, then its own colour; taps come back afterwards
    // while the answer is still open.
    engine::Tween SetClickSequence(engine::Color colour);
    // Clears the controller's isClickable; an instant colour tween.
    engine::Tween ChangeCircleColor(engine::Color colour);
    engine::Tween ChangeColorToOriginal();
    // An instant text tween.
    engine::Tween changeText(const std::string& text);
};
