#pragma once
// A game's manager type: LevelGameManager with the game's own static Instance (a Ref, so a
// destroyed manager reads as none), the static effect play, and accessors for what the live
// manager holds.
//
//   namespace Quorvel_MyGame {
//   class GameManager : public games::levelbehaviour::GameManagerBase<GameManager, AudioController> {
//   public:
//       GameManager() { options.gameId = "My_Game"; options.introFlagKey = "MyGame_IntroCompleted"; ... }
//   };
//   }
#include <memory>

#include "games/common/levelbehaviour/LevelGameManager.h"

namespace games::levelbehaviour {

template <class Derived, class Audio>
class GameManagerBase : public LevelGameManager {
public:
    static inline engine::Ref<Derived> Instance;

    void awake() override {
        if (options.instance == InstancePolicy::AlwaysTaken || !Instance) Instance = static_cast<Derived*>(this);
        LevelGameManager::awake();
    }

    // Plays an effect through the live manager's audio controller; nothing without either.
    // (Only for an audio controller with effect kinds: one that plays its sources alone has
    // no FxType.)
    template <class A = Audio>
        requires requires { typename A::FxType; }
    static void PlayAudioFx(typename A::FxType type, float delay = 0) {
        Derived* manager = Instance.get();
        if (!manager) return;
        if (auto* audio = dynamic_cast<A*>(manager->_audioController.get())) audio->PlayFx(type, delay);
    }

protected:
    // What the live manager holds, or nothing when no manager is live.
    template <class T>
    static T* live(std::shared_ptr<T> Derived::*member) {
        Derived* manager = Instance.get();
        return manager ? (manager->*member).get() : nullptr;
    }
    template <class T>
    static T* live(engine::Ref<T> Derived::*member) {
        Derived* manager = Instance.get();
        return manager ? (manager->*member).get() : nullptr;
    }
};

} // namespace games::levelbehaviour
