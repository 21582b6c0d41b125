#pragma once
// The manager of "Vadu_Vorudar" (the time machine). It has no static instance: the round, the
// clock and the interface reach it through their own references. Its set-up runs at start,
// after every object of the scene has woken: the shell's top-bar timer is hidden for the whole
// play, and PlayerLevel is the saved level.
//
// A play: CustomStart zeroes the counts and starts the comic intro with its ambient loop;
// when the interface raises IntroCompleted the ambience drops under the rounds and the first
// round loads. After each round the end panel shows (with its replay button for the first
// two); after the third the level moves (+1 with at least two right rounds, else -1; the
// round clamps it to 1..24 before use, the stored value may be 0 or 25), the score is
// floor(20 x right rounds x level - answering seconds) within 0..1000, the statistics are
// saved ("numberOfCorrectAnswers", the headline, and "numberOfWrongAnswers": a round whose
// time ran out is neither), the result is handed over, and the game is over 2 s later.
#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "games/Vadu_Vorudar/AudioController.h"
#include "games/Vadu_Vorudar/AudioFxType.h"
#include "games/Vadu_Vorudar/LevelData.h"
#include "games/common/levelbehaviour/LevelGameManager.h"

namespace Quorvel_VaduVorudar {

class LevelBehaviour;
class UIController;

class GameManager : public games::levelbehaviour::LevelGameManager {
public:
    static constexpr const char* kGameId = "Vadu_Vorudar";
    static constexpr const char* kIntroFlag = "VaduVorudar_IntroCompleted";
    static constexpr int32_t kRoundsPerPlay = 3;
    static constexpr float kPointsPerRightRound = 20;

    engine::Ref<engine::Camera> _mainCamera;
    std::shared_ptr<Quorvel_VaduVorudar::LevelData> _levelData;
    engine::Ref<engine::Text> _readyLabel;  // from the game's table ("ready") at start
    static constexpr const char* kReadyKey = "ready";
    static constexpr const char* kReadyText = "READY";

    GameManager();

    int32_t PlayCount() const { return _playCount; }
    int32_t CorrectCount() const { return _correctCount; }
    const Quorvel_VaduVorudar::LevelData* LevelData() const { return _levelData.get(); }
    engine::Camera* MainCamera() const { return _mainCamera.get(); }
    LevelBehaviour* Round() const { return _round.get(); }
    UIController* Interface() const { return _ui.get(); }

    void awake() override;
    void start() override;
    void CustomStart() override;
    void onDestroy() override;

    void FinishLevel(bool success, bool perfect, int32_t correctCount, int32_t failCount);
    void RecordStats(int32_t correctCount, int32_t failCount);
    // Through the audio controller; nothing without one.
    void PlayAudioFx(AudioFxType fx);
    void ToggleTypingFx(bool active);

private:
    void OnIntroCompleted();
    void EndLevel(int32_t correctCount, int32_t failCount);
    static IQRealtimeDB::StatData statValues(int32_t correctCount, int32_t failCount);

    engine::Ref<LevelBehaviour> _round;
    engine::Ref<UIController> _ui;
    int32_t _playCount = 0;
    int32_t _correctCount = 0;
    engine::EventHandle _introHandle = 0;
};

} // namespace Quorvel_VaduVorudar
