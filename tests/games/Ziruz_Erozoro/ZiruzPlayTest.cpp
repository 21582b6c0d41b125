// The play: the intro and its skip button, the round's load and its ordering time, a whole
// round from the loading scene to the game-over view with scripted taps and drags, and the
// address of the shared game id.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/video/VideoPlayer.h"
#include "engine/assets/Assets.h"
#include "services/Settings.h"
#include "tests/games/Ziruz_Erozoro/ZiruzHarness.h"

namespace ziruz_test {
namespace {

using IT = IngredientType;

class ZiruzPlayTest : public ZiruzHarness {
protected:
    bool skipShown() {
        UIController* u = gameUi();
        return u && u->_skipButton && u->_skipButton->activeInHierarchy();
    }
    // Steps until the round has loaded (the ordering time is set), noting whether the skip
    // button ever showed and when it first did.
    struct IntroRun {
        bool skipEverShown = false;
        double skipShownAt = -1;
        double loadedAt = -1;
    };
    IntroRun runIntro(double startedAt, double maxSeconds = 20) {
        IntroRun run;
        while (!manager()->_started && Time::time - startedAt < maxSeconds) {
            if (skipShown() && !run.skipEverShown) {
                run.skipEverShown = true;
                run.skipShownAt = Time::time - startedAt;
            }
            step();
        }
        run.loadedAt = Time::time - startedAt;
        return run;
    }
    void endPlay() {
        manager()->GameOver();
        ASSERT_TRUE(stepUntilGameOver(30));
    }
};

TEST_F(ZiruzPlayTest, AFirstPlayWatchesTheWholeVideoAndLoadsTheRoundAfterTheTransition) {
    startPlay();
    ASSERT_FALSE(Prefs::hasKey(GameManager::kVideoWatchedKey));
    const double started = Time::time;  // the video starts with CustomStart
    VideoPlayer* video = manager()->_videoPlayer.get();
    ASSERT_TRUE(video);
    EXPECT_DOUBLE_EQ(video->length(), kClipSeconds);
    EXPECT_TRUE(video->isPlaying());
    EXPECT_FALSE(ui().topbarTimerVisible);  // hidden in CustomStart
    IntroRun run = runIntro(started);
    EXPECT_FALSE(run.skipEverShown);
    // 0.1 s + 1 s + the clip's length - 1 s, then the 1.6 s transition.
    EXPECT_NEAR(run.loadedAt, kClipSeconds + 1.7, 2 * kFrame);
    EXPECT_EQ(Prefs::getInt(GameManager::kVideoWatchedKey), 1);
    EXPECT_FALSE(video->isPlaying());
    EXPECT_FALSE(gameUi()->_introPanel->activeSelf());
    EXPECT_TRUE(gameUi()->_transitionAnimator->isInState(UIController::kIntroState));
    EXPECT_TRUE(ui().topbarTimerVisible);
    // The customer comes 1.5 s after the load and orders once it has jumped to the counter.
    EXPECT_FLOAT_EQ(level()->Timer(), 60);
    ASSERT_TRUE(rt->stepUntil([&] { return level()->Ordering(); }, 300));
    EXPECT_NEAR(Time::time - started, kClipSeconds + 1.7 + 1.5 + 1.0, 3 * kFrame);
    EXPECT_EQ(customer()->transform()->localPosition(), level()->_customerInitPos);
    EXPECT_EQ(playedCount("Ziruz_IntroMelody"), 1);
    EXPECT_EQ(playedCount("Ziruz_Theme"), 1);
    EXPECT_EQ(playedCount("Ziruz_PanelOpen_Whoosh"), 2);
    endPlay();

    // The next play may skip: the button shows 1.1 s after the video starts.
    startPlay();
    const double again = Time::time;
    ASSERT_TRUE(rt->stepUntil([&] { return skipShown(); }, 200));
    EXPECT_NEAR(Time::time - again, 1.1, 2 * kFrame);
    tap(screenPointOf(gameUi()->_skipButton.get()));
    const double skippedAt = Time::time;
    EXPECT_FALSE(skipShown());
    IntroRun skipped = runIntro(skippedAt);
    EXPECT_NEAR(skipped.loadedAt, 1.6, 3 * kFrame);
    EXPECT_EQ(level()->Timer(), 60);
    endPlay();
}

TEST_F(ZiruzPlayTest, ASkipAloneNeverSetsTheWatchedFlag) {
    startPlay();
    advance(2);
    manager()->SkipButton();  // as a skip would, without the video watched to its end
    manager()->SkipButton();  // a second end of the intro changes nothing
    IntroRun run = runIntro(Time::time);
    EXPECT_NEAR(run.loadedAt, 1.6, 3 * kFrame);
    advance(kClipSeconds);
    EXPECT_FALSE(Prefs::hasKey(GameManager::kVideoWatchedKey));
    EXPECT_EQ(playedCount("Ziruz_PanelOpen_Whoosh"), 2);  // one transition out, one in
    endPlay();

    startPlay();
    const double started = Time::time;
    bool shownOnce = false;
    while (Time::time - started < 3) {
        shownOnce |= skipShown();
        step();
    }
    EXPECT_FALSE(shownOnce);
    endPlay();
}

TEST_F(ZiruzPlayTest, TheOrderingTimeStandsStillBetweenOrders) {
    untilOrdering();
    LevelBehaviour* l = level();
    advance(2.5);
    EXPECT_NEAR(l->Timer(), 57.5f, 0.05f);
    EXPECT_EQ(l->_timerText->text(), "Time: 58");
    EXPECT_EQ(ui().topbarTimerText, "58");
    tapContainer(IT::BreadBottom);
    tapServe();  // a wrong serve: the customer leaves (one order in a row at level 1)
    const float served = l->Timer();
    EXPECT_FALSE(l->Ordering());
    // Feedback 1 s, reset 0.5 s, out 0.8 s, in 1 s: the time does not move.
    bool stood = true;
    int frames = 0;
    while (!l->Ordering() && frames < 600) {
        stood &= l->Timer() == served;
        step();
        ++frames;
    }
    EXPECT_TRUE(stood);
    EXPECT_NEAR(frames * kFrame, 1 + 0.5 + 0.8 + 1, 4 * kFrame);
    advance(1);
    EXPECT_NEAR(l->Timer(), served - 1, 0.05f);
}

TEST_F(ZiruzPlayTest, ATimedOutCustomerLowersTheLevelAndCountsForNeither) {
    untilOrdering(4);
    customer()->setTimer(0.2f);
    ASSERT_TRUE(rt->stepUntil([&] { return !level()->Ordering(); }, 120));
    EXPECT_EQ(manager()->PlayerLevel, 3);
    EXPECT_EQ(level()->_customerSatisfied, 0);
    EXPECT_EQ(level()->_customerUpset, 0);
    EXPECT_EQ(playedCount("Ziruz_OrderFail"), 1);
    step();
    EXPECT_TRUE(customer()->_feedbackAnimator->isInState(Customer::kFailState));
    EXPECT_EQ(customer()->OrderCount, 0);  // it leaves whatever it had left
}

TEST_F(ZiruzPlayTest, AWholeRoundFromTheLoadingSceneToTheGameOverView) {
    constexpr int32_t kStartLevel = 9;
    Prefs::setInt(GameManager::kVideoWatchedKey, 1);
    startPlay(kStartLevel);
    ASSERT_TRUE(rt->stepUntil([&] { return skipShown(); }, 200));
    tap(screenPointOf(gameUi()->_skipButton.get()));

    LevelBehaviour* l = level();
    Customer* c = customer();
    // When the round ends, whatever the script is doing then.
    double endedAt = -1;
    const HookId hook = Engine::addHook(Phase::Update, [&] {
        if (endedAt < 0 && l->alive() && l->_finished) endedAt = Time::time;
    });
    int served = 0, rights = 0, wrongs = 0, timeouts = 0, trashed = 0;
    int32_t expectedLevel = kStartLevel;
    // Orders in a row per customer: a new look is a new customer.
    std::vector<int> inARow;
    SpritePtr look;
    // Builds one food of an order by tapping its containers; an empty container is refilled.
    auto build = [&](const Order& o, bool leaveOpen) {
        const size_t n = o.Ingredients.size() - (leaveOpen && o.FoodType == FoodType::Burger ? 1 : 0);
        for (size_t i = 0; i < n; ++i) {
            const IT t = o.Ingredients[i];
            // The bread container gives the top bun on a started burger.
            Container* k = container(t == IT::BreadTop ? IT::BreadBottom : t);
            if (k->Stock() == 0) {
                tap(screenOf(k));
                rt->stepUntil([&] { return k->Stock() > 0; }, 120);
            }
            tap(screenOf(k));
        }
    };
    while (!l->_finished) {
        if (!l->Ordering()) {
            step();
            continue;
        }
        if (c->_customerSprite->sprite == look) {
            ++inARow.back();
        } else {
            look = c->_customerSprite->sprite;
            inARow.push_back(1);
        }
        const int n = served + timeouts;
        const std::vector<Order> orders = c->Orders();
        if (n == 3) {
            // This customer waits until its patience runs out.
            while (l->Ordering() && !l->_finished) step();
            if (l->_finished) break;
            ++timeouts;
            expectedLevel -= 1;
            continue;
        }
        if (n == 1) {
            // A wrong burger first (its buns only), thrown away, then the right one.
            tapContainer(IT::BreadBottom);
            tapContainer(IT::BreadBottom);
            Food* burger = food(FoodType::Burger);
            ASSERT_EQ(placed(burger), (std::vector<IT>{IT::BreadBottom, IT::BreadTop}));
            drag(screenOf(burger) + Vec2{0, 20}, screenOf(trashCan()) + Vec2{0, 20}, 8);
            ASSERT_FALSE(shown(burger));
            ++trashed;
        }
        // One wrong serve: the burger without its top bun.
        const bool wrong = n == 4;
        for (const Order& o : orders) build(o, wrong);
        untilPoured();
        if (l->_finished) break;
        ASSERT_EQ(l->EvaluateOrders(), !wrong);
        tapServe();
        ++served;
        ++(wrong ? wrongs : rights);
        expectedLevel += wrong ? -1 : 1;
    }
    EXPECT_GE(rights, 5);
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(trashed, 1);
    EXPECT_EQ(l->_customerSatisfied, rights);
    EXPECT_EQ(l->_customerUpset, wrongs);
    EXPECT_EQ(playedCount("Ziruz_TrashThrow"), 1);
    EXPECT_EQ(playedCount("Ziruz_OrderFail"), 2);
    EXPECT_EQ(manager()->PlayerLevel, expectedLevel);
    // From level 10 on, a customer may order twice in a row.
    ASSERT_FALSE(inARow.empty());
    EXPECT_GT(*std::max_element(inARow.begin(), inARow.end()), 1);

    ASSERT_TRUE(rt->stepUntil([&] { return gameUi()->_endGamePanel->activeSelf(); }, 200));
    Engine::removeHook(hook);
    EXPECT_NEAR(Time::time - endedAt, 1.5, 2 * kFrame);
    EXPECT_TRUE(gameUi()->_transitionAnimator->isInState(UIController::kOutroState));
    EXPECT_EQ(playedCount("Ziruz_PanelClose_Whoosh"), 1);
    GameManager* m = manager();
    ASSERT_TRUE(rt->stepUntil([&] { return m->gameOverStarted(); }, 100));
    EXPECT_NEAR(Time::time - endedAt, 2.0, 3 * kFrame);
    ASSERT_TRUE(stepUntilGameOver(10));

    auto result = lastResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->gameId, GameManager::kGameId);
    EXPECT_EQ(result->score, std::min(1000, 66 * rights));
    EXPECT_EQ(result->level, expectedLevel);
    EXPECT_EQ(result->stat, rights);
    EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
    auto stats = lastStats(GameManager::kGameId);
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].first, "numberOfCustomersSatisfied");
    EXPECT_EQ(std::get<int32_t>(stats[0].second), rights);
    EXPECT_EQ(stats[1].first, "numberOfCustomersUpset");
    EXPECT_EQ(std::get<int32_t>(stats[1].second), wrongs);
    auto descriptions = lastStatDescriptions(GameManager::kGameId);
    ASSERT_EQ(descriptions.size(), 2u);
    EXPECT_EQ(descriptions[0], (std::pair<std::string, std::string>{"0-numberOfCustomersSatisfied", "Number of customers satisfied"}));
    EXPECT_EQ(descriptions[1], (std::pair<std::string, std::string>{"1-numberOfCustomersUpset", "Number of customers upset"}));
    EXPECT_FALSE(GameManager::Instance);
    EXPECT_FALSE(gameScene(GameManager::kGameId));
}

TEST_F(ZiruzPlayTest, ScoresAreClampedAndTheLevelHasNoBounds) {
    struct Case {
        int satisfied;
        int32_t score;
    } cases[] = {{0, 0}, {15, 990}, {16, 1000}, {40, 1000}};
    for (const Case& k : cases) {
        untilOrdering();
        level()->_customerSatisfied = k.satisfied;
        manager()->PlayerLevel = -7;
        level()->setTimer(0);
        ASSERT_TRUE(stepUntilGameOver(10));
        ASSERT_TRUE(lastResult());
        EXPECT_EQ(lastResult()->score, k.score);
        EXPECT_EQ(lastResult()->level, -7);
        EXPECT_EQ(lastResult()->stat, k.satisfied);
    }
    untilOrdering();
    manager()->PlayerLevel = std::numeric_limits<int32_t>::max();
    tapContainer(IT::Beef);
    tapServe();  // wrong: one down
    EXPECT_EQ(manager()->PlayerLevel, std::numeric_limits<int32_t>::max() - 1);
    manager()->Finish(true);
    manager()->Finish(true);
    EXPECT_EQ(manager()->PlayerLevel, std::numeric_limits<int32_t>::max());  // saturates
}

TEST_F(ZiruzPlayTest, ListedForTheControllerVersionTheIdLeavesTheBoothOut) {
    games::clearSharedGameVersions();
    registerGameScenes();
    bool controllerBuilt = false;
    games::registerControllerVersion(GameManager::kGameId, "", [&](Scene&) { controllerBuilt = true; });
    const std::filesystem::path dir = rt->writableRoot() / "controller-settings";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "settings.json") << R"({"controllerVersionGameIds": ["Ziruz_Erozoro"]})";
    const std::filesystem::path data = Assets::dataRoot();
    Assets::setDataRoot(dir);
    services::Settings::reload();
    EXPECT_TRUE(games::opensControllerVersion(GameManager::kGameId));
    Scene* scene = SceneManager::loadAddressNow(GameManager::kGameId);
    EXPECT_TRUE(controllerBuilt);
    EXPECT_FALSE(game<GameManager>());
    if (scene) SceneManager::unloadSceneAsync(scene);
    step(3);
    Assets::setDataRoot(data);
    services::Settings::reload();

    // Not listed: the booth.
    controllerBuilt = false;
    ASSERT_TRUE(loadGame(GameManager::kGameId));
    EXPECT_FALSE(controllerBuilt);
    EXPECT_TRUE(manager());
}

} // namespace
} // namespace ziruz_test
