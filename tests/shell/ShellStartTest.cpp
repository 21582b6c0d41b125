// The shell in "Main": its seams, the default start for a fresh install, a restart with the
// stored user, the panel groups by account kind and the first-snapshot build.
#include "core/QManagers.h"
#include "core/framework/CountDownController.h"
#include "core/framework/QScoreManager.h"
#include "shell/ui/GameSelectorController.h"
#include "shell/ui/TabButon.h"
#include "tests/support/ShellHarness.h"

using namespace engine;

namespace {

class ShellStartTest : public qtest::ShellHarness {
protected:
    static int countNamed(const std::string& name) {
        int n = 0;
        std::function<void(const GameObject&)> walk = [&](const GameObject& g) {
            n += g.name() == name;
            for (const auto& c : g.children()) walk(*c);
        };
        for (Scene* s : SceneManager::loadedScenes())
            for (GameObject* r : s->rootObjects()) walk(*r);
        return n;
    }
    static bool shown(const Ref<GameObject>& g) { return g && g->activeInHierarchy(); }
    static bool anyShown(const std::vector<Ref<GameObject>>& list) {
        for (const auto& g : list)
            if (g && g->activeSelf()) return true;
        return false;
    }
    static bool allShown(const std::vector<Ref<GameObject>>& list) {
        for (const auto& g : list)
            if (!g || !g->activeSelf()) return false;
        return !list.empty();
    }
};

TEST_F(ShellStartTest, TheShellIsCoresAndTheAccountManagersSideAndHostsTheFramework) {
    ASSERT_TRUE(ui());
    EXPECT_TRUE(Seam<IQUIManager>::hasImplementation());
    EXPECT_EQ(&Seam<IQUIManager>::get(), static_cast<IQUIManager*>(ui()));
    EXPECT_TRUE(Seam<IAuthShell>::hasImplementation());
    EXPECT_EQ(QUIManager::inst.get(), ui());
    // The game framework's count-down and game-over view went to the shell's manager.
    ASSERT_TRUE(ui()->countDownController);
    ASSERT_TRUE(ui()->GameOverParentView);
    EXPECT_EQ(ui()->countDownController.get(), Engine::findObjectOfType<CountDownController>());
    EXPECT_EQ(ui()->GameOverParentView->parent(), ui()->mainCanvas->gameObject());
    EXPECT_TRUE(ui()->mainCamera);
    EXPECT_TRUE(ui()->TopbarPanelParent);
    EXPECT_NE(ui()->TopbarPanelParent->getComponentInParent<Canvas>(), ui()->mainCanvas.get());
    // No stand-in home view or top bar.
    EXPECT_EQ(countNamed("MainUIParent"), 1);
    EXPECT_EQ(countNamed("TopbarPanelParent"), 1);
    EXPECT_FALSE(GameObject::find("QDevLauncher"));
    // The manager's object holds no scroll view.
    EXPECT_TRUE(ui()->gameObject()->getComponentsInChildren<ScrollRect>(true).empty());
    // Dialog colours: red for a failure, green for a success.
    auto colors = Seam<IAuthShell>::get().dialogColors();
    ASSERT_EQ(colors.size(), 2u);
    EXPECT_GT(colors[0].r, colors[0].g);
    EXPECT_GT(colors[1].g, colors[1].r);
}

TEST_F(ShellStartTest, AFreshInstallShowsTheGateThenTheShellOnWorkouts) {
    ASSERT_TRUE(stepUntil([&] { return gateOpen() && signInPanelShown(); }));
    // Gate mode: login, registration and continue anonymously, no back button.
    EXPECT_TRUE(auth()->loginPanelParent->activeSelf());
    EXPECT_TRUE(auth()->registerPanelParent->activeSelf());
    EXPECT_TRUE(auth()->continueAnonymouslyButton->gameObject()->activeSelf());
    EXPECT_FALSE(auth()->closeAuthPanelButton->gameObject()->activeSelf());
    EXPECT_FALSE(anyShown(ui()->anonymousPanelParents));

    // The start state and the screen agree: Workouts.
    EXPECT_EQ(ui()->tabMenuLastState, eTabMenu::Workouts);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(ui()->tabViewsParents[i]->gameObject()->activeSelf(), i == 2) << i;
    EXPECT_TRUE(ui()->TabMenuButtons[2]->isSelected);

    ASSERT_TRUE(continueAnonymously());
    EXPECT_FALSE(signInPanelShown());
    EXPECT_TRUE(allShown(ui()->anonymousPanelParents));
    EXPECT_FALSE(anyShown(ui()->memberPanelParents));
    ASSERT_TRUE(waitForFirstBuild());
    step(5);
    const size_t cards = ui()->gameViewCreatedGameSelectors.size();
    EXPECT_EQ(cards, 2u * 39u);  // every enabled game, in its category and among all games
    EXPECT_EQ(ui()->firstSnapshotWeekday(), 1);  // Monday at the server
    std::vector<GameSelectorController*> before;
    for (auto& c : ui()->gameViewCreatedGameSelectors) before.push_back(c.get());

    // A later snapshot rebuilds nothing.
    rdb()->saveGamePlayCountAsync("Math");
    ASSERT_TRUE(stepUntil([&] { return rdb()->retrieveGamePlayCount("Math") == 1; }));
    step(5);
    ASSERT_EQ(ui()->gameViewCreatedGameSelectors.size(), cards);
    for (size_t i = 0; i < cards; ++i) EXPECT_EQ(ui()->gameViewCreatedGameSelectors[i].get(), before[i]);
    EXPECT_EQ(logCount("Display home view"), 0);
}

TEST_F(ShellStartTest, ARestartWithTheStoredUserGoesStraightToTheShell) {
    ASSERT_TRUE(continueAnonymously());
    ASSERT_TRUE(waitForFirstBuild());
    const std::string first = uid();
    restart();
    ASSERT_TRUE(stepUntil([&] { return gateOpen() && auth()->currentUser.has_value(); }));
    EXPECT_EQ(uid(), first);
    EXPECT_FALSE(signInPanelShown());
    ASSERT_TRUE(waitForFirstBuild());
    EXPECT_TRUE(allShown(ui()->anonymousPanelParents));
    EXPECT_EQ(ui()->gameViewCreatedGameSelectors.size(), 78u);
}

TEST_F(ShellStartTest, AMemberSeesTheMemberPanelsAndAfterSignOutTheyStayBehindThePanel) {
    ASSERT_TRUE(registerMember("ada@example.com", "correct horse"));
    step(5);
    EXPECT_TRUE(allShown(ui()->memberPanelParents));
    EXPECT_FALSE(anyShown(ui()->anonymousPanelParents));
    EXPECT_TRUE(stepUntil([&] { return serverValue(userPath("achievements/UserRegistered/isEnabled")).boolValue() == true; }));
    closeBadgePopUp(60);

    auth()->signOutClicked();
    step(30);
    // No user counts as not anonymous: the member group shows behind the sign-in panel.
    EXPECT_TRUE(signInPanelShown());
    EXPECT_TRUE(allShown(ui()->memberPanelParents));
    EXPECT_FALSE(anyShown(ui()->anonymousPanelParents));
    EXPECT_EQ(ui()->tabMenuLastState, eTabMenu::Home);  // 0.2 s after the sign-out
}

} // namespace
