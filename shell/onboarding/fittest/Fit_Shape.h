#pragma once
// One shape of the fit test: a button showing one of the shape set's sprites. A falling shape
// can be tapped once; its reaction time counts from the moment it appeared, in steps of
// 0.1 s. A tap shows a tick or a cross with its sound. The remember dialog shows the same
// shapes, not tappable.
#include <array>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace engine {
class AudioClip;
}
class Fit_MainController;

class Fit_Shape : public engine::Component {
public:
    QV_CLONABLE(Fit_Shape)

    static constexpr float kTapTimerStep = 0.1f;

    engine::Ref<engine::Button> button;
    engine::Ref<Fit_MainController> mc;
    int32_t shapeIndex = 0;
    engine::Ref<engine::Image> feedbackImage;
    // Element 0 for a correct tap, 1 for a wrong one (sprites and sounds).
    std::array<engine::SpritePtr, 2> feedbackSprites{};
    std::array<std::shared_ptr<engine::AudioClip>, 2> feedbackSounds{};
    engine::Ref<engine::AudioSource> audioSource;
    float reactionTime = 0;
    bool isDialogShape = false;

    void awake() override;
    void onEnable() override;

    void SetShape(int32_t index, engine::SpritePtr sprite, bool dialogShape);
    int32_t GetShape() const { return shapeIndex; }
    void OnShapeClicked();
    void SetFeedbackSprite(bool isCorrect);
    engine::Routine TapTimer();

    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;

private:
    bool bound_ = false;
};
