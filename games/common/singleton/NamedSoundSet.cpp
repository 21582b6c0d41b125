/*
 * Keeps audio sources for a list of named sounds and plays or stops them by name. createSources
 * must run first, since it fills the source reference that the other calls use. Those calls share
 * find, and do nothing when the name or the source is absent.
 */
#include "games/common/singleton/NamedSoundSet.h"

#include "engine/core/Log.h"

namespace games::singleton {

void NamedSoundSet::createSources(engine::GameObject& owner, std::vector<NamedSound>& sounds) {
    for (auto& s : sounds) {
        // Each entry gets its own source, duplicates included. A second run would add further
        // sources and repoint the entries to them.
        auto* src = owner.addComponent<engine::AudioSource>();
        src->setClip(s.clip);
        src->setVolume(s.volume);
        src->setLoop(s.loop);
        s.source = src;
    }
}

// The comparison is exact and case-sensitive, and the first match wins, so a later entry with the
// same name is never reached. The pointer goes into the vector and holds only while the vector is
// not resized.
NamedSound* NamedSoundSet::find(std::vector<NamedSound>& sounds, std::string_view name) {
    for (auto& s : sounds)
        if (s.name == name) return &s;
    engine::Log::info("Sound \"" + std::string(name) + "\" not found");
    return nullptr;
}

void NamedSoundSet::play(std::vector<NamedSound>& sounds, std::string_view name) {
    if (NamedSound* s = find(sounds, name))
        if (auto* src = s->source.get()) src->play();
}

void NamedSoundSet::playOneShot(std::vector<NamedSound>& sounds, std::string_view name) {
    if (NamedSound* s = find(sounds, name))
        if (auto* src = s->source.get()) src->playOneShot(s->clip);
}

void NamedSoundSet::stop(std::vector<NamedSound>& sounds, std::string_view name) {
    if (NamedSound* s = find(sounds, name))
        if (auto* src = s->source.get()) src->stop();
}

} // namespace games::singleton
