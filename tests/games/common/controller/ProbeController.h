#pragma once
// A small controller game for the tests of the shared controller code, where no game shows a
// case: it plays nothing by itself; tests call its members. Its options are set before its
// scene is built (ProbeController::nextOptions).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"
#include "games/common/controller/ControllerGame.h"
#include "games/common/controller/LevelTable.h"

namespace Probe {

enum class eProbeFxSoundStates : int { GO = 0, QUESTOIN_ANSWER_SOUND = 1, LEVELUP = 2, LEVELDOWN = 3, GOODSCORE = 4 };
enum class eProbeEnvironmentSoundStates : int { BACKGROUND = 0 };

class Probe_Constants {
public:
    const std::array<std::string, 5> FxSoundList{"Q3_Go", "Q3_AnswerButtonShowUpSound", "Q3_LevelUp", "Q3_LevelDown",
                                                 "Q3_GoodScore"};
    const std::array<std::string, 1> EnvironmentSoundList{"Q42_Background"};
    const std::array<std::string, 1> LocalizationKeys{"getReady"};
};

struct Probe_Level {
    int Count = 0;
    float Time = 0;
};

} // namespace Probe

template <>
struct EnumNames<Probe::eProbeFxSoundStates> {
    static constexpr std::array entries{
        std::pair{Probe::eProbeFxSoundStates::GO, std::string_view{"GO"}},
        std::pair{Probe::eProbeFxSoundStates::QUESTOIN_ANSWER_SOUND, std::string_view{"QUESTOIN_ANSWER_SOUND"}},
        std::pair{Probe::eProbeFxSoundStates::LEVELUP, std::string_view{"LEVELUP"}},
        std::pair{Probe::eProbeFxSoundStates::LEVELDOWN, std::string_view{"LEVELDOWN"}},
        std::pair{Probe::eProbeFxSoundStates::GOODSCORE, std::string_view{"GOODSCORE"}},
    };
};
template <>
struct EnumNames<Probe::eProbeEnvironmentSoundStates> {
    static constexpr std::array entries{
        std::pair{Probe::eProbeEnvironmentSoundStates::BACKGROUND, std::string_view{"BACKGROUND"}},
    };
};

class ProbeController : public games::controller::ControllerGameManager<Probe::Probe_Constants, Probe::eProbeFxSoundStates,
                                                                        Probe::eProbeEnvironmentSoundStates> {
public:
    static constexpr const char* kGameId = "ControllerProbe";
    // The options of the next controller made (tests set them before loading the scene).
    static inline games::controller::ControllerOptions nextOptions{.gameId = kGameId};
    static void registerScene();

    ProbeController();

    games::controller::LevelTable<Probe::Probe_Level> levels;
    int32_t numberOfCorrectAnswers = 0;
    int32_t numberOfIncorrectAnswers = 0;
    // When set, the statistics stored instead of the two counters.
    std::optional<IQRealtimeDB::StatData> storedStats;
    int customStarts = 0;

    void awake() override;
    void start() override;
    void CustomStart() override;

    void ChangeLevelByAction(eGameLevelChangeStatus status) { stepLevel(status); }
    void PlayFxBySoundState(Probe::eProbeFxSoundStates s, float volume = 1, float pitch = 1) { playFxState(s, volume, pitch); }
    void PlayEnvironmentSoundState(Probe::eProbeEnvironmentSoundStates s, bool isDestroy, bool isLoop, float volume) {
        playEnvironmentState(s, isDestroy, isLoop, volume);
    }
    void LevelUp(bool isUp);
    void RecordStats() { recordStatValues(); }
    IQRealtimeDB::StatData statValues() const override;
    // The common end (GOODSCORE, the level, its score).
    bool GameOverNow() { return endPlayAtLevel([this] { PlayFxBySoundState(Probe::eProbeFxSoundStates::GOODSCORE); }); }
    bool endWith(const games::controller::PlayEnd& end) { return endPlay(end); }
    using ControllerGame::levelInRange;
    using ControllerGame::showTutorialStep;
    using ControllerGame::showTutorialStepAfter;
};
