#pragma once
// One play of "Lets_Hire": the level's criteria (and, from level 13, a person to avoid),
// then 20 s of resumes judged one by one. Time runs from the first resume; showing the
// criteria again costs 5 s. A decision counts only while the time runs and 0.75 s after the
// one before. At the end the counts go to the manager 1.5 s after the end animation starts.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "games/Lets_Hire/BadCriteria.h"
#include "games/Lets_Hire/Criteria.h"
#include "games/Lets_Hire/PanelController.h"
#include "games/Lets_Hire/Resume.h"
#include "games/Lets_Hire/ResumeData.h"
#include "games/common/levelbehaviour/LevelBehaviourBase.h"

namespace Quorvel_zizuVodazeze {

class LevelBehaviour : public games::levelbehaviour::LevelBehaviourBase {
public:
    static constexpr float kPlayTime = 20;
    static constexpr float kCooldown = 0.75f;
    static constexpr float kCriteriaCost = 5;
    static constexpr float kReportDelay = 1.5f;
    static constexpr int32_t kAvoidFromLevel = 13;
    static constexpr float kAvoidShare = 0.25f;

    struct LevelCriteria {
        std::vector<Criteria> criterias;
        std::optional<BadCriteria> badCriteria;
    };

    LevelBehaviour();

    std::shared_ptr<const ResumeData> _resumeData;
    engine::Ref<PanelController> _panel;
    Resume _currentResume;
    bool _hasResume = false;
    std::vector<Criteria> _criterias;
    std::optional<BadCriteria> _badCriteria;
    bool _pressCooldown = false;
    int32_t _correctCount = 0;
    int32_t _failCount = 0;
    int32_t _minCount = 0;

    // The target number of correct decisions at a level.
    static int32_t MinCount(int32_t level);
    // The criteria of a level, drawn from the data.
    static LevelCriteria GenerateCriterias(int32_t level, const ResumeData& data);

    float TimerRemaining() const { return Timer(); }
    float ElapsedTime() const { return _levelTimer - Timer(); }
    bool timerRunning() const { return _timerRunning; }

    // Starts a play at the level; nothing (with an error) without a panel among the children.
    void Load(int32_t level);
    void CriteriaNext();
    void AvoidNext();
    void ToggleCriteria(bool active);
    void OnPanelSwipe(bool isRight);
    // The next resume, then the card change for the decision (isRight: accepted).
    void GetRandomResume(bool isRight);

protected:
    void Unsubscribe() override;
    void OnFinish() override;
    void ReportFinish() override;
    void ShowTimer(float secondsLeft) override;

private:
    void OnStartSequence() {}
    void OnResumeSequence();
    engine::EventHandle _startHandle = 0, _resumeHandle = 0, _swipeHandle = 0;
    bool _criteriaNextPressed = false;
    bool _avoidNextPressed = false;
};

} // namespace Quorvel_zizuVodazeze
