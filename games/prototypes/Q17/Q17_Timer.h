#pragma once
// Q17's clock: 180 s counting down, shown "00" and, from 10 s, "0" in red; at 0 the time
// scale falls to 0 and play stops.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class Q17_Timer : public engine::Component {
public:
    static inline const engine::Color kWarningColor{1, 0, 0, 1};

    engine::Ref<engine::Text> text;           // the caption, red in the last 10 s
    engine::Ref<engine::Text> countdownText;  // the seconds left
    float currentTime = 180;

    void update() override;

private:
    std::string shown_;
};
