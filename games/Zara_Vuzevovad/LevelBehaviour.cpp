/*
 * Drives a round through two coroutines and a set of event handlers. The intro routine ends by
 * starting the load routine, which resets the counts, gun and interface before handing over to the
 * base class. From then on atom and electron events change the hit count, and the atom's own
 * Transmuted event, not the hit itself, moves the level. The level lives in the manager, so a
 * change made here is at once the one the speed multiplier and the next load see.
 */
#include "games/Zara_Vuzevovad/LevelBehaviour.h"

#include <algorithm>

#include "games/Zara_Vuzevovad/GameManager.h"

namespace Quorvel_ZaraVuzevovad {

using namespace engine;
namespace lb = games::levelbehaviour;

// Each bound belongs to the lower step: level 5 takes 2 hits and level 6 takes 3. Levels of 0 or
// below still give 1, so the result is never 0.
int32_t LevelBehaviour::HitsToTransmuteFor(int32_t level) {
    if (level <= 2) return 1;
    if (level <= 5) return 2;
    if (level <= 10) return 3;
    if (level <= 15) return 4;
    return 5;
}

// Returns a reference so that Transmuted can write the new level straight into the manager.
// Without a live manager the round works on its own fallback, which starts at 1.
int32_t& LevelBehaviour::playerLevel() {
    GameManager* manager = GameManager::Instance.get();
    return manager ? manager->PlayerLevel : _levelFallback;
}

void LevelBehaviour::play(AudioFxType type, float volume) {
    if (AudioController* audio = _audioController.get()) audio->Play(type, volume);
}

void LevelBehaviour::awake() {
    _animator = gameObject()->getComponent<Animator>();
    if (GameObject* black = _blackScreen.get()) black->setActive(true);
    setTimer(_levelTimer);
    _active = false;
}

// The value is stored unclamped: ElectronHit relies on reading -1 back to know that an electron
// has to go.
void LevelBehaviour::setCurrentHits(int32_t value) {
    _currentHits = value;
    if (UIController* ui = _uiController.get()) ui->SetBar(_currentHits, _hitsToTransmute, false);
}

// A shot the gun refuses, while cooling down or overheated, makes no sound.
void LevelBehaviour::ShootGun() {
    ProtonGun* gun = _protonGun.get();
    if (!gun || !gun->Shoot()) return;
    play(AudioFxType::ProtonGunSpark, 0.4f);
    play(AudioFxType::ProtonGunShoot, 0.5f);
    play(AudioFxType::ProtonFly, 0.8f);
}

void LevelBehaviour::LoadIntro() { startRoutine(IntroRoutine()); }

void LevelBehaviour::Load() { startRoutine(LoadRoutine()); }

Routine LevelBehaviour::IntroRoutine() {
    _active = false;
    if (Animator* animator = _animator.get()) {
        animator->setEnabled(true);
        animator->play(kIntroState);
    }
    if (GameObject* ui = _interface.get()) ui->setActive(false);
    // The animator gets a frame in its intro state before the black screen is lifted.
    co_await endOfFrame();
    if (GameObject* black = _blackScreen.get()) black->setActive(false);
    auto lead = seconds(kIntroSoundLead);
    co_await lead;
    if (AudioController* audio = _audioController.get())
        if (AudioSource* intro = audio->_introSource.get()) intro->play();
    // This wait starts after the sound lead, so the load begins about 0.05 + 4.2 = 4.25 s after
    // the screen clears.
    auto intro = seconds(kIntroSeconds);
    co_await intro;
    if (Animator* animator = _animator.get()) animator->setEnabled(false);
    startRoutine(LoadRoutine());
}

Routine LevelBehaviour::LoadRoutine() {
    // Clamping comes before the level is read, because the same number picks the hit target and,
    // cast below, the element.
    if (GameManager* manager = GameManager::Instance.get()) manager->ClampLevelForLoad();
    const int32_t level = playerLevel();
    _hitsToTransmute = HitsToTransmuteFor(level);
    _currentHits = 0;
    _correctHits = 0;
    _failedHits = 0;
    if (ProtonGun* gun = _protonGun.get()) gun->Initialize();
    _currentElement = static_cast<Quorvel_ZaraVuzevovad::Element>(level);
    if (GameObject* ui = _interface.get()) ui->setActive(true);
    if (UIController* ui = _uiController.get()) {
        // Initialize records the panel's resting height and parks it; SlideBar needs both, so it
        // has to come later.
        ui->Initialize();
        ui->SetBar(0, _hitsToTransmute, true);
        ui->SetCurrentElement(level, false);
        ui->SlideBar();
    }
    if (AudioController* audio = _audioController.get()) audio->PlayBG();
    auto beforeAtom = seconds(kAtomAfter);
    co_await beforeAtom;
    if (Atom* atom = _atom.get()) {
        atom->SetAtom(_currentElement);
        atom->StartAnimation();
    }
    auto beforePlay = seconds(kPlayAfter);
    co_await beforePlay;
    // A timer of 0 or less is replaced by 60 before the base class's Load runs.
    _levelTimer = _levelTimer > 0 ? _levelTimer : 60;
    LevelBehaviourBase::Load();
    _active = true;
}

void LevelBehaviour::OnLoad() { _finished = false; }

void LevelBehaviour::Subscribe() {
    // Removing first keeps a repeated call from leaving two handlers on one event, which would
    // count a hit twice.
    Unsubscribe();
    if (Atom* atom = _atom.get()) {
        _nucleusHandle = atom->NucleusHit.add(this, [this] { NucleusHit(); });
        _transmutedHandle = atom->Transmuted.add(this, [this] { Transmuted(); });
    }
    // This event is static, shared by the electrons rather than owned by one, so electrons added
    // later in the round need no handler of their own.
    _electronHandle = Electron::ElectronHit.add(this, [this](Electron* e) { ElectronHit(e); });
    if (ProtonGun* gun = _protonGun.get()) _overheatHandle = gun->Overheated.add(this, [this] { Overheated(); });
}

void LevelBehaviour::Unsubscribe() {
    if (Atom* atom = _atom.get()) {
        atom->NucleusHit.remove(_nucleusHandle);
        atom->Transmuted.remove(_transmutedHandle);
    }
    Electron::ElectronHit.remove(_electronHandle);
    if (ProtonGun* gun = _protonGun.get()) gun->Overheated.remove(_overheatHandle);
    // The bar handler is added in Transmuted, not in Subscribe, but is dropped here too so that a
    // fill ending after the round does not redraw the bar.
    if (UIController* ui = _uiController.get()) ui->BarTweenCompleted.remove(_barHandle);
    _nucleusHandle = _transmutedHandle = _electronHandle = _overheatHandle = _barHandle = 0;
}

void LevelBehaviour::ShowTimer(float secondsLeft) {
    if (UIController* ui = _uiController.get()) ui->SetTimerText(secondsLeft);
}

void LevelBehaviour::NucleusHit() {
    play(AudioFxType::AtomHit, 0.5f);
    // The bar starts filling before the electron is added, so a rise in element finds the fill
    // already under way.
    setCurrentHits(_currentHits + 1);
    if (_currentHits >= _hitsToTransmute)
        if (Atom* atom = _atom.get()) atom->AddElectron();
    ++_correctHits;
}

// With 2 hits collected, an electron hit leaves 1 and only progress is lost. With 0 it gives -1,
// which removes the electron and counts as failed.
void LevelBehaviour::ElectronHit(Electron* electron) {
    setCurrentHits(_currentHits - 1);
    if (_currentHits >= 0) {
        play(AudioFxType::ElectronHit, 1);
        return;
    }
    play(AudioFxType::ElectronHit2, 1);
    if (Atom* atom = _atom.get()) atom->RemoveElectron(electron);
    ++_failedHits;
}

// Finds the direction by comparing the atom's element with the one remembered from the last
// change; an equal element leaves level and hits alone.
void LevelBehaviour::Transmuted() {
    Atom* atom = _atom.get();
    if (!atom) return;
    const Quorvel_ZaraVuzevovad::Element element = atom->Element();
    int32_t& level = playerLevel();
    if (element > _currentElement) {
        level = std::clamp(lb::stepLevel(level, 1), GameManager::kMinLevel, GameManager::MaxLevel);
        _hitsToTransmute = HitsToTransmuteFor(level);
        // Set directly rather than through setCurrentHits, which would restart the bar and cut off
        // its fill. The bar and badges switch to the new element in OnBarTweenComplete.
        _currentHits = 0;
        if (UIController* ui = _uiController.get()) {
            // A second rise before the bar has finished replaces the waiting handler instead of
            // adding another.
            ui->BarTweenCompleted.remove(_barHandle);
            _barHandle = ui->BarTweenCompleted.add(this, [this] { OnBarTweenComplete(); });
        }
        play(AudioFxType::AtomTransmute, 1);
    } else if (element < _currentElement) {
        level = std::clamp(lb::stepLevel(level, -1), GameManager::kMinLevel, GameManager::MaxLevel);
        _hitsToTransmute = HitsToTransmuteFor(level);
        if (UIController* ui = _uiController.get()) {
            // The bar jumps to full and then eases down to one hit short. Falling from level 6 to
            // 5 sets the target to 2 and the hits to 1, so it settles at half.
            ui->SetBar(1, 1, true);
            ui->SetCurrentElement(static_cast<int>(element), false);
        }
        setCurrentHits(_hitsToTransmute - 1);
    }
    _currentElement = element;
}

// Runs once per rise and then removes itself. It reads the hits at this moment, so any that landed
// during the fill are shown against the new target.
void LevelBehaviour::OnBarTweenComplete() {
    UIController* ui = _uiController.get();
    if (!ui) return;
    ui->BarTweenCompleted.remove(_barHandle);
    _barHandle = 0;
    ui->SetBar(_currentHits, _hitsToTransmute, true);
    ui->SetCurrentElement(static_cast<int>(_currentElement), true);
}

void LevelBehaviour::Overheated() { play(AudioFxType::Overheat, 1); }

void LevelBehaviour::OnFinish() { _active = false; }

void LevelBehaviour::ReportFinish() {
    if (UIController* ui = _uiController.get()) {
        ui->SetEndSummary(_correctHits, _failedHits);
        ui->ActivateEndgamePanel();
    }
    if (GameManager* manager = GameManager::Instance.get()) manager->Finish(_correctHits, _failedHits);
}

} // namespace Quorvel_ZaraVuzevovad
