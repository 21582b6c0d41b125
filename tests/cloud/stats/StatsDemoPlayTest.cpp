// A whole play of the demo game with the cloud layer's managers in "Main": the database
// layer on an embedded database with a signed-in user and the analytics manager behind the
// cloud gate, registered in place of core's in-memory stand-ins. The play leaves its whole
// save set in the database: score, history, level, statistics, performance scores,
// comparison record and play time.
#include "cloud/analytics/QEventManager.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "cloud/firebase/QFirebaseManager.h"
#include "core/boot/QUtils.h"
#include "core/framework/QScoreManager.h"
#include "services/Backends.h"
#include "services/analytics/BackendSlot.h"
#include "services/analytics/EmbeddedAnalytics.h"
#include "services/analytics/EmbeddedAttribution.h"
#include "services/database/EmbeddedDatabase.h"
#include "tests/cloud/database/DbLayerFixture.h"
#include "tests/core/demo/DemoTapGame.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

constexpr int64_t kServerMs = 1735689600000;  // 2025-01-01 00:00 UTC

class StatsDemoPlayTest : public qtest::GameHarness {
protected:
    // The base harness is set up first, because the steps below already use its managers and
    // create game objects. The managers are then built, given their database and session, and
    // stepped with nobody signed in. Only after that does the user log in, so the test body starts
    // with the database layer already following userA.
    void SetUp() override {
        GameHarness::SetUp();
        DeviceClock::setTimeZoneOffsetMinutes(0);
        // The device clock starts one hour ahead of the server clock. A timestamp equal to
        // kServerMs later on can therefore only come from the server, while both clocks still
        // agree on January 2025, the month behind the key 01_2025.
        DeviceClock::followEngineTime(kServerMs + 3'600'000);  // 2025-01-01 01:00 and running
        DemoTapGame::registerScene();
        QManagers::QUTILS->setGameTutorialVisited(DemoTapGame::kGameId, true);
        // The demo game in the catalogue: attention, two sub-categories.
        GameModel demo;
        // The categories in this entry decide which nodes the play writes: main category 1 leads
        // to mainCategoryQPS/1 and mainCategoryPlayTime/1, and the two sub-categories lead to the
        // keys 7 and 11. A change here has to be carried over to the expectations below.
        demo.gameId = DemoTapGame::kGameId;
        demo.isEnabled = true;
        demo.gameMainCategory = 1;
        demo.gameSubCategoryList = {eGameSubCategory::FOCUSEDATTENTION, eGameSubCategory::PROCESSINGSPEED};
        QManagers::QGPM->GameModelsPreset.push_back(demo);

        services::EmbeddedDatabaseOptions o;
        o.file = ":memory:";
        o.pushIdSeed = 3;
        db = std::make_shared<services::EmbeddedDatabase>(o);
        db->setServerTimeMs(kServerMs);
        session = std::make_shared<qtest::TestUserSession>();
        // The fixture keeps its own pointers to the embedded analytics and attribution services,
        // so the test can read back the events they recorded.
        analytics = services::BackendSlot<services::AnalyticsService, services::EmbeddedAnalytics>::embedded();
        attribution = services::BackendSlot<services::AttributionService, services::EmbeddedAttribution>::embedded();

        auto* cloud = GameObject::create("CloudManagers");
        cloud->addComponent<QFirebaseManager>();
        events = cloud->addComponent<QEventManager>();
        rdb = cloud->addComponent<QRealtimeDBManager>();
        // The database and the session are handed over before the first step, so the layer has
        // both by the time frames run.
        rdb->setDatabase(db);
        rdb->setUserSession(session);
        step(3);  // the gate opens
        // The uid is set before the event is raised, so that a listener asking the session who
        // logged in already finds userA.
        session->uid = "userA";
        session->logged.raise();
        step(3);
    }
    // The fixture lets go of its two service pointers before the backends are cleared. The clock
    // and the zone offset are static state that outlives the fixture, so both are put back here;
    // otherwise the next test would run in January 2025.
    void TearDown() override {
        analytics.reset();
        attribution.reset();
        GameHarness::TearDown();
        services::Backends::clear();
        DeviceClock::useRealClock();
        DeviceClock::setTimeZoneOffsetMinutes(std::nullopt);
    }

    // Null until the scene has loaded, which is why the wait in the test checks the pointer before
    // it reads playing.
    DemoTapGame* demo() { return game<DemoTapGame>(); }
    // Reads the value held at the server, not the layer's local copy, so a match proves that the
    // write really arrived. The retrieve calls on rdb cover the local copy.
    services::DataSnapshot node(const std::string& rel) { return db->serverValue("users/userA/" + rel); }

    std::shared_ptr<services::EmbeddedDatabase> db;
    std::shared_ptr<qtest::TestUserSession> session;
    std::shared_ptr<services::EmbeddedAnalytics> analytics;
    std::shared_ptr<services::EmbeddedAttribution> attribution;
    // Both components belong to the CloudManagers object; these are plain pointers to them and
    // must not be deleted here.
    QEventManager* events = nullptr;
    QRealtimeDBManager* rdb = nullptr;
};

TEST_F(StatsDemoPlayTest, APlayWritesItsWholeSaveSet) {
    // The cloud managers stand behind core's seams now.
    ASSERT_EQ(&Seam<IQRealtimeDB>::get(), static_cast<IQRealtimeDB*>(rdb));
    ASSERT_EQ(&Seam<IQEventManager>::get(), static_cast<IQEventManager*>(events));
    ASSERT_TRUE(events->isFirebaseInitialized);
    ASSERT_EQ(rdb->snapshotUserId(), "userA");

    std::shared_ptr<GameScoreViewModel> shown;
    // The starting values -1 and NICE_TRY differ from the expected 0.0 and FIRST_TRY, so the later
    // checks cannot pass on values the handler never set.
    double shownPercentile = -1;
    eGameOverCase shownCase = eGameOverCase::NICE_TRY;
    // The handler is added before the scene loads, so the result cannot be missed. It writes into
    // locals of this test by reference, and a non-null shown is the sign that the play has ended.
    QManagers::QSCRM->LoadGameScoreModelToController.add(
        [&](std::shared_ptr<GameScoreViewModel> r, int32_t, QScoreManager::BestStat, double p, eGameOverCase c,
            std::string) {
            shown = r;
            shownPercentile = p;
            shownCase = c;
        });

    scenes()->LoadSceneAdditiveAddressable(DemoTapGame::kGameId);
    ASSERT_TRUE(rt->stepUntil([&] { return demo() && demo()->playing; }, 600));
    // The target's screen point is worked out again for each tap, so the taps still hit if the
    // target moves in between. Twelve hits without a miss are what the score of 600, the stat of
    // 12 and the accuracy of 100 below rest on.
    for (int i = 0; i < 12; ++i) {
        tap(screenPointOf(demo()->target->gameObject()));
        step(3);
    }
    // Waits for the result at most 900 steps, so a play that never ends fails here instead of
    // hanging.
    ASSERT_TRUE(rt->stepUntil([&] { return shown != nullptr; }, 60 * 15));
    ASSERT_TRUE(waitForTransition());
    step(30);  // the saves land

    const int32_t score = DemoTapGame::scoreFor(12, 0);
    ASSERT_EQ(score, 600);
    EXPECT_EQ(shownCase, eGameOverCase::FIRST_TRY);
    EXPECT_EQ(shownPercentile, 0.0);  // no comparison record when the layer started
    EXPECT_EQ(shown->timestamp, kServerMs);

    // Score, history and level.
    auto history = node("gameScores/DemoTapGame/historical");
    ASSERT_EQ(history.childrenCount(), 1u);
    // The whole entry is compared as text, so an extra, missing or renamed key fails too. The
    // timestamp is a number here, whereas the statistics history further down stores it as a
    // string.
    EXPECT_EQ(*history.firstChild().rawJson(), R"({"level":2,"score":600,"stat":12,"timestamp":1735689600000})");
    EXPECT_EQ(node("gameScores/DemoTapGame/highScores").childrenCount(), 1u);
    EXPECT_EQ(rdb->retrieveSavedLevel(DemoTapGame::kGameId), 2);
    EXPECT_EQ(rdb->retrieveHighScore(DemoTapGame::kGameId), 600);

    // Statistics.
    EXPECT_EQ(node("stats/DemoTapGame/historical").childrenCount(), 1u);
    EXPECT_EQ(*node("stats/DemoTapGame/historical").firstChild().rawJson(),
              R"({"accuracy":100,"numberOfHits":12,"numberOfMisses":0,"timestamp":"1735689600000"})");
    EXPECT_EQ(*node("stats/DemoTapGame/bests").rawJson(), R"({"accuracy":100,"numberOfHits":12,"numberOfMisses":0})");
    EXPECT_EQ(*node("stats/DemoTapGame/descriptions").rawJson(),
              R"({"0-numberOfHits":"Targets hit","1-numberOfMisses":"Misses","2-accuracy":"Accuracy"})");
    EXPECT_EQ(rdb->retrieveMainBestStatTuple(DemoTapGame::kGameId),
              (std::pair<std::string, int64_t>{"Targets hit", 12}));

    // Performance scores of the attention category and its two sub-categories.
    EXPECT_EQ(*node("performanceScores/mainCategoryQPS/1/playCount").intValue(), 1);
    // With a single play the running average is the play's own score, so QPS, like the entry for
    // the month, is 600.
    EXPECT_EQ(*node("performanceScores/mainCategoryQPS/1/QPS").intValue(), 600);
    EXPECT_EQ(node("performanceScores/mainCategoryQPS/1/historical").childrenCount(), 1u);
    EXPECT_EQ(*node("performanceScores/mainCategoryQPS/1/monthly").rawJson(), R"({"01_2025":600})");
    // With two sub-categories each gets half: 0.5 x 600 = 300 collected out of 0.5 x 1000 = 500
    // possible.
    EXPECT_EQ(*node("performanceScores/subCategoryQPS").rawJson(),
              R"({"7":{"totalCollected":300,"totalPossible":500},"11":{"totalCollected":300,"totalPossible":500}})");

    // The shared comparison record.
    auto record = db->serverValue("sharedData/gameComparisionData/DemoTapGame");
    ASSERT_TRUE(record.exists());
    // The mean is 43600 / 16 = 2725. Taking away this play's 600 leaves 43000 over 15 plays, so a
    // new record does not start from the first play alone.
    EXPECT_EQ(*record.child("nCount").intValue(), 16);
    EXPECT_EQ(*record.child("sumOfScores").intValue(), 43600);
    EXPECT_EQ(*record.child("mean").intValue(), 2725);

    // Play time: per game, in total, one entry, and per skill area.
    auto minutes = node("gameScores/DemoTapGame/activity/gamePlayTime").numberValue();
    ASSERT_TRUE(minutes.has_value());
    // The play time is in minutes and depends on how many frames the play took, so it is only
    // bounded: more than ten seconds and less than one minute.
    EXPECT_GT(*minutes, 10.0 / 60.0);
    EXPECT_LT(*minutes, 1.0);
    EXPECT_EQ(*node("gameScores/DemoTapGame/activity/gamePlayCount").intValue(), 1);
    // After one play the total and each skill area must hold exactly the per-game number, so the
    // doubles are compared without a tolerance. The time is not divided between the two
    // sub-categories; each gets all of it.
    EXPECT_EQ(*node("gameActivity/totalPlayTime").numberValue(), *minutes);
    EXPECT_EQ(*node("gameActivity/totalPlayCount").intValue(), 1);
    EXPECT_EQ(node("gameActivity/playTime").childrenCount(), 1u);
    EXPECT_EQ(*node("cognitiveActivity/mainCategoryPlayTime/1").numberValue(), *minutes);
    EXPECT_EQ(*node("cognitiveActivity/subCategoryPlayTime/7").numberValue(), *minutes);
    EXPECT_EQ(*node("cognitiveActivity/subCategoryPlayTime/11").numberValue(), *minutes);

    // The start and end of the play went to analytics and attribution.
    std::vector<std::string> gameEvents;
    // Other events may be in the log as well, so only those named after the game are kept, in the
    // order they were sent.
    for (const auto& e : analytics->events())
        if (e.name == DemoTapGame::kGameId) gameEvents.push_back(std::get<std::string>(e.value));
    EXPECT_EQ(gameEvents, (std::vector<std::string>{"game_started", "game_completed"}));
    std::vector<std::string> tokens;
    // Attribution events are not filtered, so one token too many, or the two in the wrong order,
    // fails the comparison.
    for (const auto& e : attribution->events()) tokens.push_back(e.token);
    EXPECT_EQ(tokens, (std::vector<std::string>{"qv0001", "qv0002"}));
}

}  // namespace
