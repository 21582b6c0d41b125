/*
 * Turns sound keys, WAV files and sine parameters into clips of float samples. forKey is the usual
 * way in: it looks in the cache, then tries a WAV file, then falls back to a generated sound, and
 * stores the result under the key. The constructor brings rate, channel count and data length into
 * a consistent state for the mixer, which indexes the samples without checks.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cmath>
#include <map>
#include <system_error>

#include "engine/assets/Assets.h"
#include "engine/audio/ProceduralSound.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<AudioClip>>& cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>> c;
    return c;
}

// Keys reach a file path only when they are plain names.
bool plainKey(const std::string& k) {
    // An empty key would otherwise name the file "Sounds/.wav".
    if (k.empty()) return false;
    for (char c : k)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

} // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> interleaved)
    : name_(std::move(name)), rate_(sampleRate > 0 ? sampleRate : 44100), channels_(channels == 2 ? 2 : 1),
      data_(std::move(interleaved)) {
    // Cuts an incomplete last frame: 5 stereo floats become 4, which is 2 frames. A channel count
    // other than 2 is read as mono, without mixing down.
    data_.resize(data_.size() - data_.size() % static_cast<size_t>(channels_));
    frames_ = static_cast<int64_t>(data_.size() / static_cast<size_t>(channels_));
}

std::shared_ptr<AudioClip> AudioClip::tone(std::string name, float hz, float seconds, int sampleRate, float amplitude) {
    size_t n = static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate));
    std::vector<float> d(n);
    // Radians per sample: 441 Hz at 44100 samples per second repeats every 100 samples.
    const double w = 2.0 * 3.14159265358979323846 * hz / sampleRate;
    for (size_t i = 0; i < n; ++i) d[i] = amplitude * static_cast<float>(std::sin(w * static_cast<double>(i)));
    return std::make_shared<AudioClip>(std::move(name), sampleRate, 1, std::move(d));
}

std::shared_ptr<AudioClip> AudioClip::loadWav(const std::filesystem::path& path) {
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.string().c_str(), &spec, &buf, &len)) {
        Log::error("Could not load the sound " + path.string() + ": " + SDL_GetError());
        return nullptr;
    }
    const int outChannels = spec.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS,
                          static_cast<Uint8>(outChannels), spec.freq) < 0) {
        SDL_FreeWAV(buf);
        Log::error("Could not convert the sound " + path.string() + ": " + SDL_GetError());
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for growth: 1000 bytes of 16-bit samples
    // become 2000 bytes of floats.
    std::vector<Uint8> work(static_cast<size_t>(len) * static_cast<size_t>(cvt.len_mult));
    SDL_memcpy(work.data(), buf, len);
    SDL_FreeWAV(buf);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(len);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::error("Could not convert the sound " + path.string() + ": " + SDL_GetError());
        return nullptr;
    }
    // len_cvt is set by SDL_ConvertAudio, which is skipped when the file already has the wanted
    // format.
    size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : static_cast<size_t>(len);
    std::vector<float> samples(bytes / sizeof(float));
    SDL_memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return std::make_shared<AudioClip>(path.stem().string(), spec.freq, outChannels, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::forKey(const std::string& key) {
    auto& c = cache();
    if (auto it = c.find(key); it != c.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    if (plainKey(key)) {
        std::error_code ec;
        auto wav = Assets::resolveUnder(Assets::dataRoot(), "Sounds/" + key + ".wav");
        // A WAV that fails to load leaves clip null, and the key still gets a generated sound.
        if (wav && std::filesystem::is_regular_file(*wav, ec)) clip = loadWav(*wav);
        auto ogg = Assets::resolveUnder(Assets::dataRoot(), "Sounds/" + key + ".ogg");
        if (!clip && ogg && std::filesystem::is_regular_file(*ogg, ec))
            Log::warning("OGG sounds are not supported, using a generated sound for " + key);
    }
    if (!clip) clip = ProceduralSound::make(key);
    // Caching the fallback too means that a bad file is not read, nor its log line repeated, at
    // each use.
    c[key] = clip;
    return clip;
}

// Clips still held by a source or voice live on through their own shared_ptr.
void AudioClip::clearCache() { cache().clear(); }

} // namespace engine
