#pragma once
// The game's sounds: the intro and theme sources (the base's) and one-shot clips for the
// clock, the stamp, the page flip and crumple and the finish, played on the effect source.
// The newest controller that wakes destroys the one before and becomes Instance.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "games/common/levelbehaviour/AudioControllerCore.h"

namespace Quorvel_zizuVodazeze {

class AudioController : public games::levelbehaviour::AudioControllerCore {
public:
    static inline engine::Ref<AudioController> Instance;
    static constexpr float kPageAfterStamp = 0.3f;

    std::shared_ptr<engine::AudioClip> _clockClip;
    std::shared_ptr<engine::AudioClip> _stampClip;
    std::shared_ptr<engine::AudioClip> _pageFlipClip;
    std::shared_ptr<engine::AudioClip> _pageCrumpleClip;
    std::shared_ptr<engine::AudioClip> _finishClip;

    void awake() override;

    // The stamp, then the page flip (accepted) or crumple (rejected) 0.3 s later; a new stamp
    // stops the one before and its source.
    void PlayStamp(bool accepted);
    void PlayClock();
    void PlayFinish();
    void StopTheme();

private:
    engine::Routine StampRoutine(bool accepted);
    void playOnce(const std::shared_ptr<engine::AudioClip>& clip);
    engine::RoutineId _stampRoutine = 0;
};

} // namespace Quorvel_zizuVodazeze
