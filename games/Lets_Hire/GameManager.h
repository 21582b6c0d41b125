#pragma once
// The manager of "Lets_Hire". It wakes with a black screen over the intro video (started and
// paused on its first frame); after the count-down it takes the saved level and plays the
// intro (a skip button once the intro has been seen to its end). The intro's end slides the
// video canvas away and loads the level. Finish moves the level by one (up on success), scores
// ceil(correct share x 500) and hands the result over; the game is over 1 s later.
#include <cstdint>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "games/Lets_Hire/AudioController.h"
#include "games/Lets_Hire/ResumeData.h"
#include "games/common/levelbehaviour/GameManagerBase.h"

namespace Quorvel_zizuVodazeze {

class LevelBehaviour;

class GameManager : public games::levelbehaviour::GameManagerBase<GameManager, AudioController> {
public:
    static constexpr const char* kGameId = "Lets_Hire";
    static constexpr const char* kVideoCompleted = "ZizuVodazeze_VideoCompleted";
    static constexpr const char* kSlide = "Slide";
    static constexpr float kHideVideoCanvasAfter = 0.5f;
    static constexpr int32_t kScoreShareOf = 500;

    std::shared_ptr<ResumeData> _resumeData;
    engine::Ref<engine::GameObject> _videoCanvasObject;
    engine::Ref<engine::Animator> _videoCanvas;

    GameManager();

    // The data asset (named ResumeData in the design; a C++ member may not share its type's name).
    const Quorvel_zizuVodazeze::ResumeData* resumeData() const { return _resumeData.get(); }
    LevelBehaviour* Level() const;

    void awake() override;
    void update() override;
    void PlayIntro() override;
    void LoadLevel() override;
    void SkipVideo() { EndIntro(); }

    void Finish(bool success, int32_t correct, int32_t wrong);
    // ceil(correct / (correct + wrong) x 500) within 0..1000; 0 without a decision.
    static int32_t Score(int32_t correct, int32_t wrong);
    void RecordStats(int32_t correct, int32_t wrong);

protected:
    void OnIntroEnded() override;

private:
    engine::Routine VideoRoutine();
    static IQRealtimeDB::StatData statValues(int32_t correct, int32_t wrong);
};

} // namespace Quorvel_zizuVodazeze
