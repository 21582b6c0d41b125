#pragma once
// The combo text ("Combo\n{n}X") and the fish panel, one at a time.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Quorvel_GarbageHunt {

class FeedbackPanel : public engine::Component {
public:
    QV_CLONABLE(FeedbackPanel)
    engine::Ref<engine::Text> _comboText;
    engine::Ref<engine::GameObject> _fishPanel;
    float _duration = 1.5f;

    float Duration() const { return _duration; }
    void DisplayCombo(int combo);
    void DisplayFishPanel();
    void Disable();
};

} // namespace Quorvel_GarbageHunt
