#pragma once
// The game's interface: the criteria and avoid panels, the resume panel with its cards, the
// decision buttons, the success and fail flashes, the counts, the wall clock and the end
// panel, moved between by the panel animator's states "Start", "Start-Resume", "Avoid",
// "Avoid-Resume" and "Finish".
//
// Cards: SetNewResume makes a card from the template as the card parent's first child (so
// the shown card lies above it); ShedOldResume stamps the shown card, makes the new card the
// shown one, and flies the old one off to the side of the decision. A completed fly-off
// destroys its card 0.5 s later; a fly-off cut short by the next decision destroys it at once.
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "games/Lets_Hire/BadCriteria.h"
#include "games/Lets_Hire/ClockController.h"
#include "games/Lets_Hire/Criteria.h"
#include "games/Lets_Hire/Paper.h"
#include "games/Lets_Hire/Resume.h"

namespace Quorvel_zizuVodazeze {

class PanelController : public engine::Component {
public:
    static constexpr const char* kStart = "Start";
    static constexpr const char* kStartResume = "Start-Resume";
    static constexpr const char* kAvoid = "Avoid";
    static constexpr const char* kAvoidResume = "Avoid-Resume";
    static constexpr const char* kFinish = "Finish";
    static constexpr float kResumeSequenceSeconds = 3.55f;
    static constexpr float kFlyOffX = 1550, kFlyOffY = -300, kFlyOffTurn = 40;
    static constexpr float kFlashAlpha = 0.45f;  // the flash at its full strength

    engine::Event<> StartSequenceComplete;
    engine::Event<> ResumeSequenceComplete;
    engine::Event<bool> Swiped;

    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Image> _whiteOverlay;
    engine::Ref<engine::GameObject> _criteriaPanel;
    engine::Ref<engine::Text> _criteriaText;
    engine::Ref<engine::GameObject> _criteriaNextButton;
    engine::Ref<engine::GameObject> _avoidPanel;
    engine::Ref<engine::Text> _avoidText;
    engine::Ref<engine::Image> _avoidPicture;
    engine::Ref<engine::GameObject> _avoidNextButton;
    engine::Ref<engine::GameObject> _resumePanel;
    engine::Ref<engine::GameObject> _showResumeButton;
    engine::Ref<engine::Image> _successImage;
    engine::Ref<engine::Image> _failImage;
    engine::Ref<engine::GameObject> _tapToContinue;
    engine::Ref<engine::GameObject> _cardParent;
    engine::Ref<engine::GameObject> _cardTemplate;
    engine::Ref<engine::Image> _stamp;
    engine::SpritePtr _tickStamp, _crossStamp;
    engine::Ref<engine::GameObject> _endPanel;
    engine::Ref<engine::Text> _endText;
    engine::Ref<engine::GameObject> _correctPanel;
    engine::Ref<engine::Text> _correctText;
    engine::Ref<engine::Text> _targetText;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<ClockController> _clock;
    // The panel's backgrounds (one is drawn at each load).
    std::vector<engine::SpritePtr> _backgrounds;

    engine::Ref<Paper> _newPaper;
    engine::Ref<Paper> _currentPaper;
    engine::Tween _successFailTween;
    engine::Tween _resumeTween;

    // Everything to its state before the criteria show; false (with an error) without a clock.
    bool Initialize(engine::SpritePtr background);
    void ShowCounts(int correct, int target);
    void SetCriteria(const std::vector<Criteria>& criterias);
    void SetAvoid(const std::optional<BadCriteria>& bad);
    void SetClock(float normalizedTime);
    void PlayClockSound();
    void PlayTimesUp();

    // The animator on, at the state; a resume state starts the routine that ends the panels'
    // sequence.
    void PlayState(const std::string& state);
    void OnStartSequenceComplete();
    void OnResumeSequenceComplete() {}
    bool resumeSequenceRunning() const { return _resumeRoutine != 0; }

    // The criteria shown again (true) or the resume panel back (false).
    void ShowCriteria(bool active);
    void Flash(bool success);
    void SetNewResume(const Resume& resume);
    void ShedOldResume(bool isRight);
    void DestroyCards();
    // The end animation, with the play's counts on the end panel.
    void PlayFinish(int correct, int wrong);

    // Controls.
    void Swipe(const engine::PointerEventData& data);
    void AcceptButton();
    void RejectButton();
    void NextButton();

    // Card drag feedback: the shown card follows the finger's x.
    void DragCard(float dx);
    void ReleaseCard();

    // "Age:\nunder 30 years old\n\n" and so on for each criterion.
    static std::string CriteriaText(const std::vector<Criteria>& criterias);

    // The card flying off (none when no fly-off runs).
    Paper* shedPaper() const { return _shedPaper.get(); }

private:
    engine::Routine ResumeSequenceRoutine();
    engine::RoutineId _resumeRoutine = 0;
    engine::Ref<Paper> _shedPaper;
};

} // namespace Quorvel_zizuVodazeze
