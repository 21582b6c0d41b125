// Screen-to-world helpers on a camera, and the sprite drop shadow.
#include <gtest/gtest.h>

#include "core/kit/KitV3.h"
#include "core/kit/TopDownSpriteShadow2D.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/core/kit/KitExpect.h"
#include "tests/support/EngineFixture.h"

using engine::Vec3;
using kittest::expectNear;
using Quorvel_Tools::TopDownSpriteShadow2D;

namespace {

class KitRenderHelpersTest : public qtest::EngineFixture {};

}  // namespace

TEST_F(KitRenderHelpersTest, WorldPointsThroughTheCamera) {
    auto* cam = engine::GameObject::create("Main Camera")->addComponent<engine::Camera>();
    // The size is half the visible height, so with the camera at y = 2 the view runs from -3 to 7.
    cam->orthographicSize = 5;
    cam->transform()->setPosition({1, 2, -10});
    const float halfWidth = 5.0f * cam->aspect();
    // The z of a screen point is its distance from the camera: -10 + 10 = 0. The middle of the
    // screen lands on the camera's own x and y.
    expectNear(Kit::KitV3::_GetWorldPointV3({cam->pixelWidth() / 2, cam->pixelHeight() / 2, 10}, cam), {1, 2, 0});
    expectNear(Kit::KitV3::_GetWorldPointV3({cam->pixelWidth(), cam->pixelHeight(), 10}, cam), {1 + halfWidth, 7, 0});
    engine::Vec2 v2 = Kit::KitV3::_GetWorldPointV2({0, 0, 10}, cam);
    EXPECT_NEAR(v2.x, 1 - halfWidth, 1e-4f);
    EXPECT_NEAR(v2.y, -3, 1e-4f);
    // Without a camera the point comes back unconverted.
    EXPECT_EQ(Kit::KitV3::_GetWorldPointV3({3, 4, 5}, nullptr), Vec3(3, 4, 5));
}

TEST_F(KitRenderHelpersTest, ShadowIsASiblingDrawnBelowThatFollowsAfterUpdates) {
    auto* parent = engine::GameObject::create("Board");
    auto* owner = engine::GameObject::create("Piece", parent);
    // The owner is moved and scaled so that the checks can tell the shadow's offset from the
    // owner's own transform.
    owner->transform()->setLocalPosition({2, 3, 0});
    owner->transform()->setLocalScale({2, 2, 1});
    auto* sprite = owner->addComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::SpriteFactory::circle(32);
    sprite->sortingOrder = 0;
    sprite->setSortingLayerName("Default");
    engine::Material dark;
    dark.color = engine::Color(0, 0, 0, 0.4f);
    // The checks below run before any step, so the shadow must exist as soon as the component is
    // added.
    auto* shadow = owner->addComponent<TopDownSpriteShadow2D>(dark, Vec3{0.1f, -0.2f, 0}, 1u);

    ASSERT_TRUE(shadow->shadowTransform);
    engine::GameObject* sgo = shadow->shadowTransform->gameObject();
    EXPECT_EQ(sgo->name(), "Shadow");
    // As a child of the owner, the shadow would get the owner's scale and rotation twice, once
    // inherited and once copied.
    EXPECT_EQ(sgo->parent(), parent);
    auto* sr = shadow->_shadowRenderer.get();
    ASSERT_NE(sr, nullptr);
    // The owner draws at 0, and one less puts the shadow beneath it in the same layer.
    EXPECT_EQ(sr->sortingOrder, -1);
    EXPECT_EQ(sr->sortingLayerID, sprite->sortingLayerID);
    EXPECT_EQ(sr->sprite, sprite->sprite);
    EXPECT_EQ(sr->material.color, dark.color);
    // The offset is added as it is, not multiplied by the owner's scale of 2: 2 + 0.1 and 3 - 0.2.
    expectNear(sgo->transform()->position(), {2.1f, 2.8f, 0});

    // Position, rotation and scale follow every frame; the sprite is taken once.
    owner->transform()->setPosition({5, 5, 0});
    owner->transform()->setLocalEulerAngles({0, 0, 30});
    owner->transform()->setLocalScale({3, 3, 1});
    auto firstSprite = sprite->sprite;
    // Swapped before the step, so that a shadow copying the sprite every frame would show it.
    sprite->sprite = engine::SpriteFactory::star(32);
    step();
    // The offset is not turned by the 30 degrees either: 5 + 0.1 and 5 - 0.2.
    expectNear(sgo->transform()->position(), {5.1f, 4.8f, 0});
    expectNear(sgo->transform()->eulerAngles(), {0, 0, 30});
    EXPECT_EQ(sgo->transform()->localScale(), Vec3(3, 3, 1));
    EXPECT_EQ(sr->sprite, firstSprite);

    // The shadow outlives its owner and stays where it was.
    engine::Ref<engine::GameObject> sref(sgo);
    // The component goes away with its owner, so from here on the shadow is reached through sref,
    // which tests false once its object is gone.
    engine::GameObject::destroy(owner);
    // Frames must pass after the removal before survival means anything.
    step(2);
    ASSERT_TRUE(sref);
    expectNear(sref->transform()->position(), {5.1f, 4.8f, 0});
}

TEST_F(KitRenderHelpersTest, NoSpriteRendererMeansNoShadow) {
    auto* go = engine::GameObject::create("Bare");
    // The object has no sprite renderer, so there is nothing to copy from. The component itself
    // remains and can still be asked for its empty shadow reference.
    auto* shadow = go->addComponent<TopDownSpriteShadow2D>();
    step();
    EXPECT_FALSE(shadow->shadowTransform);
    EXPECT_EQ(engine::GameObject::find("Shadow"), nullptr);
    EXPECT_TRUE(logged("TopDownSpriteShadow2D needs a sprite renderer on its object; no shadow is made"));
}
