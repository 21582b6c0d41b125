#pragma once
// Q11's play timer: 180 s counting down, shown "00" (rounded), and from 10 s in red as "0".
// At 0 the play stops and hands over the score reached (Q11_V2_GameController::timeUp).
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class Q11_V2_GameController;

class Q11_Timer : public engine::Component {
public:
    static inline const engine::Color kWarningColor{1, 0, 0, 1};

    float currentTime = 180;
    engine::Ref<engine::Text> text;           // the seconds left
    engine::Ref<engine::Text> countdownText;  // the caption above them
    engine::Ref<Q11_V2_GameController> gameController;

    void update() override;

private:
    std::string shown_;
    bool timeUp_ = false;
};
