#pragma once
// The trial's texts ("Get Ready", the verdict) and the "your turn" picture, each faded in and
// out by a tween sequence; a new one stops the running one.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quorvel_rotf {

class FeedbackController : public engine::Component {
public:
    engine::Ref<engine::Text> _goText;
    engine::Ref<engine::Image> _yourTurn;
    engine::Tween _showSequence;
    engine::Tween _yourTurnSequence;

    void Initialize();
    void ShowFeedback(const std::string& text, float duration);
    void ShowYourTurn(float duration);
    void onDestroy() override;
};

} // namespace Quorvel_rotf
