// The demo game with its data out of reach: the shipped GamePresets folder and the user's
// override folder cannot be read (permission denied). Each read is logged and treated as
// empty, and the game plays from the count-down to the game-over view with its own texts.
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/framework/CountDownController.h"
#include "core/framework/GameOverController.h"
#include "core/framework/QScoreManager.h"
#include "core/boot/QUtils.h"
#include "tests/core/demo/DemoTapGame.h"
#include "tests/support/Files.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PermissionsEnforced.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Copies the shipped data into a temporary folder and takes all permissions off the two
// GamePresets folders while the options are being built, so a runtime made from those options
// meets them already locked. The test then drives the demo game by steps and taps, and TearDown
// gives the permissions back once the harness is down.
class UnreadableDataTest : public qtest::GameHarness {
protected:
    engine::HeadlessOptions options() override {
        engine::HeadlessOptions o = GameHarness::options();
        fs::copy(engine::HeadlessRuntime::defaultDataRoot(), base / "data", fs::copy_options::recursive);
        fs::create_directories(base / "user" / "GamePresets" / "Localization");
        // Written before the lock, since nothing can be created in the folder afterwards. With a
        // file really there, a failed read comes from the permissions and not from a missing file.
        std::ofstream(base / "user" / "GamePresets" / "gameScoreConfigs.json") << "[]";
        for (const fs::path& p : lockedFolders()) fs::permissions(p, fs::perms::none);
        enforced = std::make_unique<qtest::PermissionsEnforced>();
        o.dataRoot = base / "data";
        o.writableRoot = base / "user";
        return o;
    }
    void SetUp() override {
        GameHarness::SetUp();
        DemoTapGame::registerScene();
        QManagers::QUTILS->setGameTutorialVisited(DemoTapGame::kGameId, true);
    }
    void TearDown() override {
        GameHarness::TearDown();
        enforced.reset();
        std::error_code ec;
        // An ordinary user cannot list or empty a folder without permissions, so it has to be
        // unlocked before it can be deleted. Errors go into ec, so a failed restore does not
        // throw.
        for (const fs::path& p : lockedFolders()) fs::permissions(p, fs::perms::owner_all, ec);
    }
    std::vector<fs::path> lockedFolders() const { return {base / "data" / "GamePresets", base / "user" / "GamePresets"}; }

    // Declared before base, which takes its path from it: members are initialised in declaration
    // order.
    qtest::TempFolder temp{"quorvel-unreadable-"};
    const fs::path base = temp.path();
    std::unique_ptr<qtest::PermissionsEnforced> enforced;
};

TEST_F(UnreadableDataTest, TheDemoGamePlaysToTheGameOverViewWithItsOwnTexts) {
    // A privileged user such as root reads past permission bits, and then the expectations below
    // could not hold.
    if (!enforced->active()) GTEST_SKIP() << "permission bits cannot be enforced here";
    EXPECT_TRUE(logged("Permission denied"));
    EXPECT_TRUE(QManagers::QGPM->GameScoreConfigModels.empty());
    EXPECT_TRUE(QManagers::QGPM->WorkoutModels.empty());

    scenes()->LoadSceneAdditiveAddressable(DemoTapGame::kGameId);
    ASSERT_TRUE(rt->stepUntil([&] { return game<DemoTapGame>() && game<DemoTapGame>()->playing; }, 600));
    EXPECT_TRUE(logged("Start countdown"));
    for (int i = 0; i < 3; ++i) {
        tap(screenPointOf(game<DemoTapGame>()->target->gameObject()));
        step(3);
    }
    EXPECT_EQ(game<DemoTapGame>()->hits, 3);
    ASSERT_TRUE(rt->stepUntil([&] { return ui().count("OnDisplayGameOverView") > 0; }, 60 * 20));

    GameOverController* view = QManagers::QSCRM->gameOverController.get();
    ASSERT_TRUE(view);
    // Inactive variants of the view are skipped, so without this flag the loop could pass having
    // checked none.
    bool shown = false;
    for (size_t i = 0; i < 3; ++i) {
        if (!view->GameOverSubCasesParent[i]->activeSelf()) continue;
        shown = true;
        EXPECT_EQ(view->tmCurrentScores[i]->text(), std::to_string(DemoTapGame::scoreFor(3, 0)));
        EXPECT_FALSE(view->tmGameOverMessages[i]->text().empty());
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(db().count("saveGameScore"), 1);
    EXPECT_FALSE(logged("Exception in"));
}

} // namespace
