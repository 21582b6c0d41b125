// The audio manager: effects and music by key, the sound switch, the fade-out of the oldest
// source, and sounds of a game scene that stop with it; the settings switch and the tag chip.
#include <algorithm>
#include <string>
#include <vector>

#include "core/audio/GameTagController.h"
#include "core/audio/QAudioManager.h"
#include "core/audio/QSoundTables.h"
#include "core/audio/SoundToggleController.h"
#include "engine/audio/AudioListener.h"
#include "engine/ui/UI.h"
#include "tests/core/demo/DemoTapGame.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

// Sounds are observed through the AudioSource components on the audio manager's own object: the
// tests read the start and removal of a sound from how many there are.
class AudioTest : public qtest::GameHarness {
protected:
    QAudioManager* audio() { return QManagers::QAUM.get(); }
    size_t sources() { return audio()->gameObject()->getComponents<AudioSource>().size(); }
};

TEST_F(AudioTest, EveryKeyTheGamesPlayHasARowWithAClip) {
    const auto& keys = QSoundTables::keys();
    for (const char* key : {"Controller_Count", "Controller_Go", "Q42_Move", "Q3_PerfectScore", "Q75_Bg", "Q14_Wrong",
                            "Q63_CountDownSound", "Q59_VehicleSound", "Q1_AMBIANCE"})
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
    // Both tables need one row per key, so a key can be played as an effect or as music.
    EXPECT_EQ(audio()->SoundFXDB.size(), keys.size());
    EXPECT_EQ(audio()->MusicDB.size(), keys.size());
    for (const auto& key : keys) EXPECT_GT(AudioClip::forKey(key)->length(), 0.0f) << key;
}

TEST_F(AudioTest, EffectsPlayOnceAndRemoveTheirSourceAfterTheClip) {
    audio()->PlayFX("Q42_Move", 0.5f, 1.2f);
    ASSERT_EQ(sources(), 1u);
    AudioSource* s = audio()->gameObject()->getComponent<AudioSource>();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->volume(), 0.5f);
    EXPECT_FLOAT_EQ(s->pitch(), 1.2f);
    EXPECT_FALSE(s->loop());
    // The lifetime is taken from the unscaled clip length, although the effect plays at pitch 1.2.
    // The checks fall 0.05 s before and 0.05 s after the expected removal.
    const float life = s->clip()->length() + QAudioManager::kRemovalAfterClip;
    advance(life - 0.05);
    EXPECT_EQ(sources(), 1u);
    advance(0.1);
    EXPECT_EQ(sources(), 0u);
    // A key without a row plays nothing.
    audio()->PlayFX("No_Such_Key", 1, 1);
    audio()->PlayBGMusic("No_Such_Key", false, true, 1);
    EXPECT_EQ(sources(), 0u);
}

TEST_F(AudioTest, TheFirstRowOfAKeyPlays) {
    auto a = AudioClip::tone("first", 440, 0.2f);
    auto b = AudioClip::tone("second", 660, 0.2f);
    // Both rows go in front of the table with the same key and different clips, so the clip on the
    // source tells which row the lookup took.
    audio()->SoundFXDB.insert(audio()->SoundFXDB.begin(), {{"Dup_Key", a}, {"Dup_Key", b}});
    audio()->PlayFX("Dup_Key", 1, 1);
    EXPECT_EQ(audio()->gameObject()->getComponent<AudioSource>()->clip(), a);
}

// The two kinds differ when sound is off: music is refused outright, while an effect still gets a
// source that does not play.
TEST_F(AudioTest, WithTheSwitchOffMusicMakesNoSourceAndEffectsASilentOne) {
    audio()->setSoundIsEnable(false);
    EXPECT_FALSE(audio()->IsSoundEnable());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    audio()->PlayBGMusic("Q42_Background", false, true, 1);
    EXPECT_EQ(sources(), 0u);
    audio()->PlayFX("Q42_Move", 1, 1);
    ASSERT_EQ(sources(), 1u);
    AudioSource* s = audio()->gameObject()->getComponent<AudioSource>();
    EXPECT_FALSE(s->isPlaying());
    // The silent source has to go after its clip's length too, or effects would pile up sources
    // while sound is off.
    advance(s->clip()->length() + 0.35);
    EXPECT_EQ(sources(), 0u);
    audio()->setSoundIsEnable(true);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(AudioTest, TheSettingsSwitchDrivesTheSoundSwitch) {
    Canvas* canvas = UI::canvas("Settings");
    Toggle* toggle = UI::toggle(canvas->gameObject(), "SoundToggle", "Sound", true);
    auto* controller = toggle->gameObject()->addComponent<SoundToggleController>();
    controller->toggleHandleImage = UI::image(toggle->gameObject(), "Handle");
    audio()->settingsSoundToggleController = controller;
    audio()->start();  // subscribes again, now that a switch is set
    // The test makes this link itself, so that flipping the toggle runs the controller's handler
    // and, through it, the audio manager's switch.
    toggle->onValueChanged.add([controller](bool on) { controller->handleToggle(on); });
    toggle->setIsOn(false);
    EXPECT_FALSE(controller->IsSoundOn());
    EXPECT_FALSE(audio()->IsSoundEnable());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_EQ(events().count("FireAccountSettingsPanelEvent:3"), 1);
    // The handle slides to its off position, so its place is checked only after the movement has
    // had time to end.
    advance(0.35);
    EXPECT_NEAR(controller->toggleHandleImage->rectTransform()->anchoredPosition().x, controller->toogleHandleOffPositionX,
                0.01f);
    toggle->setIsOn(true);
    EXPECT_TRUE(audio()->IsSoundEnable());
}

// The music starts first and is therefore the oldest source. The 3 s effect outlasts the 1 s fade,
// so its survival shows that only one source was taken.
TEST_F(AudioTest, FadeOutTakesTheOldestSourceToATenthOverASecondAndRemovesIt) {
    audio()->PlayBGMusic("Q42_Background", false, true, 0.8f);
    AudioSource* music = audio()->_BGMusicAudioSource.get();
    // A Ref turns false when its object is destroyed, which the raw pointer cannot tell; music may
    // be used only while musicRef holds.
    Ref<AudioSource> musicRef(music);
    audio()->SoundFXDB.push_back({"Long_Fx", AudioClip::tone("long", 440, 3.0f)});
    audio()->PlayFX("Long_Fx", 1, 1);
    ASSERT_EQ(sources(), 2u);
    audio()->StopBGMusicImmediateFadeOut(0.1f, 1.0f);
    EXPECT_EQ(audio()->_BGMusicAudioSource.get(), music);
    advance(0.5);
    ASSERT_TRUE(musicRef);
    // Halfway through, the volume must lie strictly between the start of 0.8 and the goal of 0.1;
    // a jump to either end would fail.
    EXPECT_LT(music->volume(), 0.8f);
    EXPECT_GT(music->volume(), 0.1f);
    advance(0.55);
    EXPECT_FALSE(musicRef);
    EXPECT_EQ(sources(), 1u);  // exactly one went: the effect is still there
    // Nothing to fade: nothing happens.
    advance(2.5);
    // About 3.5 s after its start the 3 s effect has ended by itself, which leaves the manager
    // without sources for the next call.
    ASSERT_EQ(sources(), 0u);
    audio()->StopBGMusicImmediateFadeOut(0.1f, 1.0f);
    step(70);
    EXPECT_EQ(sources(), 0u);
}

TEST_F(AudioTest, AGameSceneLeavesNoLoopingSoundBehind) {
    DemoTapGame::registerScene();
    ASSERT_TRUE(loadGame(DemoTapGame::kGameId));
    // A second loop besides the game's music, as a game with two ambiences would start.
    audio()->PlayBGMusic("Q42_Background", false, true, 0.5f);
    audio()->PlayBGMusic("Q75_Bg", false, true, 0.5f);
    // Taken right after the last start, when the manager's music reference should be the newest
    // loop. The earlier loops are covered by the count of zero at the end.
    Ref<AudioSource> second(audio()->_BGMusicAudioSource.get());
    ASSERT_TRUE(second);
    scenes()->UnloadAddressable(nullptr);
    ASSERT_TRUE(waitForTransition());
    // Leaves a few frames for removals that finish after the transition.
    step(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(sources(), 0u);
}

// A chip without a label must report that and carry on; once the label is assigned, the same call
// writes the caption.
TEST_F(AudioTest, TheTagChipWritesItsCaption) {
    Canvas* canvas = UI::canvas("Info");
    auto* chip = UI::object(canvas->gameObject(), "Tag")->gameObject()->addComponent<GameTagController>();
    EXPECT_EQ(chip->_go.get(), chip->gameObject());
    chip->setTagText("Working Memory");
    EXPECT_TRUE(logged("tag tm is not assigned from inspector"));
    chip->tmTagName = UI::text(chip->gameObject(), "Label", "");
    chip->setTagText("Naming");
    EXPECT_EQ(chip->TagText(), "Naming");
    EXPECT_EQ(chip->tmTagName->text(), "Naming");
}

} // namespace
