// The slope game's sound plays.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "games/Vozozi_Ruzazevu/AudioController.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Quorvel_VozoziRuzazevu;

// Checks how the controller moves from intro to ride and how it treats effect values outside its
// enumeration. make() does the wiring by hand, with generated tones as clips, and the tests then
// read volume, play state and time straight from the sources.
class SlopeAudioTest : public qtest::EngineFixture {
protected:
    AudioController* make() {
        auto* go = engine::GameObject::create("Audio");
        auto* audio = go->addComponent<AudioController>();
        // Four separate sources, so that theme, wind, ski and effects can sound together at their
        // own volumes.
        audio->_themeSource = go->addComponent<engine::AudioSource>();
        audio->_ambientSource = go->addComponent<engine::AudioSource>();
        audio->_skiSource = go->addComponent<engine::AudioSource>();
        audio->_fxSource = go->addComponent<engine::AudioSource>();
        // The theme clip sits on its source from the start; the wind and ski clips are handed to
        // the controller instead.
        audio->_themeSource->setClip(engine::AudioClip::tone("theme", 330, 5));
        audio->_ambient = engine::AudioClip::tone("wind", 110, 5);
        audio->_skiFx = engine::AudioClip::tone("ski", 220, 5);
        for (auto& clip : audio->_clips) clip = engine::AudioClip::tone("fx", 440, 0.1f);
        return audio;
    }
};

TEST_F(SlopeAudioTest, IntroIsLoudTheRideTurnsItDownAndStartsLoopsOnlyWhenSilent) {
    auto* audio = make();
    audio->PlayIntro();
    EXPECT_FLOAT_EQ(audio->_themeSource->volume(), 1.0f);
    EXPECT_TRUE(audio->_themeSource->isPlaying());
    audio->PlayBg();
    EXPECT_FLOAT_EQ(audio->_themeSource->volume(), 0.25f);
    EXPECT_TRUE(audio->_ambientSource->isPlaying());
    EXPECT_TRUE(audio->_skiSource->isPlaying());
    // Moves the ski loop off zero, so that a restart would show as a changed time.
    step(30);
    const float t = audio->_skiSource->time();
    ASSERT_GT(t, 0.0f);
    audio->PlayBg();  // a second round does not restart a playing loop
    EXPECT_FLOAT_EQ(audio->_skiSource->time(), t);
}

TEST_F(SlopeAudioTest, AnEffectOutsideTheEnumerationIsLoggedAndPlaysNothing) {
    auto* audio = make();
    // 7 and -1 lie beyond the two ends of the enumeration; either must be logged once.
    audio->PlayFx(static_cast<SoundType>(7));
    audio->PlayFx(static_cast<SoundType>(-1));
    EXPECT_EQ(engine::Log::count("(Parameter 'soundType')"), 2);
    EXPECT_FALSE(audio->_fxSource->isPlaying());
    audio->PlayFx(SoundType::JumpLand);
    EXPECT_TRUE(audio->_fxSource->isPlaying());
    // Still two: the valid effect adds no log entry.
    EXPECT_EQ(engine::Log::count("(Parameter 'soundType')"), 2);
}

} // namespace
