#pragma once
// The manager of "Riroz_Avava": wakes the street game, runs the plain video intro (flag
// "RirozAvava_IntroCompleted"), starts the theme with the round, and turns the round's right
// and wrong answers into the result: 15 points per right answer within 0..1000, the level as
// the round left it (MaxLevel 25 is not applied), and the two statistics, the headline one
// being the right answers.
#include <cstdint>
#include <memory>
#include <string>

#include "games/Riroz_Avava/AudioController.h"
#include "games/Riroz_Avava/PrefabData.h"
#include "games/Riroz_Avava/RequestAssetData.h"
#include "games/common/levelbehaviour/GameManagerBase.h"

namespace Quorvel_RirozAvava {

class GameManager : public games::levelbehaviour::GameManagerBase<GameManager, AudioController> {
public:
    static constexpr const char* kGameId = "Riroz_Avava";
    static constexpr const char* kIntroFlag = "RirozAvava_IntroCompleted";
    static constexpr int32_t MaxLevel = 25;
    static constexpr float kPointsPerRightAnswer = 15;
    static constexpr const char* kCorrectTextKey = "correctMoves";
    static constexpr const char* kCorrectText = "Correct: {0}";

    std::shared_ptr<Quorvel_RirozAvava::PrefabData> _prefabData;
    std::shared_ptr<Quorvel_RirozAvava::RequestAssetData> _requestAssetData;

    GameManager();

    // The assets of the live manager, or none.
    static Quorvel_RirozAvava::PrefabData* PrefabData() { return live(&GameManager::_prefabData); }
    static Quorvel_RirozAvava::RequestAssetData* RequestAssetData() { return live(&GameManager::_requestAssetData); }

    void Finish(int correctCount, int falseCount);

    // "Correct: N" from the game's text table ("correctMoves"), or the built-in text.
    std::string CorrectText(int correctAnswers) const;
};

} // namespace Quorvel_RirozAvava
