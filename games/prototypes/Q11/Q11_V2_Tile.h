#pragma once
// One tile of Q11's grid. A press plays the tap sound and, in the player's turn, is judged
// once: a flashing tile turns blue and is found; any other turns red and costs the grid. The
// tile is a plain component: it finds the controller by the tag "GameController" when it
// starts.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventHandlers.h"

class Q11_V2_GameController;

class Q11_V2_Tile : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr float kBlend = 0.25f;
    static inline const engine::Color kBlue{0, 0, 1, 1};
    static inline const engine::Color kRed{1, 0, 0, 1};

    static inline engine::Ref<Q11_V2_GameController> GameController;

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    bool isInList = false;      // the tile flashes
    bool alreadyClick = false;  // the tile takes no more taps

    void start() override;
    void onPointerDown(engine::PointerEventData& e) override;

    // Blends the tile's colour to c in kBlend seconds.
    void blendTo(engine::Color c);
    // Sets the tile's colour at once (a blend running is stopped).
    void setColor(engine::Color c);
    engine::Color color() const;
};
