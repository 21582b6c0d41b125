#pragma once
// Plays every sound effect and background track of the shell and the games by key, from two
// tables of (key, clip) rows, and owns the app's sound switch.
//
// Every sound plays on its own audio source, added to the manager's object when it starts.
// Effects remove their source at the clip's length plus 0.3 s. The sound switch sets the
// listener volume (0 silences every source, the games' own included); it is not stored, so
// each launch starts with sound on.
//
// A game leaves no sound behind: a source that a game scene started and that does not
// remove itself (music, loops) is stopped and removed when that scene is gone, unless a
// fade-out is already taking it away.
#include <memory>
#include <string>
#include <vector>

#include "core/ui/BackgroundMusicItem.h"
#include "core/ui/SoundFXItem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/scene/Scene.h"

class SoundToggleController;

class QAudioManager : public engine::Component {
public:
    static inline engine::Ref<QAudioManager> inst;

    // Rows whose clip is unset get the clip of their key when first played.
    std::vector<Libs::SoundFXItem> SoundFXDB;
    std::vector<Libs::BackgroundMusicItem> MusicDB;
    engine::Ref<engine::AudioSource> _BGMusicAudioSource;
    engine::Ref<SoundToggleController> settingsSoundToggleController;

    static constexpr float kRemovalAfterClip = 0.3f;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    bool IsSoundEnable() const { return _isSoundEnable; }
    // Stores the switch and sets the listener volume to 1 (on) or 0 (off).
    void setSoundIsEnable(bool isSoundEnable);

    // A new source on the manager's object with the clip, pitch, volume and loop flag; it
    // starts only while the sound is on; with destroy it is removed at the clip's length
    // plus 0.3 s.
    engine::AudioSource* PlayClip(const std::shared_ptr<engine::AudioClip>& audioClip, bool destroy, bool loop,
                                  float volume, float pitch);
    // The first effect row with this key, once, removed after it ends; no row: nothing.
    void PlayFX(const std::string& FxKey, float volume, float pitch);
    // The first music row with this key at pitch 1, kept in _BGMusicAudioSource; nothing with
    // the sound off or without a row.
    void PlayBGMusic(const std::string& key, bool destroy, bool loop, float volume);
    // The oldest source still on the manager fades to endVal over duration, then is
    // silenced and removed; nothing without a source.
    void StopBGMusicImmediateFadeOut(float endVal, float duration);
    // Spare fades of the music source (0.4 and 0.2 over 1 s), and the game sounds' fade-out.
    void BGMusicFadeIn();
    void BGMusicFadeOut();
    void StopGameSoundsByFadeOut();

private:
    struct SceneSound {
        engine::Ref<engine::AudioSource> source;
        engine::Ref<engine::Scene> scene;
    };
    void trackForScene(engine::AudioSource* source);

    bool _isSoundEnable = true;
    std::vector<SceneSound> sceneSounds_;
    std::vector<engine::Ref<engine::AudioSource>> fading_;
};
