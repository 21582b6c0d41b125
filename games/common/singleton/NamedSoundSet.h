#pragma once
// Sounds played by name, for games whose audio manager holds a list of named entries: one
// audio source per entry, made when the manager starts, in list order. A name that no entry
// has does nothing (and logs in debug builds).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace games::singleton {

struct NamedSound {
    std::string name;
    std::shared_ptr<engine::AudioClip> clip;
    float volume = 1.0f;  // 0..1
    bool loop = false;
    engine::Ref<engine::AudioSource> source;  // made by createSources
};

class NamedSoundSet {
public:
    // Adds one source per entry to owner, in list order, with the entry's clip, volume, loop.
    static void createSources(engine::GameObject& owner, std::vector<NamedSound>& sounds);
    // The first entry with exactly this name: restarts its source.
    static void play(std::vector<NamedSound>& sounds, std::string_view name);
    // Plays the entry's clip once on its source; one-shots of one entry may overlap.
    static void playOneShot(std::vector<NamedSound>& sounds, std::string_view name);
    static void stop(std::vector<NamedSound>& sounds, std::string_view name);

private:
    static NamedSound* find(std::vector<NamedSound>& sounds, std::string_view name);
};

} // namespace games::singleton
