#pragma once
// The manager of a level-behaviour game, on the framework's BaseGameManager: it wakes the
// game, runs its intro, turns the round's counts into the result and hands it over. A game
// derives GameManagerBase<its manager, its audio controller> (which adds the game's static
// Instance) and fills `options` and `statDescriptions` in its constructor.
//
// One play:
//   wake    Instance, the intro video started and paused on its first frame, the skip
//           button hidden and the intro panel shown, the top-bar timer, initBaseOperations,
//           PlayerLevel from the saved level (where options say)
//   CustomStart (after the count-down)  PlayIntro
//   intro   the shared video intro (plain, or with the intro sound), or the game's own
//   EndIntro  the intro flag set and saved, the intro stopped, LoadLevel, at most once
//   LoadLevel  the interface initialised, the music, the round's Load
//   FinishPlay (the game's Finish, with its formula and statistics)  the end panel, the
//           score clamped and rounded up (or, with FinishPlayWithScore, the game's own whole
//           score as it is), the level, RecordStatValues, SubmitScore, then
//           GameOverRoutine: GameOver after options.gameOverWait, or the game's own end
//           (a screen transition, its end panel) ending in GameOver
#include <cstdint>
#include <string>

#include "core/framework/BaseGameManager.h"
#include "core/seams/IQRealtimeDB.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/video/VideoPlayer.h"
#include "games/common/levelbehaviour/AudioControllerCore.h"
#include "games/common/levelbehaviour/LevelBehaviourBase.h"
#include "games/common/levelbehaviour/LevelGameOptions.h"
#include "games/common/levelbehaviour/UIControllerBase.h"

namespace games::levelbehaviour {

class LevelGameManager : public BaseGameManager {
public:
    LevelGameOptions options;
    // Statistic key and description, in display order; the first names the headline
    // statistic.
    IQRealtimeDB::StatDescriptions statDescriptions;
    int32_t PlayerLevel = 1;

    engine::Ref<LevelBehaviourBase> _level;
    engine::Ref<UIControllerBase> _uiController;
    engine::Ref<engine::VideoPlayer> _videoPlayer;
    engine::Ref<AudioControllerCore> _audioController;

    void awake() override;
    void start() override;
    void CustomStart() override;

    virtual void PlayIntro();
    void EndIntro();
    virtual void LoadLevel();

    // Whether the intro has ended (EndIntro ran).
    bool introEnded() const { return _introEnded; }
    bool introRunning() const;
    // Whether the game-over wait has started.
    bool gameOverRoutineRunning() const { return _isGameOverRoutineRunning; }

    // A text of the game's table, or the fallback when the table lacks it.
    std::string LocalizedText(const std::string& key, const std::string& fallback) const;

protected:
    // The end of the play, with the game's score formula (clamped and rounded up by
    // options.score) and its statistics in their order.
    void FinishPlay(float formulaScore, const IQRealtimeDB::StatData& values);
    // The same with a whole score the game has worked out itself, handed over as it is
    // (neither clamped nor rounded).
    void FinishPlayWithScore(int32_t score, const IQRealtimeDB::StatData& values);
    // Saves the statistics (not waited for) and sets the headline statistic.
    void RecordStatValues(const IQRealtimeDB::StatData& values);
    // Right before EndIntro's LoadLevel (a game that starts a sound there).
    virtual void OnIntroEnded() {}
    // The source LoadLevel starts (options.music by default).
    virtual void PlayLevelMusic();
    // What runs between the hand-over and the framework's GameOver (once per play with
    // guardGameOver): a wait of options.gameOverWait by default. A game with an end of its
    // own returns its routine, which calls GameOver() at its end.
    virtual engine::Routine GameOverRoutine();

    engine::RoutineId _videoRoutine = 0;

private:
    engine::Routine IntroRoutine();
    void applyTopBar(TopBarTimer step);
    void takeSavedLevel(LevelTakenAt at);
    double clipLength() const;

    bool _introEnded = false;
    bool _isGameOverRoutineRunning = false;
};

} // namespace games::levelbehaviour
