/*
 * Plays sounds on key presses in the window: F1 steps through a fixed effect list and F2 toggles a
 * music loop. The handler goes through Audio like other sounds, so its voices are recorded and
 * stopped with the rest.
 */
#include "engine/audio/AudioDemo.h"

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/runtime/WindowRuntime.h"

namespace engine {
namespace {

const char* const kEffects[] = {"UI_Beep_Double_Alternative", "Q63_CorrectAnswer", "Q63_WrongAnswer",
                                "8BIT_RETRO_Beep", "Controller_Count", "Q42_Move", "Q1_BOAT_DOCKING", "Explosion"};
const char* const kMusic = "Q75_Bg";

struct State {
    bool installed = false;
    size_t next = 0;
    AudioMixer::VoiceId music = 0;
};
State& st() {
    static State s;
    return s;
}

void onKey(const SDL_Event& ev) {
    if (ev.type != SDL_KEYDOWN || ev.key.repeat) return;
    auto& s = st();
    if (ev.key.keysym.sym == SDLK_F1) {
        // Wraps around: with 8 effects, the ninth press plays the first again.
        const char* key = kEffects[s.next++ % (sizeof(kEffects) / sizeof(kEffects[0]))];
        Log::info(std::string("Audio demo: effect ") + key);
        Audio::playOneShot(AudioClip::forKey(key), 1.0f, 1.0f);
    } else if (ev.key.keysym.sym == SDLK_F2) {
        // The mixer is asked as well, so if the voice was stopped elsewhere, F2 starts the music
        // instead of stopping nothing.
        if (s.music && Audio::mixer().isPlaying(s.music)) {
            Audio::stop(s.music);
            s.music = 0;
            Log::info("Audio demo: music off");
        } else {
            s.music = Audio::start({AudioClip::forKey(kMusic), 0.6f, 1.0f, true, 0}, "", false);
            Log::info(std::string("Audio demo: music ") + kMusic);
        }
    }
}

} // namespace

void AudioDemo::install() {
    if (st().installed) return;
    st().installed = true;
    WindowRuntime::sdlEvents().add(onKey);
}

// Only forgets the voice; Audio's shutdown has already stopped it. installed stays set, so the key
// handler is not added twice.
void AudioDemo::reset() {
    st().next = 0;
    st().music = 0;
}

} // namespace engine
