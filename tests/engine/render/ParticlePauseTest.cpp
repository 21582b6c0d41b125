// Pausing a particle system holds its live particles without emitting or ageing them.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class ParticlePauseTest : public qtest::EngineFixture {};

TEST_F(ParticlePauseTest, PauseKeepsParticlesAndPlayResumes) {
    auto* ps = GameObject::create("Trail")->addComponent<ParticleSystem>();
    ps->loop = true;
    ps->duration = 1;
    ps->rateOverTime = 30;
    ps->startLifetime = 0.5f;
    ps->play();
    step(12);
    const int live = ps->particleCount();
    ASSERT_GT(live, 0);
    const float t = ps->time();

    ps->pause();
    EXPECT_TRUE(ps->isPaused());
    step(120);  // two seconds: every particle would have aged out
    EXPECT_EQ(ps->particleCount(), live);
    EXPECT_FLOAT_EQ(ps->time(), t);
    EXPECT_FALSE(ps->isStopped());

    ps->play();
    EXPECT_FALSE(ps->isPaused());
    EXPECT_TRUE(ps->isPlaying());
    step(1);
    EXPECT_GT(ps->time(), t);  // resumed, not restarted

    ps->pause();
    ps->stop(true);
    EXPECT_FALSE(ps->isPaused());
    EXPECT_TRUE(ps->isStopped());
}

} // namespace
