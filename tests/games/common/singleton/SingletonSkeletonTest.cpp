// The shared pieces of the games with one component per role: sounds by name and the end of
// play (once per play, clamped score, the two statistics, GAMEOVER, the 1 s wait).
#include <gtest/gtest.h>

#include "core/framework/BaseGameManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/video/VideoClip.h"
#include "games/common/singleton/NamedSoundSet.h"
#include "games/common/singleton/SingletonIntro.h"
#include "games/common/singleton/SingletonPlayEnd.h"
#include "tests/support/GameHarness.h"

namespace {

using namespace engine;
namespace sg = games::singleton;

// Runs the shared singleton pieces without a real game: a tiny manager is loaded under this
// address to try the end of play, and bare objects carry the sounds and the intro. In the first
// test each load builds a new manager with its own play end, and the result is followed from
// finish() through the wait to what the harness recorded. The intro test steps through the delay,
// the video and the skip, counting how often play starts.
constexpr const char* kId = "Singleton_Test_Game";

class EndTestManager : public BaseGameManager {
public:
    // Set in awake(), so after each load it refers to the manager of the scene just built; the
    // test has to read it again for each case.
    static inline Ref<EndTestManager> instance;
    // Lives in the manager, so a new load brings a fresh one that accepts an end again.
    sg::SingletonPlayEnd end;
    void awake() override {
        instance = this;
        initBaseOperations(kId);
    }
};

class SingletonSkeletonTest : public qtest::GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        // The builder runs on each load of the address, which is how one test can play three cases
        // in a row.
        SceneManager::registerAddress(kId, [](Scene&) {
            GameObject::create("Manager")->addComponent<EndTestManager>();
        });
    }
    // Handed through unchanged: these keys differ from the stat names "Correct" and "False" that
    // finish() gives the two counts.
    const IQRealtimeDB::StatDescriptions descriptions{{"0-Correct", "Number of correct things"},
                                                      {"1-Wrong", "Number of wrong things"}};
};

TEST_F(SingletonSkeletonTest, FinishActsOnceClampsAndHandsTheStatsOver) {
    // The score is held to 0..1000: -50 becomes 0, 275 stays and 5000 becomes 1000. The level goes
    // through as given, 0 included.
    struct Case {
        int64_t score;
        int32_t level, correct, wrong, submitted;
    } cases[] = {{-50, 1, 1, 3, 0}, {275, 2, 11, 0, 275}, {5000, 0, 60, 0, 1000}};
    for (const auto& c : cases) {
        ASSERT_TRUE(loadGame(kId));
        EndTestManager* m = EndTestManager::instance.get();
        ASSERT_TRUE(m);
        EXPECT_TRUE(m->end.finish(*m, c.score, c.level, c.correct, c.wrong, descriptions));
        const double endedAt = Time::time;
        // All four numbers differ from the first call's, so a second end that got through would
        // show in the result or the stats below.
        EXPECT_FALSE(m->end.finish(*m, 999, 7, 99, 99, descriptions));  // a second end
        ASSERT_TRUE(rt->stepUntil([&] { return m->gameOverStarted(); }, 300));
        // The wait is measured in game time from the accepted end, with two frames of 1/60 s
        // allowed either way.
        EXPECT_NEAR(Time::time - endedAt, 1.0, 2.0 / 60);
        ASSERT_TRUE(stepUntilGameOver(10));
        ASSERT_TRUE(lastResult());
        EXPECT_EQ(lastResult()->score, c.submitted);
        EXPECT_EQ(lastResult()->level, c.level);
        EXPECT_EQ(lastResult()->stat, c.correct);
        auto stats = lastStats(kId);
        ASSERT_EQ(stats.size(), 2u);
        EXPECT_EQ(stats[0].first, "Correct");
        // std::get throws if the stat holds another type, so this also fixes the counts as
        // int32_t.
        EXPECT_EQ(std::get<int32_t>(stats[0].second), c.correct);
        EXPECT_EQ(stats[1].first, "False");
        EXPECT_EQ(std::get<int32_t>(stats[1].second), c.wrong);
        EXPECT_EQ(lastStatDescriptions(kId), descriptions);
    }
}

TEST_F(SingletonSkeletonTest, SoundsPlayByExactName) {
    GameObject* owner = GameObject::create("Audio");
    std::vector<sg::NamedSound> sounds = {
        {"Spawn", AudioClip::forKey("Skel_Spawn"), 0.5f, false, {}},
        {"Loop", AudioClip::forKey("Skel_Loop"), 1.0f, true, {}},
    };
    // Has to run before any play: it fills the source of each entry, with the entry's volume and
    // loop flag.
    sg::NamedSoundSet::createSources(*owner, sounds);
    ASSERT_TRUE(sounds[0].source && sounds[1].source);
    EXPECT_FLOAT_EQ(sounds[0].source->volume(), 0.5f);
    EXPECT_TRUE(sounds[1].source->loop());
    sg::NamedSoundSet::playOneShot(sounds, "Spawn");
    sg::NamedSoundSet::playOneShot(sounds, "Spawn");
    sg::NamedSoundSet::play(sounds, "Loop");
    sg::NamedSoundSet::play(sounds, "loop");  // names are case-sensitive: nothing
    step();
    EXPECT_EQ(playedCount("Skel_Spawn"), 2);
    EXPECT_EQ(playedCount("Skel_Loop"), 1);
    EXPECT_TRUE(logged("Sound \"loop\" not found"));
    sg::NamedSoundSet::stop(sounds, "Loop");
    // The clip loops, so it would not have ended by itself; the silence comes from stop().
    EXPECT_FALSE(sounds[1].source->isPlaying());
}

// Counts the calls of startPlay, which is set before the routine starts because the routine calls
// it at its end.
class IntroHolder : public Component {
public:
    sg::SingletonIntro intro;
    int starts = 0;
    void start() override {
        intro.startPlay = [this] { ++starts; };
        startRoutine(intro.IntroRoutine(Ref<Component>(this)));
    }
};

// The references are filled in after the component is added but before the next frame, in which
// start() hands them to the routine. The skip button begins hidden, so finding it active means the
// intro showed it.
IntroHolder* makeIntro() {
    GameObject* go = GameObject::create("UI");
    auto* video = go->addComponent<VideoPlayer>();
    video->setClip(VideoClip::declare("Intro/Singleton_Test", 4.0));
    GameObject* skip = GameObject::create("Skip", go);
    skip->setActive(false);
    GameObject* screen = GameObject::create("VideoOnCanvas", go);
    auto* h = go->addComponent<IntroHolder>();
    h->intro.videoPlayer = video;
    h->intro.skipButton = skip;
    h->intro.videoOnCanvas = screen;
    h->intro.prefKey = "Singleton_introWatchedBefore";
    return h;
}

TEST_F(SingletonSkeletonTest, FirstIntroPlaysInFullAndALaterOneCanBeSkippedOnce) {
    // 0 stands for an intro not yet watched; the full run then writes 1, which the second intro
    // below relies on for its skip button.
    Prefs::setInt("Singleton_introWatchedBefore", 0);
    IntroHolder* h = makeIntro();
    // The video starts after 3 s and lasts 4 s, so play begins at 7 s: nothing yet at 2.9 + 0.2 +
    // 3.8 = 6.9, started at 7.2.
    advance(2.9);
    EXPECT_FALSE(h->intro.videoPlayer->isPlaying());
    advance(0.2);
    EXPECT_TRUE(h->intro.videoPlayer->isPlaying());
    EXPECT_FALSE(h->intro.skipButton->activeSelf());
    advance(3.8);
    EXPECT_EQ(h->starts, 0);
    advance(0.3);
    EXPECT_EQ(h->starts, 1);
    EXPECT_EQ(Prefs::getInt("Singleton_introWatchedBefore"), 1);
    EXPECT_FALSE(h->intro.videoOnCanvas->activeSelf());
    GameObject::destroy(h->gameObject());
    step();

    IntroHolder* second = makeIntro();
    advance(3.1);
    EXPECT_TRUE(second->intro.skipButton->activeSelf());
    second->intro.SkipIntro();
    // SkipIntro() starts play within the call, with no frame in between.
    EXPECT_EQ(second->starts, 1);
    EXPECT_FALSE(second->intro.skipButton->activeSelf());
    EXPECT_FALSE(second->intro.videoPlayer->isPlaying());
    // 3.1 + 6 = 9.1 s is well past the 7 s at which the unskipped intro would have ended.
    advance(6);
    EXPECT_EQ(second->starts, 1);  // the cancelled end does not start play again
}

} // namespace
