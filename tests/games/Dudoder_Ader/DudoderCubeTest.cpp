// The ice cube in the round: melting, blades and snow, death, steering on a platform and in
// the air, the screen wrap, landings and the speed bonus; and the templates' tags.
#include <SDL_keycode.h>

#include "engine/anim/Animator.h"
#include "games/Dudoder_Ader/PrefabData.h"
#include "tests/games/Dudoder_Ader/DudoderHarness.h"

namespace dudoder_test {
namespace {

class DudoderCubeTest : public DudoderHarness {
protected:
    // The round moves and the cube rests on the first platform.
    void untilResting() {
        untilMoving();
        ASSERT_TRUE(rt->stepUntil([&] { return cube()->Grounded() && cube()->VerticalVelocity() == 0; }, 120));
    }
    static Animator* bodyAnimator() { return cube()->gameObject()->getComponentInChildren<Animator>(); }
    // A world point for the cube's middle, the given height above the middle of the widest
    // piece of the second platform (the first one stands close under the deadly edge).
    static Vec2 aboveSecondPlatform(float gap) {
        const Platform* second = level()->Platforms()[1].get();
        const BoxCollider2D* widest = nullptr;
        for (BoxCollider2D* box : second->gameObject()->getComponentsInChildren<BoxCollider2D>())
            if (!widest || box->bounds().size().x > widest->bounds().size().x) widest = box;
        const Bounds b = widest->bounds();
        return {b.center.x, b.center.y + b.extents.y + 0.5f + gap};
    }
};

TEST_F(DudoderCubeTest, TheCubeMeltsInTenSecondsAndShowsItsStage) {
    untilResting();
    IceCube* c = cube();
    const float before = c->MeltAmount();
    EXPECT_LT(before, 0.2f);
    advance(2);
    EXPECT_NEAR(c->MeltAmount() - before, 0.2f, 0.01f);
    for (float melt : {0.0f, 0.19f, 0.2f, 0.55f, 0.99f, 1.0f}) {
        c->setMeltAmount(melt);
        const int stage = std::min(4, static_cast<int>(std::floor(std::min(melt, 0.99f) * 5)));
        EXPECT_EQ(c->CurrentSpriteIndex(), stage) << melt;
        const auto* body = c->gameObject()->getComponentInChildren<SpriteRenderer>();
        EXPECT_EQ(body->sprite, c->_meltSprites[static_cast<size_t>(stage)]) << melt;
    }
    c->setMeltAmount(0.3f);
    c->_meltRate = 0.5f;
    ASSERT_TRUE(rt->stepUntil([&] { return c->Dead(); }, 120));
    EXPECT_NEAR(c->MeltAmount(), 1, 1e-6f);
}

TEST_F(DudoderCubeTest, ABladeMeltsAQuarterAndSnowCoolsButNeitherPassesTheirBounds) {
    untilResting();
    IceCube* c = cube();
    c->_meltRate = 0;
    // Snow at 0.1 brings the cube to 0, not below; the pick-up goes.
    c->setMeltAmount(0.1f);
    Ref<GameObject> snow(pickUpAt(cubeAt(), CollectibleType::Snow));
    ASSERT_TRUE(rt->stepUntil([&] { return !snow; }, 10));
    EXPECT_FLOAT_EQ(c->MeltAmount(), 0);
    EXPECT_TRUE(c->_frostBlastParticle->isPlaying());
    EXPECT_EQ(playedCount("DudoderAder_Pickup_Bonus"), 1);
    // Snow at 0.5 takes 0.15 off.
    c->setMeltAmount(0.5f);
    pickUpAt(cubeAt(), CollectibleType::Snow);
    ASSERT_TRUE(rt->stepUntil([&] { return c->MeltAmount() < 0.5f; }, 10));
    EXPECT_NEAR(c->MeltAmount(), 0.35f, 1e-6f);

    // A blade at 0.8 brings it to 1, and the cube dies on its next step.
    c->setMeltAmount(0.8f);
    triggerAt(cubeAt(), IceCube::kBladeTag);
    ASSERT_TRUE(rt->stepUntil([&] { return c->MeltAmount() >= 1; }, 10));
    EXPECT_EQ(playedCount("DudoderAder_Blade_Smash"), 1);
    ASSERT_TRUE(rt->stepUntil([&] { return c->Dead(); }, 2));
}

TEST_F(DudoderCubeTest, DeathIsRaisedOnceAndLetsTheCubeFallThroughEverything) {
    untilResting();
    IceCube* c = cube();
    LevelBehaviour* l = level();
    int deaths = 0;
    c->Death.add([&] { ++deaths; });
    const Vec2 at = cubeAt();
    triggerAt(at, IceCube::kDeadlyTag);
    triggerAt({at.x + 0.1f, at.y}, IceCube::kDeadlyTag);  // two deadly touches in one step
    ASSERT_TRUE(rt->stepUntil([&] { return c->Dead(); }, 10));
    EXPECT_EQ(deaths, 1);
    EXPECT_NEAR(c->VerticalVelocity(), 3.2f, 0.45f);  // the hop, less one step of gravity
    EXPECT_FALSE(c->_dripParticle->isPlaying());
    EXPECT_FALSE(c->_frictionAudioSource->isPlaying());
    for (Collider2D* col : c->gameObject()->getComponentsInChildren<Collider2D>(true)) EXPECT_FALSE(col->enabled());
    // The round is over: the frame stops, the timer too, the try is recorded.
    EXPECT_TRUE(l->_finished);
    EXPECT_FALSE(l->Moving());
    EXPECT_EQ(Prefs::getInt(GameManager::kRecordCountKey), 1);
    const float time = l->Timer();
    const float frameY = l->_frameTransform->position().y;
    // The cube falls through its platform and out of the view, and the game ends there.
    ASSERT_TRUE(rt->stepUntil([&] { return l->Ended(); }, 300));
    EXPECT_LT(c->VerticalPosition() - frameY, l->_minY);
    EXPECT_FLOAT_EQ(l->Timer(), time);
    EXPECT_EQ(deaths, 1);
}

TEST_F(DudoderCubeTest, SteeringIsFiveTimesWeakerInTheAir) {
    untilResting();
    IceCube* c = cube();
    tiltTowards(0.25f);
    step();
    EXPECT_TRUE(c->Grounded());
    EXPECT_NEAR(c->HInput(), 0.25f * c->_speed, 1e-4f);
    EXPECT_NEAR(c->SideSpeed(), c->HInput(), 1e-5f);
    EXPECT_GT(c->Body()->velocity().x, 1.6f);
    // Lifted into the air, at rest: the same tilt pushes a fifth as hard.
    placeCube(aboveSecondPlatform(1.2f));
    step();
    ASSERT_FALSE(c->Grounded());
    EXPECT_NEAR(c->SideSpeed(), 0.2f * c->HInput(), 1e-5f);
    EXPECT_NEAR(c->Body()->velocity().x, 0.2f * c->HInput(), 1e-4f);
    // The input never passes the top speed.
    tiltTowards(1);
    EXPECT_FLOAT_EQ(c->HInput(), c->_maxSpeed);
    tiltTowards(-1);
    EXPECT_FLOAT_EQ(c->HInput(), -c->_maxSpeed);
    tiltTowards(0);
}

// On a desktop the arrow keys tilt the device: held, the cube slides their way; released,
// the device eases back level and the steering stops.
TEST_F(DudoderCubeTest, TheArrowKeysSteerTheCubeOnADesktop) {
    untilResting();
    IceCube* c = cube();
    for (int key : {SDLK_RIGHT, SDLK_LEFT}) {
        const float sign = key == SDLK_RIGHT ? 1.0f : -1.0f;
        const float from = c->transform()->localPosition().x;
        keyDown(key);
        advance(0.4);
        EXPECT_GT(sign * c->HInput(), 0.5f * c->_speed * 0.5f) << key;
        EXPECT_GT(sign * c->Body()->velocity().x, 1) << key;
        keyUp(key);
        EXPECT_GT(sign * (c->transform()->localPosition().x - from), 0.3f) << key;
        advance(1);
        EXPECT_FLOAT_EQ(c->HInput(), 0) << key;
    }
}

TEST_F(DudoderCubeTest, ACubeLeavingOneEdgeComesBackAtTheOtherWithItsVelocity) {
    untilResting();
    IceCube* c = cube();
    Transform* parent = c->transform()->parent();
    for (float side : {1.0f, -1.0f}) {
        const Vec3 out = parent->transformPoint({side * 5.45f, 2.9f, 0});  // between two platforms
        placeCube({out.x, out.y}, {side * 2.5f, 0});
        step();
        EXPECT_NEAR(c->transform()->localPosition().x, -side * 5.39f, 1e-4f) << side;
        EXPECT_NEAR(c->transform()->localPosition().y, 2.9f, 0.1f);
        EXPECT_FLOAT_EQ(c->Body()->velocity().x, side * 2.5f);
        EXPECT_EQ(c->Body()->bodyType(), RigidbodyType2D::Dynamic);
        step();
        EXPECT_NEAR(c->transform()->localPosition().x, -side * 5.39f + side * 2.5f / 60 / parent->lossyScale().x, 0.05f);
    }
}

TEST_F(DudoderCubeTest, OnlyAHardLandingBounces) {
    untilResting();
    IceCube* c = cube();
    c->_meltRate = 0;
    // The drop onto the first platform was hard: it bounced.
    EXPECT_EQ(playedCount("DudoderAder_Land_Thud"), 1);
    advance(0.5);
    ASSERT_TRUE(bodyAnimator()->isInState(IceCube::kStretchState));
    // From 0.3 above a platform the cube lands at about 3.5 units per second: no bounce.
    placeCube(aboveSecondPlatform(0.3f));
    ASSERT_TRUE(rt->stepUntil([&] { return c->Grounded() && c->VerticalVelocity() == 0; }, 60));
    EXPECT_FALSE(bodyAnimator()->isInState(IceCube::kBounceState));
    EXPECT_EQ(playedCount("DudoderAder_Land_Thud"), 1);
    // From 1.2 above, at about 7 units per second: it bounces with its sound and frost.
    placeCube(aboveSecondPlatform(1.2f));
    bool bounced = false;
    for (int i = 0; i < 60 && !bounced; ++i) {
        step();
        bounced = bodyAnimator()->isInState(IceCube::kBounceState);
    }
    EXPECT_TRUE(bounced);
    EXPECT_EQ(playedCount("DudoderAder_Land_Thud"), 2);
    EXPECT_TRUE(c->_frostPoofParticle->isPlaying());
    // The bounce plays out, then the stretch pose follows the fall again.
    advance(0.5);
    EXPECT_TRUE(bodyAnimator()->isInState(IceCube::kStretchState));
}

TEST_F(DudoderCubeTest, ASecondBoltRestartsTheSpeedBonus) {
    untilResting();
    IceCube* c = cube();
    c->_meltRate = 0;
    level()->_deathTrigger->setActive(false);
    EXPECT_FLOAT_EQ(c->BonusMultiplier(), 1);
    Ref<GameObject> bolt(pickUpAt(cubeAt(), CollectibleType::Speed));
    ASSERT_TRUE(rt->stepUntil([&] { return !bolt; }, 10));
    EXPECT_FLOAT_EQ(c->BonusMultiplier(), 1.3f);
    advance(3);
    Ref<GameObject> second(pickUpAt(cubeAt(), CollectibleType::Speed));
    ASSERT_TRUE(rt->stepUntil([&] { return !second; }, 10));
    advance(4.5);  // 7.5 s after the first bolt, 4.5 after the second
    EXPECT_FLOAT_EQ(c->BonusMultiplier(), 1.3f);
    tiltTowards(0.2f);
    EXPECT_NEAR(c->SideSpeed(), (c->Grounded() ? 1.0f : 0.2f) * 1.3f * c->HInput(), 1e-5f);
    advance(0.6);
    EXPECT_FLOAT_EQ(c->BonusMultiplier(), 1);
}

TEST_F(DudoderCubeTest, TheTemplatesCarryTheirTagsAndKinds) {
    startPlay();
    const PrefabData* data = GameManager::PrefabData();
    ASSERT_TRUE(data);
    EXPECT_GE(data->PlatformPrefabs.size(), 3u);
    auto tagsBelow = [](const GameObject* go, const std::string& tag) {
        for (Collider2D* col : go->getComponentsInChildren<Collider2D>(true))
            if (!col->isTrigger() || !col->gameObject()->compareTag(tag)) return false;
        return !go->getComponentsInChildren<Collider2D>(true).empty();
    };
    bool spikes = false, blade = false;
    for (const auto& o : data->ObstaclePrefabs) {
        spikes |= tagsBelow(o.get(), IceCube::kDeadlyTag);
        blade |= tagsBelow(o.get(), IceCube::kBladeTag);
    }
    EXPECT_TRUE(spikes);
    EXPECT_TRUE(blade);
    for (const auto& o : data->MovingObstaclePrefabs) EXPECT_TRUE(tagsBelow(o.get(), IceCube::kBladeTag));
    ASSERT_TRUE(data->GetCollectible(false));
    ASSERT_TRUE(data->GetCollectible(true));
    EXPECT_EQ(data->GetCollectible(false)->getComponent<Collectible>()->Type(), CollectibleType::Snow);
    EXPECT_EQ(data->GetCollectible(true)->getComponent<Collectible>()->Type(), CollectibleType::Speed);
    // Platforms stand on the ground layer that the cube's landing test casts against.
    for (const auto& p : data->PlatformPrefabs)
        for (Collider2D* col : p->getComponentsInChildren<Collider2D>(true))
            EXPECT_EQ(col->gameObject()->layer(), LayerMask::nameToLayer(Platform::kGroundLayer));
    // The deadly edge at the frame's top.
    EXPECT_TRUE(tagsBelow(level()->_deathTrigger.get(), IceCube::kDeadlyTag));
}

} // namespace
} // namespace dudoder_test
