/*
 * Starts and stops the audio sources behind each sound kind. PlaySound and StopSound pick the
 * source or list by enum value, StopAllSounds goes through them all, and PlayComboSound chooses by
 * combo size. They all work through two local helpers that skip an empty reference, so a source
 * left unassigned stays silent and the rest still play.
 */
#include "games/Garbage_Hunt/SoundController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/Garbage_Hunt/GarbageHuntRules.h"

namespace Quorvel_GarbageHunt {

using namespace engine;

namespace {
void play(const SoundController::Source& s) {
    if (AudioSource* a = s.get()) a->play();
}
void stop(const SoundController::Source& s) {
    if (AudioSource* a = s.get()) a->stop();
}
constexpr const char* kOutOfRange = "Specified argument was out of the range of valid values. (Parameter 'soundType')";
} // namespace

void SoundController::PlaySound(SoundType soundType) {
    switch (soundType) {
    case SoundType::Ambient:
        for (auto& s : _ambientSounds) play(s);
        return;
    case SoundType::HookStart: play(_hookStartSound); return;
    case SoundType::HookDuring: play(_hookSound); return;
    case SoundType::FishCaught: play(_fishCaughtSound); return;
    // One clip of the list is picked at random. The empty test comes first because an empty list
    // has no element to index.
    case SoundType::GarbageCaught:
        if (!_garbageCaughtSounds.empty())
            play(_garbageCaughtSounds[static_cast<size_t>(Random::range(0, static_cast<int>(_garbageCaughtSounds.size())))]);
        return;
    case SoundType::GarbageCollected: play(_garbageCollectedSound); return;
    }
    // Each case above returns, so only a value outside the enumeration gets here.
    Log::error(kOutOfRange);
}

void SoundController::StopSound(SoundType soundType) {
    switch (soundType) {
    case SoundType::Ambient:
        for (auto& s : _ambientSounds) stop(s);
        return;
    case SoundType::HookStart: stop(_hookStartSound); return;
    case SoundType::HookDuring: stop(_hookSound); return;
    case SoundType::FishCaught: stop(_fishCaughtSound); return;
    // The random pick is not remembered, so the whole list is stopped.
    case SoundType::GarbageCaught:
        for (auto& s : _garbageCaughtSounds) stop(s);
        return;
    case SoundType::GarbageCollected: stop(_garbageCollectedSound); return;
    }
    Log::error(kOutOfRange);
}

// Combo sounds have no SoundType, so this is the one place that stops them.
void SoundController::StopAllSounds() {
    for (auto& s : _ambientSounds) stop(s);
    for (auto& s : _garbageCaughtSounds) stop(s);
    for (auto& s : _comboSounds) stop(s);
    stop(_hookStartSound);
    stop(_hookSound);
    stop(_fishCaughtSound);
    stop(_garbageCollectedSound);
}

// A combo of 1 uses the plain collected sound, and 0 or less plays nothing. From 2 up the rules
// choose the index from the list's size, and a negative index means no sound.
void SoundController::PlayComboSound(int combo) {
    if (combo > 1) {
        const int i = GarbageHuntRules::ComboSoundIndex(combo, static_cast<int>(_comboSounds.size()));
        if (i >= 0) play(_comboSounds[static_cast<size_t>(i)]);
    } else if (combo == 1) {
        play(_garbageCollectedSound);
    }
}

} // namespace Quorvel_GarbageHunt
