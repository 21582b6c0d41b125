// Sprites by label: a label's sprites load asynchronously by name; a name or a label that is
// not registered fails with a log line.
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteLabels.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class SpriteLabelsTest : public qtest::EngineFixture {};

TEST_F(SpriteLabelsTest, ALabelLoadsItsSpritesByNameAfterTheCall) {
    int made = 0;
    SpriteLabels::registerLabel("Shapes", {"dot", "ring"}, [&](const std::string& name) {
        ++made;
        return name == "dot" ? SpriteFactory::circle(32) : SpriteFactory::ring(32, 4);
    });
    EXPECT_TRUE(SpriteLabels::hasLabel("Shapes"));
    EXPECT_EQ(SpriteLabels::namesOf("Shapes"), (std::vector<std::string>{"dot", "ring"}));

    auto all = SpriteLabels::loadAll("Shapes");
    EXPECT_FALSE(all.isCompleted());  // never inside the call
    EXPECT_EQ(made, 0);
    step();
    ASSERT_TRUE(all.isSucceeded());
    ASSERT_EQ(all.result().size(), 2u);
    EXPECT_EQ(all.result().at("dot"), SpriteFactory::circle(32));

    auto one = SpriteLabels::load("Shapes", "ring");
    auto missing = SpriteLabels::load("Shapes", "star");
    auto unknown = SpriteLabels::loadAll("Covers");
    step();
    ASSERT_TRUE(one.isSucceeded());
    EXPECT_EQ(one.result(), SpriteFactory::ring(32, 4));
    EXPECT_TRUE(missing.isFaulted());
    EXPECT_TRUE(logged("No sprite named star is labelled Shapes"));
    EXPECT_TRUE(unknown.isFaulted());
    EXPECT_TRUE(logged("No sprites are labelled Covers"));

    SpriteLabels::clear();
    EXPECT_FALSE(SpriteLabels::hasLabel("Shapes"));
}

} // namespace
