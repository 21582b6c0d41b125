/*
 * Checks the layer names and masks, the matrix of which layers collide, and the box type Bounds.
 * Layer names live in one table shared by the whole process, so the first test resets it before
 * adding its own. The matrix and the box are local values and need no such care.
 */
#include <gtest/gtest.h>

#include "engine/core/Bounds.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"

using namespace engine;

TEST(LayersTest, NamesMasksAndUserLayers) {
    // Layers added by an earlier test would still be there and shift the numbers expected below,
    // where the first user layer is 8.
    Layers::reset();
    EXPECT_EQ(LayerMask::nameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::nameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::nameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::nameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::getMask("Default", "Water"), (1u << 0) | (1u << 4));
    // An unknown name adds no bit; its -1 is not used as a shift.
    EXPECT_EQ(LayerMask::getMask({"Water", "Nope"}), 1u << 4);

    int control = Layers::add("Control");
    EXPECT_EQ(control, 8);
    EXPECT_EQ(Layers::add("Control"), 8);  // a second add finds the same layer
    EXPECT_EQ(Layers::add("Clock"), 9);
    EXPECT_EQ(LayerMask::layerToName(9), "Clock");
    EXPECT_EQ(Layers::name(40), "");

    // The engine reset returns to the built-in names.
    Engine::reset();
    EXPECT_EQ(LayerMask::nameToLayer("Control"), -1);
    EXPECT_EQ(LayerMask::nameToLayer("UI"), 5);
}

TEST(LayersTest, CollisionMatrixStaysSymmetric) {
    CollisionMatrix m;
    EXPECT_TRUE(m.collides(0, 2));
    m.setCollides(0, 2, false);
    EXPECT_FALSE(m.collides(0, 2));
    EXPECT_FALSE(m.collides(2, 0));
    EXPECT_TRUE(m.collides(0, 0));
    m.setMask(3, LayerMask::of(3));  // layer 3 meets only itself
    EXPECT_FALSE(m.collides(1, 3));
    EXPECT_TRUE(m.collides(3, 3));
    // Setting the mask of layer 3 also clears bit 3 in the masks of the other layers, here layer
    // 1, so both directions agree.
    EXPECT_EQ(m.mask(1) & LayerMask::of(3), 0u);
    // A layer number out of range collides with nothing.
    EXPECT_FALSE(m.collides(-1, 0));
    unsigned v = m.version();
    m.reset();
    EXPECT_TRUE(m.collides(0, 2));
    EXPECT_NE(v, 0u);
}

TEST(LayersTest, BoundsClosestPointAndExtents) {
    // Centre and full size: half of {4, 2, 0} gives the extents, so the box runs from (-1, 1) to
    // (3, 3).
    Bounds b({1, 2, 0}, {4, 2, 0});
    EXPECT_EQ(b.extents, Vec3(2, 1, 0));
    EXPECT_EQ(b.min(), Vec3(-1, 1, 0));
    EXPECT_EQ(b.closestPoint({10, 2, 0}), Vec3(3, 2, 0));
    EXPECT_EQ(b.closestPoint({0, 2, 0}), Vec3(0, 2, 0));
    // The corner itself counts as inside.
    EXPECT_TRUE(b.contains({3, 3, 0}));
    b.encapsulate(Vec3{5, 2, 0});
    EXPECT_EQ(b.max().x, 5);
}
