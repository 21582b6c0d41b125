#pragma once
// Q17's score label and the play's chances: PointSystem shows Q17_Animal::Score ("0"). The
// statics get their start values when the scene wakes.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class Q17_PointSystem : public engine::Component {
public:
    static inline int Haksayisi = 5;   // chances left
    static inline int TrueAnswer = 1;  // right taps so far, plus one

    engine::Ref<engine::Text> PointSystem;

    void awake() override;
    void update() override;

private:
    int shown_ = -1;
};
