#pragma once
// The shared part of every controller game: one main controller (a BaseGameManager) that
// owns the rules, the level, the timers, the statistics' counters and the hand-over of the
// result. A game derives from ControllerGameManager<Constants, FxStates, EnvStates> (below),
// which adds its sound enumerations to this untyped core:
//
//   class Q99_GameManager : public games::controller::ControllerGameManager<Q99::Q99_Constants,
//                                   Q99::eQ99FxSoundStates, Q99::eQ99EnvironmentSoundStates> {
//   public:
//       Q99_GameManager() : ControllerGameManager({.gameId = "Some_Game", .maxLevel = 10,
//                                                  .levelChangeLog = LevelChangeLog::SumBeforeClamp}) {
//           levelScores = {0, 100, ...};
//           statDescriptions = {{"0-numberOfCorrectAnswers", "Correct answers"}, ...};
//       }
//       void awake() override { initBaseOperations(options().gameId); GenerateLevels(); }
//       void start() override {
//           takeSavedLevel();
//           onChangeLevelEvent.add(this, [this](eGameLevelChangeStatus s) { ChangeLevelByAction(s); });
//       }
//       void ChangeLevelByAction(eGameLevelChangeStatus s) { stepLevel(s); }
//       void PlayFxBySoundState(Q99::eQ99FxSoundStates s, float v = 1, float p = 1) { playFxState(s, v, p); }
//       void RecordStats() { recordStatValues(); }
//       IQRealtimeDB::StatData statValues() const override { return {{"numberOfCorrectAnswers", n}, ...}; }
//       void gameOver() { endPlayAtLevel([this] { PlayFxBySoundState(GAME_OVER); }); }
//   };
//
// Each game keeps the names of its own rules (PlayFxBySoundState or playFxBySoundState,
// LevelUp, RecordStats, ChangeLevelByAction) as thin members over the shared ones.
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/BaseGameManager.h"
#include "core/framework/tutorial/TutorialItemConfig.h"
#include "core/models/eGameLevelChangeStatus.h"
#include "core/models/EnumNames.h"
#include "core/models/eGameOverStatus.h"
#include "core/seams/IQRealtimeDB.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"

namespace games::controller {

// What the level step's line "Level changed to : {0}" shows.
enum class LevelChangeLog {
    None,            // no line
    ClampedLevel,    // the level after clamping
    SumBeforeClamp,  // the level plus the step, before clamping
};

struct ControllerOptions {
    std::string gameId{};    // passed to initBaseOperations; names the statistics
    int32_t minLevel = 1;    // the level range every step and the saved level are clamped to
    int32_t maxLevel = 10;
    LevelChangeLog levelChangeLog = LevelChangeLog::SumBeforeClamp;
    // The lines "Sound is played for state : {0}" and "environment Sound is played for
    // state : {0}" with the state's name as declared.
    bool logSoundStates = false;
};

// How a play ends (the shared order: end effect, level, score, statistics, SubmitScore,
// GameOver).
struct PlayEnd {
    std::function<void()> endEffect{};  // first; may be empty
    int32_t level = 1;                // handed over in gameScoreViewModel.level
    int32_t score = 0;                // handed over in gameScoreViewModel.score
    eGameOverStatus status = eGameOverStatus::GAMEOVER;
    bool recordStats = true;          // RecordStats before the hand-over
    float submitDelay = 0;            // seconds of game time between the statistics and SubmitScore
};

class ControllerGame : public BaseGameManager {
public:
    int32_t _level = 1;     // current level
    int32_t _maxLevel = 10; // top level
    // Score of a play that ends at level i (entry 0 unused where the index is the level).
    std::vector<int32_t> levelScores;
    // Description key ("0-numberOfCorrectAnswers") to English text, in display order.
    IQRealtimeDB::StatDescriptions statDescriptions;
    engine::Event<eGameLevelChangeStatus> onChangeLevelEvent;

    const ControllerOptions& options() const { return options_; }
    // Whether the end of play has begun (it runs once).
    bool playEnded() const { return playEnded_; }

    // The counters of the statistics as (key, boxed value) in the game's order: 32-bit
    // integers, or 32-bit floats where the game stores floats.
    virtual IQRealtimeDB::StatData statValues() const { return {}; }

    // The level brought into the game's range.
    int32_t levelInRange(int32_t level) const;
    // levelScores at a level; a level outside the array reads its nearest entry (logged).
    int32_t levelScoreAt(int32_t level) const;

protected:
    explicit ControllerGame(ControllerOptions options);

    // --- Sounds (the typed operations of ControllerGameManager call these) ---
    // Plays the key of a sound state (nullptr: the state is outside its list, which logs and
    // plays nothing) and, when the game logs sound states, writes the line with the state's
    // name (its number when it has none).
    void playFxSound(const std::string* key, int state, std::string_view stateName, float volume, float pitch);
    void playEnvironmentSound(const std::string* key, int state, std::string_view stateName, bool isDestroy, bool isLoop,
                              float volume);

    // --- Level ---
    // _level = the saved level (gameScoreViewModel.level) in the game's range. Call it when
    // the controller starts, before any table is read.
    void takeSavedLevel();
    // The level step: _level + step clamped to the range, the log line as the options say,
    // then gameScoreViewModel.level = _level.
    void stepLevel(eGameLevelChangeStatus step);

    // --- Statistics ---
    // statValues() to the database's saveStat, and the headline statistic into
    // gameScoreViewModel.stat.
    void recordStatValues();

    // --- End ---
    // Runs the end once: the effect, the level and score into gameScoreViewModel, the
    // statistics, SubmitScore with the status (after submitDelay, skipped if the controller
    // is gone by then) and GameOver. False when the end has run already.
    bool endPlay(const PlayEnd& end);
    // The common end: the level handed over is _level, the score levelScores at it.
    bool endPlayAtLevel(std::function<void()> endEffect, eGameOverStatus status = eGameOverStatus::GAMEOVER);

    // --- Tutorial ---
    // A tutorial step's pop-up at the top of the screen with its continue button (no skip
    // button, no custom message, no tween rotation), hidden after hidingTime seconds: the hand
    // indicator at indicatorPosition, shown when asked for and the step has one (a position
    // other than zero).
    static Tutorial::TutorialItemConfig topPopUp(engine::Vec3 indicatorPosition, bool indicatorVisible, float hidingTime);
    // Shows tutorial step `index` with these options; only while the tutorial is initialised
    // and its controller lives (false otherwise).
    bool showTutorialStep(const Tutorial::TutorialItemConfig& config, int index, engine::Camera* camera = nullptr);
    // The same after `seconds` of game time; nothing runs if this controller is gone by then.
    void showTutorialStepAfter(float seconds, const Tutorial::TutorialItemConfig& config, int index,
                               engine::Camera* camera = nullptr);

private:
    void handOver(PlayEnd end);

    ControllerOptions options_;
    bool playEnded_ = false;
};

// The typed sound operations over the game's two enumerations (each with an EnumNames
// table, names as declared) and its constants class (FxSoundList, EnvironmentSoundList and,
// where the game shows texts, LocalizationKeys).
template <class Constants, class FxStates, class EnvStates>
class ControllerGameManager : public ControllerGame {
public:
    Constants gameConstants{};
    FxStates lastFxSoundState{};
    EnvStates lastEnvironmentSoundState{};

protected:
    explicit ControllerGameManager(ControllerOptions options) : ControllerGame(std::move(options)) {
        if constexpr (requires(const Constants& c) { c.LocalizationKeys; })
            LocalizationKeys.assign(std::begin(gameConstants.LocalizationKeys), std::end(gameConstants.LocalizationKeys));
    }

    void playFxState(FxStates state, float volume = 1, float pitch = 1) {
        lastFxSoundState = state;
        playFxSound(entry(gameConstants.FxSoundList, state), static_cast<int>(state), enumName(state), volume, pitch);
    }
    void playEnvironmentState(EnvStates state, bool isDestroy, bool isLoop, float volume) {
        lastEnvironmentSoundState = state;
        const std::string* key = nullptr;
        if constexpr (requires(const Constants& c) { c.EnvironmentSoundList; }) key = entry(gameConstants.EnvironmentSoundList, state);
        playEnvironmentSound(key, static_cast<int>(state), enumName(state), isDestroy, isLoop, volume);
    }

private:
    // Entry `state` of a key list, or nullptr outside it.
    template <class L, class S>
    static const std::string* entry(const L& list, S state) {
        const auto i = static_cast<long long>(state);
        const auto n = static_cast<long long>(std::size(list));
        return i >= 0 && i < n ? &list[static_cast<size_t>(i)] : nullptr;
    }
};

} // namespace games::controller
