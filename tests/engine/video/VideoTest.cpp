/*
 * Drives a video player by stepping the engine's clock and checks on which frames it ends, loops,
 * holds or stops, then checks how clips are looked up from a videos.json under the data root. The
 * tests share a helper that builds a player on a declared clip and records the frame number at
 * each loop-point event, so the timing can be checked to the frame. Preparing a player and loading
 * a clip are asynchronous, and those tests look at the state both before and after
 * MainThread::pump(). The data-file tests write their own temporary root, while the last one
 * starts a runtime on the repository's data.
 */
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class VideoTest : public qtest::EngineFixture {
protected:
    // The player is returned idle, so each test chooses whether play(), pause() or prepare() comes
    // first. The handler captures the fixture and writes to `ends`.
    VideoPlayer* player(double length, bool loop = false) {
        auto* p = GameObject::create("Video")->addComponent<VideoPlayer>();
        p->setClip(VideoClip::declare("clip", length));
        p->setLooping(loop);
        p->loopPointReached().add([this](VideoPlayer*) { ends.push_back(Time::frameCount); });
        return p;
    }
    std::vector<int64_t> ends;
};

TEST_F(VideoTest, ClipOfThreeSecondsEndsAfterThreeSecondsOfEngineTime) {
    auto* p = player(3);
    p->play();
    // One frame short of the end: at 60 frames a second the clip needs 180, and 179 give about
    // 2.983 s.
    step(179);
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(p->isPlaying());
    EXPECT_NEAR(p->time(), 179.0 / 60, 1e-4);
    step();
    EXPECT_EQ(ends, std::vector<int64_t>{180});
    EXPECT_FALSE(p->isPlaying());
    // The time is held at exactly the clip's length after the end, so this compares without the
    // tolerance used while running.
    EXPECT_DOUBLE_EQ(p->time(), 3.0);
    EXPECT_FLOAT_EQ(p->progress(), 1.0f);
    step(120);
    EXPECT_EQ(ends.size(), 1u);
    // Playing again starts over.
    p->play();
    // Another full 180 frames are needed, which shows that the time went back to 0 and did not
    // stay at 3.
    step(180);
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(VideoTest, TimeScaleZeroHoldsTheVideo) {
    auto* p = player(3);
    p->play();
    step(60);
    Time::timeScale = 0;
    advance(10);
    EXPECT_TRUE(ends.empty());
    EXPECT_NEAR(p->time(), 1.0, 1e-4);
    EXPECT_TRUE(p->isPlaying());
    Time::timeScale = 0.5f;
    // Two seconds of the clip are left, which take 4 s at half speed: 3.9 s bring it to 2.95, and
    // the next 0.2 s carry it past 3.
    advance(3.9);
    EXPECT_TRUE(ends.empty());
    advance(0.2);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(VideoTest, LoopingPlayerRaisesTheEventEveryRound) {
    auto* p = player(0.5, true);
    p->play();
    // 96 frames: rounds of 30 frames end at 30, 60 and 90, and the 6 left over put the time at 0.1
    // s into the fourth round.
    advance(1.6);
    EXPECT_EQ(ends, (std::vector<int64_t>{30, 60, 90}));
    EXPECT_TRUE(p->isPlaying());
    EXPECT_NEAR(p->time(), 0.1, 1e-4);
}

TEST_F(VideoTest, PauseKeepsTheTimeStopGoesBackToTheStart) {
    auto* p = player(3);
    p->pause();  // shows the first frame without running
    step(30);
    EXPECT_TRUE(p->isPaused());
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->time(), 0.0);
    EXPECT_EQ(p->frame(), 0);
    p->play();
    step(30);
    p->pause();
    step(30);
    EXPECT_NEAR(p->time(), 0.5, 1e-4);
    // Clip frames are counted at 30 a second, not at the engine's 60, so half a second is frame
    // 15.
    EXPECT_EQ(p->frame(), 15);
    p->play();
    // The 30 frames spent paused are not made up: 30 before and 30 after the pause give 1 s.
    step(30);
    EXPECT_NEAR(p->time(), 1.0, 1e-4);
    // Unlike a pause, a stop also drops the preparation.
    p->stop();
    EXPECT_EQ(p->time(), 0.0);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_FALSE(p->isPrepared());
    // Disabling the player stops it too.
    p->play();
    step(10);
    p->setEnabled(false);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->time(), 0.0);
    // The clip stays assigned when the player is disabled, so its length can still be read.
    EXPECT_DOUBLE_EQ(p->length(), 3.0);
}

TEST_F(VideoTest, PrepareCompletesFromTheMainThreadQueue) {
    auto* p = player(2);
    int prepared = 0;
    p->prepareCompleted().add([&](VideoPlayer* v) {
        EXPECT_TRUE(v->isPrepared());
        ++prepared;
    });
    p->prepare();
    EXPECT_FALSE(p->isPrepared());
    EXPECT_EQ(prepared, 0);
    MainThread::pump();
    EXPECT_EQ(prepared, 1);
    // Neither preparing again nor playing repeats the event for a clip that is already prepared.
    p->prepare();
    p->play();
    MainThread::pump();
    EXPECT_EQ(prepared, 1);
    // A clip swapped before the preparation finishes is not reported as prepared.
    p->setClip(VideoClip::declare("other", 1));
    p->prepare();
    // The request made for the earlier clip does not carry over, so "third" is still unprepared
    // after the pump.
    p->setClip(VideoClip::declare("third", 1));
    MainThread::pump();
    EXPECT_EQ(prepared, 1);
    EXPECT_FALSE(p->isPrepared());
}

TEST_F(VideoTest, DestroyedPlayerRaisesNothing) {
    auto* p = player(0.2);
    p->play();
    p->prepare();
    GameObject::destroy(p->gameObject());
    // 30 frames run well past the 12 that the clip would have needed to reach its end.
    step(30);
    MainThread::pump();
    EXPECT_TRUE(ends.empty());
}

class VideoDataTest : public VideoTest {
protected:
    fs::path root;
    HeadlessOptions options() override {
        std::random_device rd;
        root = fs::temp_directory_path() / ("quorvel-video-" + std::to_string(rd()));
        fs::create_directories(root);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the options hand out its folder. Of the entries, a zero length is accepted, while text
        // and a negative number are refused.
        std::ofstream(root / "videos.json") << R"({"Assets/Videos/Math": 12.5, "Bad": "long", "Negative": -3, "Zero": 0})";
        HeadlessOptions o;
        o.dataRoot = root;
        return o;
    }
    void TearDown() override {
        // The base teardown runs while the data root still exists. The error code keeps a failed
        // removal from throwing.
        VideoTest::TearDown();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

TEST_F(VideoDataTest, ClipsComeFromTheDataFile) {
    auto math = VideoClip::find("Assets/Videos/Math");
    ASSERT_TRUE(math);
    EXPECT_DOUBLE_EQ(math->length(), 12.5);
    EXPECT_EQ(math->frameCount(), 375);
    EXPECT_TRUE(VideoClip::find("Zero"));
    EXPECT_FALSE(VideoClip::find("Bad"));
    EXPECT_FALSE(VideoClip::find("Negative"));
    EXPECT_TRUE(logged("videos.json: the length of Bad is not a number of seconds"));

    auto ok = VideoClip::load("Assets/Videos/Math");
    auto missing = VideoClip::load("Assets/Videos/Nope");
    // Even a load that can be answered at once stays incomplete until the queue is pumped. The
    // message for the missing clip is logged before that.
    EXPECT_FALSE(ok.isCompleted());
    EXPECT_TRUE(logged("Video clip not found: Assets/Videos/Nope"));
    MainThread::pump();
    ASSERT_TRUE(ok.isSucceeded());
    EXPECT_EQ(ok.result(), math);
    EXPECT_TRUE(missing.isFaulted());
}

TEST_F(VideoDataTest, UnreadableDataFileDeclaresNothing) {
    std::ofstream(root / "videos.json") << "{not json";
    // Opening the stream has replaced the valid contents, but clips read earlier could still be
    // found without clearing the cache.
    VideoClip::clearCache();
    EXPECT_FALSE(VideoClip::find("Assets/Videos/Math"));
    EXPECT_TRUE(logged("videos.json could not be read; no video clips are declared"));
}

TEST(VideoShippedData, EveryShippedClipHasALength) {
    fs::path file = fs::path(QUORVEL_SOURCE_DIR) / "data/videos.json";
    ASSERT_TRUE(fs::exists(file));
    HeadlessOptions o;
    o.dataRoot = file.parent_path();
    // The capture has to exist before the runtime starts, or messages logged during start-up would
    // be missed.
    LogCapture log;
    HeadlessRuntime rt(o);
    auto clip = VideoClip::find("Assets/Videos/Math");
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->length(), 5.0);
    EXPECT_TRUE(VideoClip::find("Assets/Videos/Intro/Riroz_Avava"));
    // Complaints about the data name the file, so its absence from the log means that no entry was
    // refused.
    EXPECT_FALSE(log.contains("videos.json"));
}

} // namespace
