#pragma once
// The manager of "Zevud_Eziroz", the Morse harbour: it wakes the game with the saved level,
// hides the top-bar timer for the plain video intro (flag "VazozirorEvuv_IntroCompleted"),
// starts the theme as the intro ends, shows the timer again for the round and writes the
// round's seconds left into it each frame. At the end the level moves by one (up on
// success, down otherwise, unbounded here; the next tier lookup brings it into 1..30), the
// score is 100 per docked boat within 0..1000, and three statistics are stored, the headline
// one being the boats docked.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/seams/IQRealtimeDB.h"
#include "games/Zevud_Eziroz/AudioController.h"
#include "games/Zevud_Eziroz/LevelData.h"
#include "games/Zevud_Eziroz/PrefabData.h"
#include "games/common/levelbehaviour/GameManagerBase.h"

namespace Quorvel_VazozirorEvuv {

class GameManager : public games::levelbehaviour::GameManagerBase<GameManager, AudioController> {
public:
    static constexpr const char* kGameId = "Zevud_Eziroz";
    static constexpr const char* kIntroFlag = "VazozirorEvuv_IntroCompleted";
    static constexpr int32_t MaxLevel = 30;
    static constexpr float kPointsPerDockedBoat = 100;

    std::shared_ptr<Quorvel_VazozirorEvuv::PrefabData> _prefabData;
    std::vector<LevelData> _levelData;

    GameManager();

    // The tier of the live manager's level (which it clamps into 1..30), or none.
    static const LevelData* GetLevelData();
    static Quorvel_VazozirorEvuv::PrefabData* PrefabData() { return live(&GameManager::_prefabData); }
    // An effect through the live manager's audio controller, at once; nothing without either.
    static void PlayAudioFx(AudioFxType type) { GameManagerBase::PlayAudioFx(type, 0); }

    // The round's end: docked boats of the round's boats (the round's seconds left are
    // stored too).
    void Finish(bool success, int correctCount, int boatCount);
    // A text of the game's table, or the fallback when the table lacks it.
    // The statistics, in their order.
    static IQRealtimeDB::StatData StatValues(int correctCount, int boatCount, float secondsLeft);

    // The round's seconds left into the top-bar timer, once the frame's round has run.
    void lateUpdate() override;

protected:
    void OnIntroEnded() override;
};

} // namespace Quorvel_VazozirorEvuv
