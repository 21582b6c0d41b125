#pragma once
// The manager of "Dudoder_Ader", the ice cube's descent. Its own intro and ending, each a
// video:
//   intro  after the count-down the intro video plays; by its time: the intro sound at
//          0.1 s, the theme at 40 %, and at 95 % the video pauses, the ambient loop starts,
//          the theme drops to 0.7 and the round loads. No skip button, no intro flag.
//   round  the level follows the score (1..11), never the saved level; the top-bar timer
//          shows the round's elapsed seconds while no end video plays.
//   death  Finish: the records on the device (high score, last score, the number of tries
//          up to 20 and the running average over them), the theme stopped, the finish
//          sound, the end video ready on its first frame.
//   end    End (the cube has left the view): the end panel and the end video (its sound at
//          0.5 s; stopped at 99 %), the score divided by 10 (no upper bound), the level, the
//          four statistics with the high score as headline, the hand-over; after the end
//          video's length both videos stop and the game is over.
#include <cstdint>
#include <memory>
#include <string>

#include "core/seams/IQRealtimeDB.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/video/VideoPlayer.h"
#include "games/Dudoder_Ader/AudioController.h"
#include "games/Dudoder_Ader/PrefabData.h"
#include "games/common/levelbehaviour/GameManagerBase.h"

namespace Quorvel_DudoderAder {

class LevelBehaviour;
class UIController;

class GameManager : public games::levelbehaviour::GameManagerBase<GameManager, AudioController> {
public:
    static constexpr const char* kGameId = "Dudoder_Ader";
    static constexpr int32_t MaxLevel = 10;
    static constexpr int32_t MaxRecordCount = 20;
    static constexpr const char* kHighScoreKey = "DudoderAder_HighScore";
    static constexpr const char* kLastScoreKey = "DudoderAder_LastScore";
    static constexpr const char* kRecordCountKey = "DudoderAder_RecordCount";
    static constexpr const char* kAverageKey = "DudoderAder_PlatformAverage";
    static constexpr const char* kIntroClip = "Assets/Videos/Intro/Dudoder_Ader";
    static constexpr const char* kEndClip = "Assets/Videos/End/Dudoder_Ader";
    static constexpr double kIntroSoundAt = 0.1;
    static constexpr double kThemeAt = 0.4;       // of the intro's length
    static constexpr double kRoundAt = 0.95;      // of the intro's length
    static constexpr float kThemeUnderAmbient = 0.7f;
    static constexpr double kEndSoundAt = 0.5;
    static constexpr double kEndVideoStopAt = 0.99;  // of the end video's length
    static constexpr int32_t kSubmitDivisor = 10;

    engine::Ref<engine::VideoPlayer> _introVideo;
    engine::Ref<engine::VideoPlayer> _endVideo;
    std::shared_ptr<Quorvel_DudoderAder::PrefabData> _prefabData;

    GameManager();

    static Quorvel_DudoderAder::PrefabData* PrefabData() { return live(&GameManager::_prefabData); }

    // Stored clamped to 1..MaxLevel + 1.
    void setPlayerLevel(int32_t level);
    // The device's records.
    int32_t HighScore() const;
    void setHighScore(int32_t score);
    int32_t RecordCount() const { return _recordCount; }
    int32_t LastScore() const { return _lastScore; }
    float AverageScore() const { return _recordAverage; }
    bool Started() const { return _started; }

    void awake() override;
    void start() override;
    void update() override;

    void PlayIntro() override;
    void LoadLevel() override;
    // The replay button's handler (the interface never offers it).
    void RestartLevel();
    // The cube has died: the records and the ending's start.
    void Finish();
    // The cube has left the view: the result.
    void End(bool success);
    void RecordStats();
    IQRealtimeDB::StatData StatValues() const;

    // The records after one more try: the count (at most 20) and the running average.
    static int32_t NextRecordCount(int32_t count);
    static float NextAverage(float average, int32_t newCount, int32_t score);

protected:
    engine::Routine GameOverRoutine() override;

private:
    LevelBehaviour* level() const;
    UIController* ui() const;
    AudioController* audio() const;
    void IntroStep(engine::VideoPlayer& video);
    void EndVideoStep(engine::VideoPlayer& video);
    void ShowElapsedTime();

    bool _introSoundPlayed = false;
    bool _endSoundPlayed = false;
    bool _started = false;
    int32_t _recordCount = 0;
    int32_t _lastScore = 0;
    float _recordAverage = 0;
    int64_t _shownSeconds = -1;
};

} // namespace Quorvel_DudoderAder
