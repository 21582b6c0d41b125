/*
 * Turns an effect type into a one-shot on one of three sources, and runs the ambient and typing
 * sounds around the intro. PlayFx joins two lookups by type: the fixed route table and the clip
 * list _audioFxData. PlayIntro and OnIntroEnd share _introSource, so the volume one sets lasts
 * until the other runs.
 */
#include "games/Vadu_Vorudar/AudioController.h"

#include <string>

#include "engine/core/Log.h"

namespace Quorvel_VaduVorudar {

using namespace engine;
using T = AudioFxType;
using S = AudioController::Source;

// Rows are searched by type, so their order is free. ClockRotate cuts off ClockAmbient because
// both stop S::Clock first; the hour and minute ticks use S::ClockFx and leave it running.
const AudioController::Route AudioController::kFxRoutes[11] = {
    {T::SlidePhoto, S::Fx, 1, false},      {T::ClockAmbient, S::Clock, 0.3f, true}, {T::ClockRotate, S::Clock, 1, true},
    {T::MenuSlide, S::Fx, 1, false},       {T::HoursTick, S::ClockFx, 1, false},    {T::MinutesTick, S::ClockFx, 1, false},
    {T::DigitTick, S::Fx, 1, false},       {T::SkipButton, S::Fx, 1, false},        {T::SubmitButton, S::Fx, 1, false},
    {T::TrueAnswer, S::Fx, 0.5f, false},   {T::FalseAnswer, S::Fx, 0.5f, false},
};

AudioController::AudioController() { fxChoice = games::levelbehaviour::FxChoice::First; }

void AudioController::PlayFx(AudioFxType type) {
    const Route* route = nullptr;
    for (const Route& r : kFxRoutes)
        if (r.type == type) route = &r;
    std::shared_ptr<AudioClip> clip;
    for (const auto& e : _audioFxData)
        if (e.Type == type) {
            clip = e.Clip;
            break;
        }
    if (!route || !clip) {
        Log::error(Log::format("audio fx type {0} could not be found in AudioController", {std::string(enumName(type))}));
        return;
    }
    AudioSource* source = route->source == S::Clock ? _clockSource.get() : route->source == S::ClockFx ? _clockFxSource.get() : _fxSource.get();
    // An unset source is passed over silently, unlike a missing route or clip, which is logged.
    if (!source) return;
    if (route->stopFirst) source->stop();
    source->playOneShot(clip, route->volume);
}

void AudioController::PlayIntro() {
    if (AudioSource* s = _introSource.get()) {
        // Set before playing, because OnIntroEnd leaves this source at 0.4.
        s->setVolume(kIntroVolume);
        s->play();
    }
}

void AudioController::OnIntroEnd() {
    if (AudioSource* s = _introTypingSource.get()) s->stop();
    if (AudioSource* s = _introSource.get()) s->setVolume(kUnderRoundsVolume);
}

void AudioController::ToggleTyping(bool active) {
    AudioSource* s = _introTypingSource.get();
    if (!s) return;
    if (active) s->play();
    else s->stop();
}

} // namespace Quorvel_VaduVorudar
