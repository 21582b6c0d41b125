#pragma once
// The manager of "Zoda_Zu_Dodi", the fraction service station: it wakes idle with the saved
// level, hides the top-bar timer as play starts, runs the video intro with its intro sound
// (flag "ZodaZuDodi_IntroCompleted"; the theme goes on after it), starts the ambient loop
// with the round, and turns the round's right and wrong answers into the result: the score
// (2 x right - wrong) x 50 / 3 rounded up within 0..1000, the level as the round left it, and
// the two statistics, the headline one being the right answers. A second end of the play
// starts no second game-over.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "games/Zoda_Zu_Dodi/AudioController.h"
#include "games/Zoda_Zu_Dodi/Q87_PrefabData.h"
#include "games/common/levelbehaviour/GameManagerBase.h"

namespace Quorvel_ZodaZuDodi {

class GameManager : public games::levelbehaviour::GameManagerBase<GameManager, AudioController> {
public:
    enum class GameState { idle = 0, playing = 1 };

    static constexpr const char* kGameId = "Zoda_Zu_Dodi";
    static constexpr const char* kIntroFlag = "ZodaZuDodi_IntroCompleted";
    static constexpr int32_t MaxLevel = 25;
    static constexpr const char* kSubmitTextKey = "submit";
    static constexpr const char* kSubmitText = "SUBMIT";

    // idle from waking, playing from the first question until the time runs out.
    GameState State = GameState::idle;
    engine::Ref<engine::Camera> _mainCamera;
    std::shared_ptr<Q87_PrefabData> _prefabData;

    GameManager();

    // What the live manager holds, or none.
    static engine::Camera* MainCamera() { return live(&GameManager::_mainCamera); }
    static Q87_PrefabData* PrefabData() { return live(&GameManager::_prefabData); }
    // Whether a live manager is playing.
    static bool IsPlaying();

    void awake() override;

    // The round's end with its right and wrong answers.
    void Finish(int correctCount, int failCount);
    // (2 x right - wrong) x 50 / 3 in single precision, at least 0 (the result is rounded
    // up and held within 0..1000 when it is handed over).
    static float ScoreFormula(int correctCount, int failCount);
};

} // namespace Quorvel_ZodaZuDodi
