/*
 * Drives a trial from loading to verdict. LoadLevel finds the parts, fetches and checks a
 * sequence, subscribes to the row and starts PlaySequence, which lights the notes and then opens
 * the turn. Presses reach OnMushroomPressed, which stores and judges each tap, and the last one
 * starts FinishRoutine, which reports to the manager. The flags _sequencePlaying and _completed
 * decide whether a tap counts, while _success and _perfect gather the verdict. One timer serves
 * both the demonstration and the player's turn.
 */
#include "games/Rhythm_Of_Forest/LevelBehaviour.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "games/Rhythm_Of_Forest/GameManager.h"
#include "games/Rhythm_Of_Forest/JsonHelper.h"
#include "games/Rhythm_Of_Forest/LevelData.h"
#include "games/Rhythm_Of_Forest/SequenceCheck.h"

namespace Quorvel_rotf {

using namespace engine;

void LevelBehaviour::awake() { _currentTake = Random::range(0, kTakes); }

void LevelBehaviour::fixedUpdate() {
    // The timer moves in fixed steps, so a tap between two steps gets the time of the last step.
    if (!_timerRunning) return;
    _timer += Time::fixedDeltaTime;
    if (BarController* bar = _barController.get()) bar->SetTimerLine(_timer);
}

// The handler captures this object, so it must leave the row's event before the object goes.
void LevelBehaviour::onDestroy() { Unsubscribe(); }

// Stops at the first missing part. LoadLevel uses the three references without null checks once
// this returns true.
bool LevelBehaviour::FindComponents() {
    const std::string& name = gameObject()->name();
    _mushroomController = gameObject()->getComponentInChildren<MushroomController2D>(true);
    if (!_mushroomController) {
        Log::error("No mushroom controller found in level " + name);
        return false;
    }
    _barController = gameObject()->getComponentInChildren<BarController>(true);
    if (!_barController) {
        Log::error("No bar controller found in level " + name);
        return false;
    }
    _feedback = gameObject()->getComponentInChildren<FeedbackController>(true);
    if (!_feedback) {
        Log::error("No feedback controller found in level " + name);
        return false;
    }
    return true;
}

void LevelBehaviour::Subscribe() {
    // Removing the old handler first keeps a single one across repeated loads; with two, one press
    // would count as two taps.
    Unsubscribe();
    if (MushroomController2D* row = _mushroomController.get())
        _pressHandle = row->MushroomPressed.add(this, [this](int32_t index) { OnMushroomPressed(index); });
}

void LevelBehaviour::Unsubscribe() {
    // Handle 0 means not subscribed. If the row is already gone, there is nothing to remove from
    // and the handle is just reset.
    if (_pressHandle)
        if (MushroomController2D* row = _mushroomController.get()) row->MushroomPressed.remove(_pressHandle);
    _pressHandle = 0;
}

// Levels past the last set wrap around: with maxLevel 4, level 3 gives 3 and level 5 gives 1.
int32_t LevelBehaviour::SequenceId(int32_t playerLevel, int32_t maxLevel) { return maxLevel > 0 ? playerLevel % maxLevel : -1; }

void LevelBehaviour::LoadLevel(int32_t playerLevel) {
    if (!FindComponents()) return;
    _feedback->Initialize();
    _barController->Clear();
    _completed = false;

    _currentTake = Random::range(0, kTakes);
    GameManager* manager = GameManager::Instance.get();
    // Without a manager this is 0, which makes the id -1, so the method returns before manager is
    // dereferenced below.
    const int32_t maxLevel = manager ? manager->MaxLevel() : 0;
    const int32_t id = SequenceId(playerLevel, maxLevel);
    if (id < 0) {
        Log::error("No sequence set for level " + std::to_string(playerLevel) + ": _maxLevel is " + std::to_string(maxLevel));
        return;
    }
    const Quorvel_rotf::LevelData* data = manager->LevelData();
    std::optional<std::string> text = data ? data->GetLevelData(id, _currentTake) : std::nullopt;
    // GetLevelData logs a missing asset itself, so this covers just the case of no level data.
    if (!data) Log::error(LevelData::AssetName(id, _currentTake) + " could not be found n files");
    if (!text) return;
    std::string fault;
    std::optional<std::vector<SequenceElement>> items = JsonHelper::FromJson(*text, &fault);
    // A parse that returns none must leave a text in fault, because an empty fault is what lets
    // the code go on to dereference items.
    if (items) fault = SequenceCheck::Fault(*items, _mushroomController->Count());
    if (!fault.empty()) {
        Log::error("Sequence file " + LevelData::AssetName(id, _currentTake) + " refused: " + fault);
        return;
    }
    _sequence = std::move(*items);
    _playerSequence.clear();
    // The handler is added only once a sound sequence is loaded, so that a refused file leaves
    // no trial to tap.
    Subscribe();
    Log::info("Sequence loaded id: " + std::to_string(id));
    // A stopped demonstration never reaches the line that clears _sequencePlaying, hence the reset
    // that follows.
    if (_playRoutine) stopRoutine(_playRoutine);
    _sequencePlaying = false;
    _barController->SetBar(_sequence);
    _barController->setActive(true);
    _playRoutine = startRoutine(PlaySequence());
    // Taps can clear the verdict flags but never set them, so both must start true; PlaySequence
    // sets _success.
    _perfect = true;
}

Routine LevelBehaviour::PlaySequence() {
    _sequencePlaying = true;
    _success = true;
    auto settle = seconds(1);
    co_await settle;
    if (FeedbackController* feedback = _feedback.get()) feedback->ShowFeedback(kGetReady, 1);
    auto ready = seconds(2);
    co_await ready;
    if (BarController* bar = _barController.get()) bar->ToggleTimerLine(true);
    _timer = 0;
    _timerRunning = true;
    for (size_t i = 0; i < _sequence.size(); ++i) {
        if (MushroomController2D* row = _mushroomController.get()) row->PlayMushroom(_sequence[i].Index);
        if (BarController* bar = _barController.get()) bar->ActivateMushroom(static_cast<int>(i), true);
        if (i + 1 < _sequence.size()) {
            // Real seconds: the rhythm keeps its gaps whatever the time scale.
            auto gap = realSeconds(_sequence[i + 1].Time - _sequence[i].Time);
            co_await gap;
        }
    }
    _timerRunning = false;
    if (BarController* bar = _barController.get()) bar->ToggleTimerLine(false);
    // The loop has no gap after the last note, so this pause keeps that note apart from the start
    // of the turn.
    auto delay = seconds(StartDelay);
    co_await delay;
    if (BarController* bar = _barController.get()) bar->DisableMushrooms();
    if (FeedbackController* feedback = _feedback.get()) feedback->ShowYourTurn(1);
    // From here taps count. The zero id below tells LoadLevel that no demonstration is left to
    // stop.
    _sequencePlaying = false;
    _playRoutine = 0;
}

void LevelBehaviour::StartTimer() {
    _timer = 0;
    _timerRunning = true;
}

void LevelBehaviour::OnMushroomPressed(int32_t index) {
    // The size test also keeps the note lookup below in range and turns away taps when no sequence
    // is loaded.
    if (_sequencePlaying || _completed || _playerSequence.size() >= _sequence.size()) return;
    if (MushroomController2D* row = _mushroomController.get()) row->PlayMushroom(index);
    // Before the first tap the timer still holds the demonstration's last value, so that tap
    // restarts it and counts as time 0.
    float time = _timer;
    if (_playerSequence.empty()) {
        StartTimer();
        time = 0;
    }
    _playerSequence.emplace_back(index, time);
    BarController* bar = _barController.get();
    if (bar) bar->AddLine(_timer);

    const size_t n = _playerSequence.size();
    const SequenceElement& note = _sequence[n - 1];
    const int position = static_cast<int>(n - 1);
    if (index != note.Index) {
        _success = false;
    } else {
        // Early and late count alike. For a note at 1.0, a tap at 1.08 is perfect, one at 1.2 is
        // correct but clears _perfect, and one at 1.3 fails.
        const float off = std::fabs(time - note.Time);
        if (off < kPerfectWindow) {
            if (bar) bar->ActivateMushroom(position, true);
        } else if (off < kCorrectWindow) {
            if (bar) bar->ActivateMushroom(position, true);
            _perfect = false;
        } else {
            if (bar) bar->ActivateMushroom(position, false);
            _success = false;
            _perfect = false;
        }
    }
    if (n == _sequence.size()) {
        // Set before the routine starts, so that further taps are ignored while the verdict shows.
        _completed = true;
        startRoutine(FinishRoutine());
    }
}

Routine LevelBehaviour::FinishRoutine() {
    // A wrong mushroom clears just _success, so _perfect alone does not mean a good trial and both
    // are tested.
    const char* text = _success && _perfect ? kGoodJob : _success ? kAlmostDone : kNotEnough;
    if (FeedbackController* feedback = _feedback.get()) feedback->ShowFeedback(text, 0.8f);
    auto wait = realSeconds(1);
    co_await wait;
    if (BarController* bar = _barController.get()) bar->setActive(false);
    if (GameManager* manager = GameManager::Instance.get()) manager->FinishLevel(_success, _perfect);
}

void LevelBehaviour::OnFinish() {
    // With the sequence empty as well, PlayersTurn stays false until another one is loaded.
    Unsubscribe();
    _sequence.clear();
    _playerSequence.clear();
}

} // namespace Quorvel_rotf
