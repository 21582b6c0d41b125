/*
 * Looks up a key in a table, resolves its clip on first use and plays it on a new audio source.
 * PlayFX and PlayBGMusic both end in PlayClip, which either schedules the source's removal or
 * hands it to trackForScene. update() then removes tracked sources whose scene has gone, leaving
 * alone those listed in fading_. The tables must be filled before a key can be found.
 */
#include "core/audio/QAudioManager.h"

#include <algorithm>

#include "core/QManagers.h"
#include "core/audio/SoundToggleController.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"

using namespace engine;

void QAudioManager::awake() {
    inst = this;
    QManagers::QAUM = this;
}

void QAudioManager::start() {
    // Only later changes arrive through this listener; the toggle's current state is not read
    // here.
    if (SoundToggleController* t = settingsSoundToggleController.get())
        t->onSoundEnable.add(this, [this](bool on) { setSoundIsEnable(on); });
}

void QAudioManager::onDestroy() {
    // The check keeps a manager that is being destroyed from clearing a handle that already points
    // to another one.
    if (inst.get() == this) inst.reset();
}

void QAudioManager::setSoundIsEnable(bool isSoundEnable) {
    _isSoundEnable = isSoundEnable;
    AudioListener::setVolume(isSoundEnable ? 1.0f : 0.0f);
}

AudioSource* QAudioManager::PlayClip(const std::shared_ptr<AudioClip>& audioClip, bool destroy, bool loop, float volume,
                                     float pitch) {
    auto* source = gameObject()->addComponent<AudioSource>();
    source->setClip(audioClip);
    source->setPitch(pitch);
    source->setVolume(volume);
    source->setLoop(loop);
    if (_isSoundEnable) source->play();
    // A 2 s clip is removed after 2.3 s, and a null clip after 0.3 s. A source that is not removed
    // this way is tracked by its scene instead.
    if (destroy) GameObject::destroy(source, (audioClip ? audioClip->length() : 0.0f) + kRemovalAfterClip);
    else trackForScene(source);
    return source;
}

void QAudioManager::PlayFX(const std::string& FxKey, float volume, float pitch) {
    for (auto& row : SoundFXDB) {
        if (row.Key != FxKey) continue;
        // The row is a reference, so the resolved clip stays in the table and later plays reuse
        // it.
        if (!row.Clip) row.Clip = AudioClip::forKey(row.Key);
        PlayClip(row.Clip, true, false, volume, pitch);
        return;
    }
}

void QAudioManager::PlayBGMusic(const std::string& key, bool destroy, bool loop, float volume) {
    if (!_isSoundEnable) return;
    for (auto& row : MusicDB) {
        if (row.Key != key) continue;
        if (!row.Clip) row.Clip = AudioClip::forKey(row.Key);
        _BGMusicAudioSource = PlayClip(row.Clip, destroy, loop, volume, 1.0f);
        return;
    }
}

void QAudioManager::StopBGMusicImmediateFadeOut(float endVal, float duration) {
    AudioSource* source = gameObject()->getComponent<AudioSource>();
    if (!source) return;
    _BGMusicAudioSource = source;
    // Listing the source here stops update() from cutting the fade short when the game's scene
    // goes away.
    fading_.emplace_back(source);
    // StopGameSoundsByFadeOut lowers the volume to 0.1 over one second; this step then drops it to
    // 0 and removes the source.
    Tweens::to(source, &AudioSource::volume, &AudioSource::setVolume, endVal, duration).onComplete([source] {
        source->setVolume(0);
        GameObject::destroy(source);
    });
}

void QAudioManager::BGMusicFadeIn() {
    if (AudioSource* s = _BGMusicAudioSource.get()) Tweens::to(s, &AudioSource::volume, &AudioSource::setVolume, 0.4f, 1.0f);
}

void QAudioManager::BGMusicFadeOut() {
    if (AudioSource* s = _BGMusicAudioSource.get()) Tweens::to(s, &AudioSource::volume, &AudioSource::setVolume, 0.2f, 1.0f);
}

void QAudioManager::StopGameSoundsByFadeOut() { StopBGMusicImmediateFadeOut(0.1f, 1.0f); }

void QAudioManager::trackForScene(AudioSource* source) {
    Scene* scene = SceneManager::sceneForNewObjects();
    // Sounds started for the manager's own scene are not tracked, so they are not stopped when a
    // game scene ends.
    if (!scene || scene == gameObject()->scene()) return;
    sceneSounds_.push_back({source, scene});
}

void QAudioManager::update() {
    if (sceneSounds_.empty() && fading_.empty()) return;
    // Handles of destroyed sources read as empty, so finished fades are dropped before the list is
    // searched below.
    std::erase_if(fading_, [](const Ref<AudioSource>& s) { return !s; });
    std::erase_if(sceneSounds_, [this](const SceneSound& s) {
        AudioSource* source = s.source.get();
        if (!source) return true;
        if (s.scene) return false;
        // Its scene is gone: a fade-out already takes it away, else it goes now.
        bool fading = std::any_of(fading_.begin(), fading_.end(), [source](const Ref<AudioSource>& f) { return f == source; });
        if (!fading) {
            source->stop();
            GameObject::destroy(source);
        }
        return true;
    });
}
