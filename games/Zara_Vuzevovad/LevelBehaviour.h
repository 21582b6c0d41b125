#pragma once
// One 60 s round of the atom game.
//
// Waking: the black screen is up, the timer full, the round inactive. IntroRoutine plays the
// animator's "Intro" state (4.2 s) and then LoadRoutine builds the round: the level is read
// (kept within 1..20), the hits per element come from the table, the gun, bar and element
// badges are reset, the bar panel slides in, the background sound starts, the atom is built
// with one electron per level and its rings appear, and the round's handlers are added.
//
// Nucleus hits raise CurrentHits (the bar animates); at _hitsToTransmute an electron is added
// and the atom rises one element (level + 1, within 0..20). An electron hit lowers
// CurrentHits: while it stays 0 or more it costs progress only; below 0 the electron is
// knocked off (refused at hydrogen), the atom falls one element (level - 1) and the bar
// refills to one step below full; such a hit counts as failed. The round ends on the first
// frame with no time left: the handlers go, the end panel shows and the manager takes the
// counts.
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "games/Zara_Vuzevovad/Atom.h"
#include "games/Zara_Vuzevovad/AudioController.h"
#include "games/Zara_Vuzevovad/Element.h"
#include "games/Zara_Vuzevovad/ProtonGun.h"
#include "games/Zara_Vuzevovad/UIController.h"
#include "games/common/levelbehaviour/LevelBehaviourBase.h"

namespace Quorvel_ZaraVuzevovad {

class LevelBehaviour : public games::levelbehaviour::LevelBehaviourBase {
public:
    QV_CLONABLE(LevelBehaviour)

    static constexpr const char* kIntroState = "Intro";
    static constexpr double kIntroSoundLead = 0.05;
    static constexpr double kIntroSeconds = 4.2;
    static constexpr double kAtomAfter = 0.5;
    static constexpr double kPlayAfter = 0.4;

    engine::Ref<Atom> _atom;
    engine::Ref<UIController> _uiController;
    engine::Ref<AudioController> _audioController;
    engine::Ref<ProtonGun> _protonGun;
    engine::Ref<engine::GameObject> _blackScreen;
    engine::Ref<engine::GameObject> _interface;  // the round's interface object

    // The hits an element takes at a level.
    static int32_t HitsToTransmuteFor(int32_t level);

    void awake() override;

    void ShootGun();
    engine::Routine IntroRoutine();
    engine::Routine LoadRoutine();
    void LoadIntro();
    void Load();

    int32_t CurrentHits() const { return _currentHits; }
    void setCurrentHits(int32_t value);
    int32_t hitsToTransmute() const { return _hitsToTransmute; }
    int32_t correctHits() const { return _correctHits; }
    int32_t failedHits() const { return _failedHits; }
    Quorvel_ZaraVuzevovad::Element currentElement() const { return _currentElement; }
    bool active() const { return _active; }

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnLoad() override;
    void OnFinish() override;
    void ReportFinish() override;
    void ShowTimer(float secondsLeft) override;

private:
    void NucleusHit();
    void ElectronHit(Electron* electron);
    void Transmuted();
    void Overheated();
    void OnBarTweenComplete();
    void play(AudioFxType type, float volume);
    int32_t& playerLevel();

    engine::Ref<engine::Animator> _animator;
    Quorvel_ZaraVuzevovad::Element _currentElement = Element::_;
    bool _active = false;
    int32_t _hitsToTransmute = 1;
    int32_t _currentHits = 0;
    int32_t _correctHits = 0;
    int32_t _failedHits = 0;
    int32_t _levelFallback = 1;

    engine::EventHandle _nucleusHandle = 0;
    engine::EventHandle _transmutedHandle = 0;
    engine::EventHandle _electronHandle = 0;
    engine::EventHandle _overheatHandle = 0;
    engine::EventHandle _barHandle = 0;
};

} // namespace Quorvel_ZaraVuzevovad
