/*
 * Drives AudioMixer directly, without the engine, a frame loop or a sound device. Tests start
 * voices with play(), pull interleaved stereo floats out of mix() and check frequency, level,
 * position and the list of finished voices. Time moves only by mixing, so a change to a voice
 * shows in the next block that is pulled. The helpers turn a length in seconds into blocks and
 * reduce the result to one frequency or one peak.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

using namespace engine;

namespace {

// Frequency of the left channel by its rising zero crossings, interpolated between samples.
double measureHz(const std::vector<float>& stereo, int rate) {
    // Negative means that no crossing was seen yet, as real crossing times are never below zero.
    double first = -1, last = -1;
    int crossings = 0;
    for (size_t i = 1; i < stereo.size() / 2; ++i) {
        float a = stereo[2 * (i - 1)], b = stereo[2 * i];
        // The uneven comparison counts a sample of exactly 0 once: it may end a rise but cannot
        // start one.
        if (a < 0 && b >= 0) {
            // With a = -0.1 and b = 0.3 the fraction is -0.1 / -0.4 = 0.25, so the crossing lies a
            // quarter of the way from sample i - 1 to i.
            double t = (static_cast<double>(i) - 1 + a / (a - b)) / rate;
            if (first < 0) first = t;
            last = t;
            ++crossings;
        }
    }
    // N crossings enclose N - 1 periods: three of them over 0.01 s give 2 / 0.01 = 200 Hz. Fewer
    // than two enclose none and give 0.
    return crossings > 1 ? (crossings - 1) / (last - first) : 0;
}

std::vector<float> mixFor(AudioMixer& m, double seconds) {
    std::vector<float> out(2 * static_cast<size_t>(seconds * m.outputRate()));
    // In device-sized blocks, as the audio thread would pull them.
    for (size_t done = 0; done < out.size() / 2;) {
        // The last block takes what is left: 0.5 s at 44100 Hz is 22050 frames, 43 blocks of 512
        // and one of 34.
        int n = static_cast<int>(std::min<size_t>(512, out.size() / 2 - done));
        m.mix(out.data() + 2 * done, n);
        done += static_cast<size_t>(n);
    }
    return out;
}

float peak(const std::vector<float>& v) {
    float p = 0;
    for (float s : v) p = std::max(p, std::fabs(s));
    return p;
}

TEST(MixerTest, PitchResamplesAKnownToneToTheExpectedFrequency) {
    struct Case {
        float pitch;
        int clipRate;
        double expected;
    };
    // The clip's own rate must not change the note: a 440 Hz tone stored at 22050 Hz still sounds
    // at 440, as the mixer then moves half a clip sample per output frame. Only the pitch moves
    // it.
    const Case cases[] = {{1.0f, 44100, 440}, {0.5f, 44100, 220}, {2.0f, 44100, 880}, {1.0f, 22050, 440},
                          {2.0f, 22050, 880}, {0.5f, 48000, 220}};
    for (const Case& c : cases) {
        AudioMixer m(44100);
        m.play({AudioClip::tone("a", 440, 4, c.clipRate), 1, c.pitch, true, 0});
        auto out = mixFor(m, 0.5);
        EXPECT_NEAR(measureHz(out, 44100), c.expected, c.expected * 0.002) << "pitch " << c.pitch << " rate " << c.clipRate;
        EXPECT_NEAR(peak(out), 0.5f, 0.01f);
    }
}

TEST(MixerTest, PitchChangesLengthAndLoopKeepsGoing) {
    AudioMixer m(44100);
    auto clip = AudioClip::tone("t", 440, 0.5f);
    // The 0.5 s clip lasts 0.25 s at pitch 2 and 1 s at pitch 0.5, so the mixes up to 0.26 s and
    // 1.02 s each pass one end.
    auto fast = m.play({clip, 1, 2, false, 0});
    auto slow = m.play({clip, 1, 0.5f, false, 0});
    auto looped = m.play({clip, 1, 1, true, 0});
    mixFor(m, 0.26);
    EXPECT_FALSE(m.isPlaying(fast));
    EXPECT_TRUE(m.isPlaying(slow));
    mixFor(m, 0.76);
    EXPECT_FALSE(m.isPlaying(slow));
    EXPECT_TRUE(m.isPlaying(looped));
    // The looped voice has played 1.02 s of a 0.5 s clip, so it stands at 0.02 s in its third
    // round.
    EXPECT_NEAR(m.time(looped), std::fmod(1.02, 0.5), 1e-3);
    auto finished = m.takeFinished();
    // Finished voices come in the order they ended, without the looped one, and taking the list
    // empties it.
    EXPECT_EQ(finished, (std::vector<AudioMixer::VoiceId>{fast, slow}));
    EXPECT_TRUE(m.takeFinished().empty());
}

TEST(MixerTest, VoicesSumAndMasterVolumeScalesEverything) {
    AudioMixer m(44100);
    // A constant signal makes the sums exact: 0.25 + 0.25 * 0.5 = 0.375, whatever the position in
    // the clip.
    auto clip = std::make_shared<AudioClip>("dc", 44100, 1, std::vector<float>(44100, 0.25f));
    m.play({clip, 1, 1, true, 0});
    auto b = m.play({clip, 0.5f, 1, true, 0});
    EXPECT_NEAR(peak(mixFor(m, 0.01)), 0.375f, 1e-5);
    m.setVolume(b, 1);
    EXPECT_NEAR(peak(mixFor(m, 0.01)), 0.5f, 1e-5);
    m.setMasterVolume(0.5f);
    EXPECT_NEAR(peak(mixFor(m, 0.01)), 0.25f, 1e-5);
    m.setMasterVolume(0);
    EXPECT_EQ(peak(mixFor(m, 0.01)), 0.0f);
    m.setMasterVolume(1);
    // Eight voices at 0.25 would add up to 2.
    for (int i = 0; i < 6; ++i) m.play({clip, 1, 1, true, 0});
    EXPECT_EQ(peak(mixFor(m, 0.01)), 1.0f);  // clipped, never beyond full scale
}

TEST(MixerTest, StereoClipsKeepTheirChannelsAndPauseHolds) {
    AudioMixer m(44100);
    std::vector<float> d;
    for (int i = 0; i < 1000; ++i) {
        d.push_back(0.5f);
        d.push_back(-0.25f);
    }
    auto clip = std::make_shared<AudioClip>("st", 44100, 2, d);
    // samples() counts per channel: 2000 floats make 1000 stereo frames.
    EXPECT_EQ(clip->samples(), 1000);
    auto v = m.play({clip, 1, 1, false, 0});
    std::vector<float> out(20);
    m.mix(out.data(), 10);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], -0.25f);
    m.setPaused(v, true);
    // The buffer still holds the first block, so zeros here show that mix() overwrites it even
    // when the only voice is paused.
    m.mix(out.data(), 10);
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_NEAR(m.time(v), 10.0 / 44100, 1e-9);
    EXPECT_TRUE(m.isPlaying(v));
}

TEST(MixerTest, BadValuesAreClampedAndEmptyClipsDoNotPlay) {
    AudioMixer m(44100);
    // Id 0 stands for no voice, returned both for a missing clip and for one without samples.
    EXPECT_EQ(m.play({nullptr, 1, 1, false, 0}), 0u);
    EXPECT_EQ(m.play({std::make_shared<AudioClip>("e", 44100, 1, std::vector<float>{}), 1, 1, false, 0}), 0u);
    auto clip = AudioClip::tone("t", 440, 1);
    // A volume that is not a number has to end up as silence; let through, it would spoil each
    // sample it is added to.
    auto v = m.play({clip, NAN, 99, false, 0});
    EXPECT_EQ(peak(mixFor(m, 0.01)), 0.0f);
    m.setVolume(v, 5);
    m.setPitch(v, -1);  // no advance at pitch 0
    mixFor(m, 0.01);
    EXPECT_TRUE(m.isPlaying(v));
}

} // namespace
