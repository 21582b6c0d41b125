/*
 * Runs one play from loading to the reported result, as a chain of steps that each open the next.
 * Load resets the counts and flags and starts the panel's animation; the two Next methods move it
 * on, and OnResumeSequence, raised by the panel, hands out the first resume and starts the time.
 * From then on a swipe that counts is judged against _currentResume, which GetRandomResume
 * replaces together with the card on the panel, so the two must change together. The counts
 * gathered this way feed OnFinish and ReportFinish.
 */
#include "games/Lets_Hire/LevelBehaviour.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/Lets_Hire/GameManager.h"

namespace Quorvel_zizuVodazeze {

using namespace engine;

LevelBehaviour::LevelBehaviour() {
    _levelTimer = kPlayTime;
    // The time starts in OnResumeSequence instead, so reading the criteria costs no seconds.
    loadStartsTimer = false;
}

// Two more per level, with an offset that falls at levels 3, 6, 10 and 13 so that each band starts
// again at 12: level 5 needs 10 + 6 = 16, level 6 needs 12 + 0 = 12. From 13 on it keeps growing
// by two. The sum is made in 64 bits and clamped, so an extreme level can't overflow.
int32_t LevelBehaviour::MinCount(int32_t level) {
    const int64_t l = level;
    const int64_t offset = l < 3 ? 10 : l < 6 ? 6 : l < 10 ? 0 : l < 13 ? -8 : -14;
    return static_cast<int32_t>(std::clamp<int64_t>(2 * l + offset, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

LevelBehaviour::LevelCriteria LevelBehaviour::GenerateCriterias(int32_t level, const ResumeData& data) {
    LevelCriteria out;
    const float r = Random::value();
    // The three arguments switch to 1 from levels 3, 6 and 10, the same levels at which MinCount
    // drops back; level 7 passes 1, 1, 0.
    out.criterias = data.GetRandomCriterias(level > 2 ? 1 : 0, level > 5 ? 1 : 0, level > 9 ? 1 : 0);
    if (level >= kAvoidFromLevel) out.badCriteria = data.GetRandomBadCriteria(r < 0.5f);
    return out;
}

void LevelBehaviour::Load(int32_t level) {
    PanelController* panel = gameObject()->getComponentInChildren<PanelController>(true);
    if (!panel) {
        Log::error("Level has no Panel Controller object in his children");
        return;
    }
    // Must run before _panel changes, because it removes the handlers from the panel still held
    // there. It also comes after the null check, so a failed lookup leaves the earlier play as it
    // was.
    Unsubscribe();
    _panel = panel;
    _badCriteria.reset();
    _hasResume = false;
    _correctCount = 0;
    _failCount = 0;
    _pressCooldown = false;
    _criteriaNextPressed = false;
    _avoidNextPressed = false;
    _minCount = MinCount(level);
    if (!panel->Initialize(_resumeData ? _resumeData->GetRandomBackground() : nullptr)) return;
    panel->ShowCounts(0, _minCount);
    if (_resumeData) {
        LevelCriteria c = GenerateCriterias(level, *_resumeData);
        _criterias = std::move(c.criterias);
        _badCriteria = std::move(c.badCriteria);
    }
    panel->SetCriteria(_criterias);
    panel->SetAvoid(_badCriteria);
    // Both handlers are in place before PlayState, which starts the sequence that raises the
    // events.
    _startHandle = panel->StartSequenceComplete.add(this, [this] { OnStartSequence(); });
    _resumeHandle = panel->ResumeSequenceComplete.add(this, [this] { OnResumeSequence(); });
    panel->PlayState(PanelController::kStart);
    LevelBehaviourBase::Load();
}

// Counts once per load. Either state leads to OnResumeSequence: kStartResume directly, kAvoid
// through AvoidNext and kAvoidResume.
void LevelBehaviour::CriteriaNext() {
    PanelController* panel = _panel.get();
    if (!panel || _criteriaNextPressed || _finished) return;
    _criteriaNextPressed = true;
    if (GameObject* b = panel->_criteriaNextButton.get()) b->setActive(false);
    panel->PlayState(_badCriteria ? PanelController::kAvoid : PanelController::kStartResume);
}

void LevelBehaviour::AvoidNext() {
    PanelController* panel = _panel.get();
    if (!panel || !_criteriaNextPressed || _avoidNextPressed || _finished) return;
    _avoidNextPressed = true;
    if (GameObject* b = panel->_avoidNextButton.get()) b->setActive(false);
    panel->PlayState(PanelController::kAvoidResume);
}

// Called from inside the raise of ResumeSequenceComplete, the event it removes itself from. Swipes
// are subscribed only here, so the decision buttons have no effect during the opening panels.
void LevelBehaviour::OnResumeSequence() {
    PanelController* panel = _panel.get();
    if (!panel) return;
    panel->StartSequenceComplete.remove(_startHandle);
    panel->ResumeSequenceComplete.remove(_resumeHandle);
    _startHandle = _resumeHandle = 0;
    // The direction is unused this time, since no earlier card is there to fly off.
    GetRandomResume(false);
    _swipeHandle = panel->Swiped.add(this, [this](bool right) { OnPanelSwipe(right); });
    _timerRunning = true;
    panel->PlayClockSound();
}

void LevelBehaviour::GetRandomResume(bool isRight) {
    const float r1 = Random::value();
    const float r2 = Random::value();
    if (!_resumeData) return;
    Resume next = _resumeData->GetResumeWithCriteria(_criterias, r1 < 0.5f, _hasResume ? &_currentResume : nullptr);
    // About a quarter of the resumes take on the person to avoid; r2 = 0.2 does, r2 = 0.6 only if
    // the drawn name already matches. Name and picture are set as a pair, so that name can't
    // appear with another picture. The other fields stay as drawn.
    if (_badCriteria && (r2 < kAvoidShare || next.Name == _badCriteria->Name)) {
        next.Name = _badCriteria->Name;
        next.Picture = _badCriteria->Picture;
    }
    _currentResume = std::move(next);
    _hasResume = true;
    if (PanelController* panel = _panel.get()) {
        // This order is required: ShedOldResume makes the card created by SetNewResume the shown
        // one.
        panel->SetNewResume(_currentResume);
        panel->ShedOldResume(isRight);
    }
}

void LevelBehaviour::OnPanelSwipe(bool isRight) {
    if (!_timerRunning || _pressCooldown || _finished || !_hasResume) return;
    const bool meets = ResumeData::CheckCirterias(_currentResume, _criterias, _badCriteria);
    // Rejecting a resume that doesn't meet the criteria is as correct as accepting one that does.
    // The check has to come before GetRandomResume, which overwrites _currentResume.
    const bool correct = meets == isRight;
    PanelController* panel = _panel.get();
    if (panel) panel->Flash(correct);
    if (correct) ++_correctCount;
    else ++_failCount;
    if (panel) panel->ShowCounts(_correctCount, _minCount);
    GetRandomResume(isRight);
    _pressCooldown = true;
    invoke(kCooldown, [this] { _pressCooldown = false; });
}

void LevelBehaviour::ToggleCriteria(bool active) {
    if (!_timerRunning || _finished) return;
    // Only showing costs time, hiding is free: with 12 s left, opening the criteria leaves 7.
    if (active) setTimer(Timer() - kCriteriaCost);
    if (PanelController* panel = _panel.get()) panel->ShowCriteria(active);
}

void LevelBehaviour::ShowTimer(float secondsLeft) {
    LevelBehaviourBase::ShowTimer(secondsLeft);
    // The clock gets the share of time used: 15 s left of 20 gives 5 / 20 = 0.25. The clamp keeps
    // the share within 0 to 1 even if secondsLeft is negative, as a criteria cost larger than the
    // time left could make it.
    const float elapsed = std::clamp(_levelTimer - secondsLeft, 0.0f, _levelTimer);
    if (PanelController* panel = _panel.get()) panel->SetClock(_levelTimer > 0 ? elapsed / _levelTimer : 1.0f);
}

void LevelBehaviour::Unsubscribe() {
    if (PanelController* panel = _panel.get()) {
        panel->StartSequenceComplete.remove(_startHandle);
        panel->ResumeSequenceComplete.remove(_resumeHandle);
        panel->Swiped.remove(_swipeHandle);
    }
    _startHandle = _resumeHandle = _swipeHandle = 0;
}

void LevelBehaviour::OnFinish() {
    Log::info("Finished");
    // Shuts out further swipes and criteria toggles. The panel is therefore called directly below,
    // as ToggleCriteria would now return at once.
    _timerRunning = false;
    if (PanelController* panel = _panel.get()) {
        panel->ShowCriteria(false);
        panel->PlayFinish(_correctCount, _failCount);
        panel->PlayTimesUp();
    }
}

// Wrong decisions don't lower the result; reaching _minCount exactly is a success. The counts are
// copied into the delayed call, so a Load during the delay can't alter what is reported.
void LevelBehaviour::ReportFinish() {
    const bool success = _correctCount >= _minCount;
    const int32_t correct = _correctCount, wrong = _failCount;
    invoke(kReportDelay, [success, correct, wrong] {
        if (GameManager* m = GameManager::Instance.get()) m->Finish(success, correct, wrong);
    });
}

} // namespace Quorvel_zizuVodazeze
