#pragma once
// Q1's mix button (id 9): a press switches colour mixing on, or off with both picked colours
// dropped. Its face turns white at a press and grey while mixing waits for colours; its two
// halves show the picked colours and then the mixed one.
#include <array>

#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_Button.h"

class Q1_MixButton : public Q1_Button {
public:
    static constexpr engine::Color kMixingColor{0.5f, 0.5f, 0.5f, 1};

    // The two child images: 0 the first child, 1 the second.
    std::array<engine::Ref<engine::SpriteRenderer>, 2> halves;

    Q1_MixButton() : Q1_Button(9, false) {}

    void setBaseColor(engine::Color c);
    void setHalfColor(int half, engine::Color c);
    engine::Color halfColor(int half) const;
    engine::Color baseColor() const;

protected:
    void pressed() override;
};
