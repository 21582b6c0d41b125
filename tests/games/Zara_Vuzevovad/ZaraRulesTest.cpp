// The atom game's tables, score and sounds.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "games/Zara_Vuzevovad/AudioController.h"
#include "games/Zara_Vuzevovad/GameManager.h"
#include "games/Zara_Vuzevovad/LevelBehaviour.h"
#include "games/Zara_Vuzevovad/SpriteData.h"
#include "games/Zara_Vuzevovad/ZaraVuzevovadArt.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Quorvel_ZaraVuzevovad;

TEST(ZaraRulesTest, TheTablesKeyedByLevelAtEveryTierBoundary) {
    const struct {
        int32_t level;
        float speed;
        int32_t hits;
    } cases[] = {
        {-3, 1.0f, 1}, {0, 1.0f, 1},  {1, 1.0f, 1},  {2, 1.0f, 1},  {3, 1.1f, 2},  {4, 1.1f, 2},  {5, 1.2f, 2},
        {6, 1.2f, 3},  {7, 1.2f, 3},  {8, 1.3f, 3},  {10, 1.3f, 3}, {11, 1.4f, 4}, {13, 1.4f, 4}, {14, 1.5f, 4},
        {15, 1.5f, 4}, {16, 1.5f, 5}, {17, 1.5f, 5}, {18, 1.6f, 5}, {20, 1.6f, 5}, {99, 1.6f, 5},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(GameManager::SpeedMultiplierFor(c.level), c.speed) << "level " << c.level;
        EXPECT_EQ(LevelBehaviour::HitsToTransmuteFor(c.level), c.hits) << "level " << c.level;
    }
}

TEST(ZaraRulesTest, ScoreIsTheShareClampedThenRoundedUpInSinglePrecision) {
    const struct {
        int correct, failed, score;
    } cases[] = {
        {12, 4, 750},   // the share times 1000
        {0, 3, 10},     // clamped to the lowest score before rounding
        {0, 0, 0},      // no counted hit: no share, the lowest possible score
        {1, 0, 1000},   // the highest
        {1, 2, 334},    // 333.33 rounded up
        {2, 1, 667},
        {3, 7, 300},    // 0.3f * 1000 is 300 in single precision (301 if promoted to double)
        {1, 199, 10},   // 5: clamped up to 10
        {1, 99, 10},    // exactly 10
        {2, 99, 20},    // 19.8 rounded up
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameManager::ScoreFor(c.correct, c.failed), c.score) << c.correct << " / " << c.failed;
}

TEST(ZaraRulesTest, SpriteDataHoldsAPictureForEveryElementAndTheOneAfterScandium) {
    auto data = ZaraVuzevovadArt::spriteData();
    ASSERT_EQ(data->ElementSprites.size(), 22u);
    ASSERT_EQ(data->ElementColors.size(), 21u);
    for (const auto& s : data->ElementSprites) EXPECT_TRUE(s);
    // Lookups outside the lists give nothing rather than reading past them.
    EXPECT_FALSE(data->spriteAt(-1));
    EXPECT_FALSE(data->spriteAt(22));
    EXPECT_TRUE(data->spriteAt(21));
}

class ZaraAudioTest : public qtest::EngineFixture {};

TEST_F(ZaraAudioTest, AnEffectOutsideTheEnumerationIsLoggedAndPlaysNothing) {
    auto* go = engine::GameObject::create("Audio");
    auto* audio = go->addComponent<AudioController>();
    audio->_protonSource = go->addComponent<engine::AudioSource>();
    for (auto& clip : audio->_clips) clip = engine::AudioClip::tone("t", 440, 0.1f);
    audio->Play(static_cast<AudioFxType>(8), 1);
    audio->Play(static_cast<AudioFxType>(-1), 1);
    EXPECT_EQ(engine::Log::count("(Parameter 'type')"), 2);
    EXPECT_FALSE(audio->_protonSource->isPlaying());
    audio->Play(AudioFxType::ProtonGunShoot, 0.5f);
    EXPECT_EQ(engine::Log::count("(Parameter 'type')"), 2);
}

} // namespace
