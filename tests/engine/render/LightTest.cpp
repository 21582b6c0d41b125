// A directional light steers the meshes' flat shading while it is enabled, follows its turning
// object frame by frame, and gives the direction back when it goes.
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class LightTest : public qtest::EngineFixture {
protected:
    static bool near(Vec3 a, Vec3 b) { return (a - b).length() < 1e-4f; }
};

TEST_F(LightTest, TheShadingFollowsTheLightWhileItIsOnAndGoesBackAfter) {
    const Vec3 before = RenderPipeline::lightDirection;
    GameObject* sun = GameObject::create("Sun");
    sun->transform()->setEulerAngles({90, 0, 0});  // straight down
    Light* light = sun->addComponent<Light>();
    EXPECT_TRUE(near(RenderPipeline::lightDirection, {0, -1, 0}));

    // Turned by a tween: the next frame is shaded from the new direction.
    tweenRotate(sun->transform(), {0, 90, 0}, 0.5f).setEase(Ease::Linear);
    advance(0.6);
    EXPECT_TRUE(near(RenderPipeline::lightDirection, {1, 0, 0}));
    EXPECT_TRUE(near(light->direction(), {1, 0, 0}));

    sun->setActive(false);
    EXPECT_TRUE(near(RenderPipeline::lightDirection, before));
    sun->setActive(true);
    EXPECT_TRUE(near(RenderPipeline::lightDirection, {1, 0, 0}));
    GameObject::destroy(sun);
    step();
    EXPECT_TRUE(near(RenderPipeline::lightDirection, before));
}

TEST_F(LightTest, AMeshFacingTheLightIsBrighterThanOneFacingAway) {
    auto shadeOf = [&](Vec3 lightEuler) {
        GameObject* sun = GameObject::create("Sun");
        sun->transform()->setEulerAngles(lightEuler);
        sun->addComponent<Light>();
        Camera* cam = GameObject::create("Cam")->addComponent<Camera>();
        cam->transform()->setPosition({0, 5, 0});
        cam->transform()->setEulerAngles({90, 0, 0});  // looking down at the plane
        GameObject* ground = GameObject::create("Ground");
        ground->addComponent<MeshFilter>()->mesh = Mesh::plane(20);
        ground->addComponent<MeshRenderer>()->material.color = Color::white();
        step();
        auto img = RenderPipeline::capture();
        const Color c = unpackColor(img->pixel(img->width() / 2, img->height() / 2));
        GameObject::destroy(sun);
        GameObject::destroy(cam->gameObject());
        GameObject::destroy(ground);
        step();
        return c.r;
    };
    const float day = shadeOf({90, 0, 0});     // light from above
    const float night = shadeOf({-60, 0, 0});  // light from below the ground
    EXPECT_GT(day, 0.95f);
    EXPECT_NEAR(night, RenderPipeline::ambient, 0.02f);
}

} // namespace
