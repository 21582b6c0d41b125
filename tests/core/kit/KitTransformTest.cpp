// Transform setters: each changes only its named parts, returns the same transform, and
// works through a parent for the world properties.
#include <gtest/gtest.h>

#include "core/kit/KitTransform.h"
#include "core/kit/KitV3.h"
#include "engine/core/GameObject.h"
#include "tests/core/kit/KitExpect.h"
#include "tests/support/EngineFixture.h"

using engine::Vec3;
using kittest::expectNear;
using Kit::KitTransform;

namespace {

class KitTransformTest : public qtest::EngineFixture {
protected:
    // The new object has no parent, so its local and world values are equal until a test attaches
    // it to one.
    engine::Transform* make(Vec3 localPos = {}, Vec3 scale = {1, 1, 1}) {
        auto* t = engine::GameObject::create("t")->transform();
        t->setLocalPosition(localPos);
        t->setLocalScale(scale);
        return t;
    }
};

}  // namespace

TEST_F(KitTransformTest, PartSettersKeepTheOtherParts) {
    auto* t = make({1, 2, 3}, {2, 3, 4});
    // Returning the same transform lets calls be nested, as a later line does.
    EXPECT_EQ(KitTransform::_SetLocalPositionZ(t, -1), t);
    EXPECT_EQ(t->localPosition(), Vec3(1, 2, -1));
    // Adds to the present values: 1 + 10 and 2 + 20, with z left at -1.
    KitTransform::_AddPositionXY(t, 10, 20);
    EXPECT_EQ(t->position(), Vec3(11, 22, -1));
    KitTransform::_SetScaleXY(t, 5, 6);
    EXPECT_EQ(t->localScale(), Vec3(5, 6, 4));
    // Resetting single scale parts sets them to 0, whereas resetting the whole scale further down
    // gives 1. A part set to 0 flattens the object.
    KitTransform::_ResetScaleX(t);
    EXPECT_EQ(t->localScale(), Vec3(0, 6, 4));
    KitTransform::_ResetScaleXY(t);
    EXPECT_EQ(t->localScale(), Vec3(0, 0, 4));
    KitTransform::_ResetScale(t);
    EXPECT_EQ(t->localScale(), Vec3(1, 1, 1));
    KitTransform::_SetScale(t, 2);
    EXPECT_EQ(t->localScale(), Vec3(2, 2, 2));
    KitTransform::_SetLocalPositionSame(t, 7);
    EXPECT_EQ(t->localPosition(), Vec3(7, 7, 7));
    // The inner call runs first and lifts z from 7 to 8; the outer one then clears y.
    KitTransform::_ResetLocalPositionY(KitTransform::_AddLocalPositionZ(t, 1));
    EXPECT_EQ(t->localPosition(), Vec3(7, 0, 8));
    KitTransform::_ResetPosition(t);
    EXPECT_EQ(t->position(), Vec3(0, 0, 0));

    KitTransform::_SetLocalEulerAngles(t, Vec3{0, 0, 90});
    // Angles are compared with a tolerance, since converting rotations can leave small rounding
    // errors.
    expectNear(t->localEulerAngles(), {0, 0, 90});
    KitTransform::_AddLocalEulerAnglesZ(t, 45);
    expectNear(t->localEulerAngles(), {0, 0, 135});
    // A single number is used for all three angles.
    KitTransform::_SetEulerAngles(t, 30);
    expectNear(t->eulerAngles(), {30, 30, 30});
    KitTransform::_ResetEulerAnglesXY(t);
    expectNear(t->eulerAngles(), {0, 0, 30});

    // A null transform is passed through as null and nothing is written.
    EXPECT_EQ(KitTransform::_SetPositionZ(static_cast<engine::Transform*>(nullptr), 1), nullptr);
}

TEST_F(KitTransformTest, WorldSettersGoThroughTheParent) {
    // With this parent a local value is the world value less the parent's position, divided by 2.
    auto* parent = make({10, 0, 0}, {2, 2, 2});
    auto* child = make();
    // The false keeps the child's local values, so it moves along with the parent instead of
    // holding its world position.
    child->setParent(parent, false);
    KitTransform::_SetPosition(child, 12, 4, 0);
    // (12 - 10) / 2 = 1 and 4 / 2 = 2.
    expectNear(child->localPosition(), {1, 2, 0});
    KitTransform::_SetPositionZ(child, 6);
    expectNear(child->position(), {12, 4, 6});
    expectNear(child->localPosition(), {1, 2, 3});
    // Two units in the world are one unit inside the parent, so local x goes from 1 to 2.
    KitTransform::_AddPositionX(child, 2);
    expectNear(child->localPosition(), {2, 2, 3});
}

TEST_F(KitTransformTest, VectorHelpers) {
    EXPECT_EQ(Kit::KitV3::Same(3), Vec3(3, 3, 3));
    EXPECT_EQ(Kit::KitV3::Same(0.5f), Vec3(0.5f, 0.5f, 0.5f));
    // Logs the vector and hands it back unchanged, so it can stand inside a larger expression.
    EXPECT_EQ(Kit::KitV3::_Print({1.5f, -2, 0}), Vec3(1.5f, -2, 0));
    EXPECT_TRUE(logged("x: 1.5 y: -2 z: 0"));
}
