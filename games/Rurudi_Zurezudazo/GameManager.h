#pragma once
// The manager of "Rurudi_Zurezudazo" (the service harbour). The shell's top-bar timer is
// hidden when it wakes and stays hidden (the harbour shows its own timer); CustomStart takes
// the saved level, hands the service panel its tier list and runs the video intro with the
// intro sound (flag "RurudiZurezudazo_IntroCompleted"; the theme starts with it and keeps
// playing, and ending the intro leaves the video running behind its hidden panel). The round
// plays the ambient loop. Each frame the round's MaxTier goes to the service panel.
//
// The result: 50 points per satisfied boat within 0..1000, the level as the round left it
// (the next play's first spawn brings it back into 1..25), and the statistics
// "numberOfBoatsSatisfied" (the headline), "numberOfBoatsUpset" and "levelTime", which is
// always 0: the round ends only when its time is up. The end panel shows and the service
// panel hides; the game is over 1 s later.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "games/Rurudi_Zurezudazo/AudioController.h"
#include "games/Rurudi_Zurezudazo/PrefabData.h"
#include "games/common/levelbehaviour/GameManagerBase.h"

namespace Quorvel_RurudiZurezudazo {

class LevelBehaviour;
class UIController;

class GameManager : public games::levelbehaviour::GameManagerBase<GameManager, AudioController> {
public:
    static constexpr const char* kGameId = "Rurudi_Zurezudazo";
    static constexpr const char* kIntroFlag = "RurudiZurezudazo_IntroCompleted";
    static constexpr int32_t MaxLevel = 25;
    static constexpr float kPointsPerSatisfiedBoat = 50;
    static constexpr const char* kEndTitleKey = "harbourClosed";
    static constexpr const char* kEndTitle = "Harbour closed";

    std::shared_ptr<Quorvel_RurudiZurezudazo::PrefabData> _prefabData;
    engine::Ref<engine::Camera> _mainCamera;

    GameManager();

    // What the live manager holds, or none.
    static Quorvel_RurudiZurezudazo::PrefabData* PrefabData() { return live(&GameManager::_prefabData); }
    static engine::Camera* MainCamera() { return live(&GameManager::_mainCamera); }

    using GameManagerBase::PlayAudioFx;
    // A service's sound, through the live manager's audio controller; nothing without either.
    static void PlayAudioFx(RequestType type);

    void awake() override;
    void CustomStart() override;
    void update() override;

    void Finish(int boatSatisfied, int boatUpset);

private:
    engine::Ref<LevelBehaviour> _round;
    engine::Ref<UIController> _panels;
};

} // namespace Quorvel_RurudiZurezudazo
