/*
 * Plays sounds through the engine's audio classes and checks them in two ways: by the records that
 * Audio keeps of started sounds, and by the peak level that the null backend reports. A typical
 * test makes a source, starts a clip, moves the frame loop on with step() or advance(), and then
 * reads both. Records and isPlaying() change as soon as a call returns, while the level follows
 * only with a later frame. The second fixture also writes a WAV file into a temporary data folder,
 * to check how a key finds its file.
 */
#include <SDL.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/ProceduralSound.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class AudioTest : public qtest::EngineFixture {
protected:
    // Makes a new object on each call, so a name used twice gives two separate sources. The clip
    // may stay null for sources that only play one-shots, as those bring their own clip.
    AudioSource* source(const std::string& name, const std::shared_ptr<AudioClip>& clip = nullptr) {
        auto* s = GameObject::create(name)->addComponent<AudioSource>();
        s->setClip(clip);
        return s;
    }
    // The level belongs to the last mix, so tests step a frame between a change and this read;
    // without the step they would see the level from before the change.
    float peak() { return Audio::nullBackend()->lastPeak(); }
};

TEST_F(AudioTest, HeadlessRunsUseTheNullBackend) { EXPECT_STREQ(Audio::backendName(), "null"); }

TEST_F(AudioTest, OneShotIsRecordedAtItsVolumeAndPitchAndEndsAfterItsLength) {
    // Moves the frame count off zero, so the frame check below can tell a recorded 2 from a field
    // that was left unset.
    step(2);
    auto* s = source("Fx");
    auto clip = AudioClip::tone("beep", 440, 0.5f);
    s->playOneShot(clip, 0.4f);
    s->setPitch(2.0f);  // reaches the one-shot already playing
    ASSERT_EQ(Audio::played().size(), 1u);
    AudioPlayRecord r = Audio::played()[0];
    EXPECT_EQ(r.clip, "beep");
    EXPECT_EQ(r.source, "Fx");
    EXPECT_EQ(r.frame, 2);
    EXPECT_FLOAT_EQ(r.volume, 0.4f);
    // The record keeps the pitch from the moment of the start, so the later setPitch(2) does not
    // show here although it changes the sound.
    EXPECT_FLOAT_EQ(r.pitch, 1.0f);
    EXPECT_TRUE(r.oneShot);
    EXPECT_FALSE(r.loop);
    EXPECT_TRUE(s->isPlaying());
    step();
    // The tone swings to 0.5 and the one-shot was started at 0.4, so the expected peak is 0.5 *
    // 0.4 = 0.2.
    EXPECT_NEAR(peak(), 0.2f, 0.01f);

    // A second one-shot overlaps the first, at its own pitch.
    s->setPitch(0.5f);
    // The new pitch reaches the first one-shot as well. At 60 frames a second it used 2/60 s of
    // its clip in the one frame at pitch 2; the other 0.467 s take 0.933 s at pitch 0.5, which is
    // why it has ended after the 0.95 s below while the second has not.
    s->playOneShot(clip, 1.0f);
    ASSERT_EQ(Audio::played().size(), 2u);
    EXPECT_FLOAT_EQ(Audio::played()[1].pitch, 0.5f);
    EXPECT_FLOAT_EQ(Audio::played()[1].volume, 1.0f);
    EXPECT_EQ(Audio::mixer().voiceCount(), 2u);
    advance(0.95);  // 0.5 s at pitch 0.5 lasts 1 s
    EXPECT_TRUE(Audio::played()[0].ended());
    EXPECT_FALSE(Audio::played()[1].ended());
    advance(0.1);
    EXPECT_TRUE(Audio::played()[1].ended());
    // Ends are noticed frame by frame, so the measured length may miss the exact 1 s by up to two
    // frames.
    EXPECT_NEAR(Audio::played()[1].endTime - Audio::played()[1].time, 1.0, 2.0 / 60);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, LoopingSourcePlaysUntilStopped) {
    auto* s = source("Music", AudioClip::tone("loop", 220, 0.25f));
    s->setLoop(true);
    s->setVolume(0.3f);
    s->play();
    advance(1.0);
    EXPECT_TRUE(s->isPlaying());
    // Tone peak 0.5 times source volume 0.3 gives 0.15.
    EXPECT_NEAR(peak(), 0.15f, 0.01f);
    EXPECT_GE(s->time(), 0.0f);
    // After 1 s the 0.25 s clip has gone round about four times; the position is that within the
    // clip, not the total time played.
    EXPECT_LT(s->time(), 0.25f);
    auto r = Audio::playedClip("loop");
    // Going round the loop adds no further record: one play() gives one entry, which stays open
    // until stop().
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].loop);
    EXPECT_FALSE(r[0].ended());
    EXPECT_FLOAT_EQ(r[0].volume, 0.3f);
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(Audio::playedClip("loop")[0].ended());
    // stop() closes the record at once, but the silence can be measured only after another mix.
    step();
    EXPECT_EQ(peak(), 0.0f);
}

TEST_F(AudioTest, ListenerVolumeZeroSilencesEverySource) {
    auto* music = source("Music", AudioClip::tone("m", 220, 1));
    music->setLoop(true);
    music->play();
    auto* fx = source("Fx");
    fx->playOneShot(AudioClip::tone("fx", 880, 2));
    step();
    // One tone alone peaks at about 0.5, so a higher level needs both sources in the mix.
    EXPECT_GT(peak(), 0.5f);
    AudioListener::setVolume(0);
    step();
    EXPECT_EQ(peak(), 0.0f);
    // New sounds are silent too, and say so in their record.
    source("Late")->playOneShot(AudioClip::tone("late", 660, 1), 1);
    step();
    EXPECT_EQ(peak(), 0.0f);
    // The record stores the listener volume next to the sound's own volume, so a test can tell a
    // muted start from a quiet one.
    EXPECT_EQ(Audio::playedClip("late")[0].listenerVolume, 0.0f);
    // Muted sources keep playing and come back with the volume.
    EXPECT_TRUE(music->isPlaying());
    AudioListener::setVolume(1);
    step();
    EXPECT_GT(peak(), 0.5f);
}

TEST_F(AudioTest, SourceRemovedAtItsDelayStopsItsSound) {
    // Both clips last 5 s, far beyond the test, so only the removal of the object can end them.
    auto* s = source("Temp", AudioClip::tone("long", 330, 5));
    s->play();
    s->playOneShot(AudioClip::tone("shot", 500, 5));
    // The raw pointer dangles once the object is gone. The ref turns empty instead, so after the
    // removal the test asks the ref and the mixer and no longer touches s.
    Ref<AudioSource> ref(s);
    GameObject::destroy(s->gameObject(), 0.5f);
    advance(0.45);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(s->isPlaying());
    advance(0.1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Audio::mixer().voiceCount(), 0u);
    for (const char* clip : {"long", "shot"}) {
        auto r = Audio::playedClip(clip);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_TRUE(r[0].ended());
        // The removal is due at 0.5 s but happens on a frame, hence the margin of one and a half
        // frames.
        EXPECT_NEAR(r[0].endTime, 0.5, 1.5 / 60) << clip;
    }
    step();
    EXPECT_EQ(peak(), 0.0f);
}

TEST_F(AudioTest, SourceVolumeReachesItsOneShots) {
    auto* s = source("Fx");
    s->playOneShot(AudioClip::tone("a", 440, 2), 0.5f);
    step();
    // Tone peak 0.5, one-shot volume 0.5 and source volume 1 multiply to 0.25.
    EXPECT_NEAR(peak(), 0.25f, 0.01f);
    s->setVolume(0);
    step();
    EXPECT_EQ(peak(), 0.0f);
    // The one-shot's own 0.5 is kept apart from the source volume: back at 1 the peak is 0.25
    // again, not 0.5, and the mute did not end the voice.
    s->setVolume(1);
    step();
    EXPECT_NEAR(peak(), 0.25f, 0.01f);
}

TEST_F(AudioTest, DisabledSourceNeitherPlaysNorKeepsPlaying) {
    auto* s = source("Fx", AudioClip::tone("a", 440, 2));
    s->play();
    // Disabling ends the sound and closes its record; it is not a pause that enabling would take
    // up again.
    s->setEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(Audio::playedClip("a")[0].ended());
    // The refused call logs a message and leaves the number of records at one.
    s->play();
    EXPECT_TRUE(logged("Can not play a disabled audio source"));
    EXPECT_EQ(Audio::playedClip("a").size(), 1u);
    // With play-on-awake, enabling starts the clip again.
    s->setPlayOnAwake(true);
    s->setEnabled(true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(Audio::playedClip("a").size(), 2u);
}

TEST_F(AudioTest, PauseKeepsThePositionAndPlayRestarts) {
    auto* s = source("Fx", AudioClip::tone("a", 440, 2));
    s->play();
    advance(0.5);
    s->pause();
    EXPECT_FALSE(s->isPlaying());
    // Saved while paused, so the next checks compare with the real stopping point and not with an
    // ideal 0.5 s.
    float at = s->time();
    EXPECT_NEAR(at, 0.5f, 0.02f);
    advance(0.5);
    EXPECT_FLOAT_EQ(s->time(), at);
    s->unPause();
    advance(0.25);
    EXPECT_NEAR(s->time(), at + 0.25f, 0.02f);
    // play() on a source that is already running starts over from 0: it closes the first record
    // and opens a second, where unPause() went on within the first.
    s->play();
    EXPECT_NEAR(s->time(), 0.0f, 1e-6);
    EXPECT_EQ(Audio::playedClip("a").size(), 2u);
    EXPECT_TRUE(Audio::playedClip("a")[0].ended());
}

TEST_F(AudioTest, ResetClearsRecordsAndListenerVolume) {
    source("Fx")->playOneShot(AudioClip::tone("a", 440, 2));
    AudioListener::setVolume(0);
    // The new runtime is fully built before the assignment destroys the old one, so the checks
    // below see the state after both the new start and the old teardown.
    rt = std::make_unique<HeadlessRuntime>();
    EXPECT_TRUE(Audio::played().empty());
    EXPECT_EQ(Audio::mixer().voiceCount(), 0u);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(AudioTest, ProceduralSoundsAreDeterministicDistinctAndAudible) {
    struct Case {
        const char* key;
        ProceduralSound::Kind kind;
    };
    const Case cases[] = {
        {"Q75_Bg", ProceduralSound::Kind::Music},
        {"Q33_Background", ProceduralSound::Kind::Music},
        {"Q1_AMBIANCE", ProceduralSound::Kind::Music},
        {"Q54_CrowdNoise", ProceduralSound::Kind::Ambience},
        {"Q32_WaterSound", ProceduralSound::Kind::Ambience},
        {"Q63_WrongAnswer", ProceduralSound::Kind::FallingChirp},
        {"Q1_FAIL", ProceduralSound::Kind::FallingChirp},
        {"Q63_CorrectAnswer", ProceduralSound::Kind::RisingChirp},
        {"Q3_PerfectScore", ProceduralSound::Kind::RisingChirp},
        {"UI_Toggle_Voice_Tripe", ProceduralSound::Kind::Click},
        {"Q42_Move", ProceduralSound::Kind::Sweep},
        {"Controller_Count", ProceduralSound::Kind::Tone},
        {"Controller_Go", ProceduralSound::Kind::Tone},
        {"UI_Beep_Double_Alternative", ProceduralSound::Kind::Tone},
    };
    // Equal sample vectors fall together in the set, so its size matches the number of cases only
    // if no two keys gave the same sound.
    std::set<std::vector<float>> distinct;
    for (const Case& c : cases) {
        EXPECT_EQ(ProceduralSound::kindFor(c.key), c.kind) << c.key;
        auto a = ProceduralSound::make(c.key);
        auto b = ProceduralSound::make(c.key);
        // Two separate calls must agree sample for sample, so the sound may depend on nothing but
        // the key.
        ASSERT_EQ(a->data(), b->data()) << c.key;
        EXPECT_EQ(a->name(), c.key);
        float p = 0;
        for (float s : a->data()) p = std::max(p, std::fabs(s));
        // The lower bound rules out a silent clip, the upper one a clip beyond full scale.
        EXPECT_GT(p, 0.05f) << c.key;
        EXPECT_LE(p, 1.0f) << c.key;
        bool loops = c.kind == ProceduralSound::Kind::Music || c.kind == ProceduralSound::Kind::Ambience;
        if (loops) {
            EXPECT_GT(a->length(), 3.0f) << c.key;
            // The end joins the start.
            EXPECT_LT(std::fabs(a->data().back() - a->data().front()), 0.05f) << c.key;
        } else {
            EXPECT_LT(a->length(), 1.0f) << c.key;
            // A one-shot has to fade to nearly zero, as a sudden stop at a high sample would be
            // heard as a click.
            EXPECT_LT(std::fabs(a->data().back()), 0.05f) << c.key;
        }
        distinct.insert(a->data());
    }
    EXPECT_EQ(distinct.size(), std::size(cases));
    // Two keys of the same kind still differ.
    EXPECT_NE(ProceduralSound::make("Q75_Bg")->data(), ProceduralSound::make("Q76_Bg")->data());
    // Pins the hash to a fixed value, so a changed hash function is caught here even if the
    // generated sounds still differ from each other.
    EXPECT_EQ(ProceduralSound::hash("abc"), 0xe71fa2190541574bull);
}

class AudioFileTest : public AudioTest {
protected:
    fs::path root;
    // Fills the folder before the options that name it are returned, so a runtime built from them
    // finds the WAV file in place. The random suffix keeps test runs side by side out of each
    // other's folders.
    HeadlessOptions options() override {
        std::random_device rd;
        root = fs::temp_directory_path() / ("quorvel-audio-" + std::to_string(rd()));
        fs::create_directories(root / "Sounds");
        writeWav(root / "Sounds" / "Beep.wav");
        HeadlessOptions o;
        o.dataRoot = root;
        return o;
    }
    // The base teardown comes first, so the folder is still there while it runs. With the error
    // code, a failed removal does not throw out of the teardown.
    void TearDown() override {
        AudioTest::TearDown();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // 0.25 s of 16-bit mono at 8000 Hz: a square wave of +-16384.
    static void writeWav(const fs::path& p) {
        const uint32_t rate = 8000, n = 2000;
        std::ofstream f(p, std::ios::binary);
        // Writes the bytes as they lie in memory. WAV fields are little-endian, so the file comes
        // out right on a little-endian machine.
        auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
        f.write("RIFF", 4);
        // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk, 8
        // for the data header and then the samples, here 36 + 4000.
        u32(36 + n * 2);
        f.write("WAVEfmt ", 8);
        u32(16);
        // Format 1 is plain PCM; the next field is the channel count.
        u16(1);
        u16(1);
        u32(rate);
        // Bytes per second, 8000 * 2 = 16000, followed by the 2 bytes of one mono frame and the 16
        // bits of a sample.
        u32(rate * 2);
        u16(2);
        u16(16);
        f.write("data", 4);
        u32(n * 2);
        // The sign flips every 20 samples, so sample 0 is +16384 and sample 20 is -16384, the two
        // places the test below reads. Over 32768 they become 0.5 and -0.5.
        for (uint32_t i = 0; i < n; ++i) u16(static_cast<uint16_t>((i / 20) % 2 ? -16384 : 16384));
    }
};

TEST_F(AudioFileTest, WavFilesInTheDataFolderTakeThePlaceOfGeneratedSounds) {
    auto clip = AudioClip::forKey("Beep");
    ASSERT_TRUE(clip);
    // The rate of 8000 marks the clip as coming from the file.
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->samples(), 2000);
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
    EXPECT_NEAR(clip->data()[0], 0.5f, 1e-3);
    EXPECT_NEAR(clip->data()[20], -0.5f, 1e-3);
    EXPECT_EQ(AudioClip::forKey("Beep"), clip);  // cached
    // Keys that are not plain names never reach the file system.
    auto odd = AudioClip::forKey("../Sounds/Beep");
    // The key still yields a clip, but its rate shows that the samples did not come from Beep.wav,
    // although the path would lead there.
    EXPECT_NE(odd->frequency(), 8000);
    EXPECT_EQ(AudioClip::loadWav(root / "missing.wav"), nullptr);
    EXPECT_TRUE(logged("Could not load the sound"));
}

} // namespace
