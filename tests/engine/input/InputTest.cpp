/*
 * Tests touches, mouse, keys, finger gestures and the simulated gyroscope by stepping a headless
 * engine frame by frame. Input comes from a ScriptedInput, from direct pointer calls or from
 * raised SDL events. The next steps turn it into the state the tests read from Input and
 * Gyroscope, and into the gesture events a GestureLog collects. All of them share the engine's
 * global frame counter, so the expected numbers are absolute frames or are computed from
 * Time::frameCount. A script or log has to be set up before the frame it is meant to act on or
 * observe.
 */
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/input/FingerGestures.h"
#include "engine/input/Gyroscope.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/WindowRuntime.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Records each gesture with the frame in which its event was raised, so a test can check order and
// timing together. The handlers capture this, so a log must stay at one address while it is
// subscribed.
struct GestureLog {
    struct Entry {
        std::string kind;
        int64_t frame;
        Finger f;
    };
    std::vector<Entry> entries;
    std::vector<EventHandle> handles;
    GestureLog() {
        // The order of these three calls fixes the meaning of handles[0] to handles[2], which the
        // destructor relies on.
        handles.push_back(FingerGestures::onFingerDown().add([this](const Finger& f) { entries.push_back({"down", Time::frameCount, f}); }));
        handles.push_back(FingerGestures::onFingerUp().add([this](const Finger& f) { entries.push_back({"up", Time::frameCount, f}); }));
        handles.push_back(FingerGestures::onFingerTap().add([this](const Finger& f) { entries.push_back({"tap", Time::frameCount, f}); }));
    }
    ~GestureLog() {
        // Each handle goes back to the event that issued it. Without this, a later gesture would
        // call a handler whose log is gone; the tap cases below create a new log on every pass of
        // a loop.
        FingerGestures::onFingerDown().remove(handles[0]);
        FingerGestures::onFingerUp().remove(handles[1]);
        FingerGestures::onFingerTap().remove(handles[2]);
    }
    std::string summary() const {
        std::string s;
        // Every entry is followed by a space, the last one too, which is why the expected strings
        // end in one.
        for (auto& e : entries) s += e.kind + "@" + std::to_string(e.frame) + " ";
        return s;
    }
};

class InputTest : public qtest::EngineFixture {
protected:
    // Steps to the end of frame f.
    void stepTo(int64_t f) {
        while (Time::frameCount < f) step();
    }
};

TEST_F(InputTest, ScriptedTapArrivesAsPhasesAndGesturesAtItsFrames) {
    GestureLog log;
    ScriptedInput script;
    // A tap at frame 5 is pressed in 5, released in 6 and gone from the touch list in 7.
    script.tap(5, {100, 200});
    stepTo(4);
    EXPECT_EQ(Input::touchCount(), 0);
    stepTo(5);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::getTouch(0).position, Vec2(100, 200));
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 200));
    stepTo(6);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    stepTo(7);
    EXPECT_EQ(Input::touchCount(), 0);
    // Up and tap share frame 6 with up raised first, so entries[2] is the tap.
    EXPECT_EQ(log.summary(), "down@5 up@6 tap@6 ");
    EXPECT_EQ(log.entries[2].f.screenPosition, Vec2(100, 200));
    EXPECT_TRUE(script.done());
}

TEST_F(InputTest, ScriptedDragMovesEveryFrameThenEndsWithoutATap) {
    GestureLog log;
    ScriptedInput script;
    // Four moves cover (200, 40), so each adds (50, 10): frame 11 is at (150, 110) and frame 14 at
    // (300, 140). The release follows in frame 15.
    script.drag(10, {100, 100}, {300, 140}, 4);
    stepTo(10);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    std::vector<Vec2> seen;
    for (int64_t f = 11; f <= 14; ++f) {
        stepTo(f);
        ASSERT_EQ(Input::touchCount(), 1) << f;
        EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved) << f;
        seen.push_back(Input::getTouch(0).position);
    }
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], Vec2(150, 110));
    EXPECT_EQ(seen[3], Vec2(300, 140));
    EXPECT_EQ(Input::getTouch(0).deltaPosition, Vec2(50, 10));
    EXPECT_EQ(Input::getTouch(0).startPosition, Vec2(100, 100));
    stepTo(15);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(log.summary(), "down@10 up@15 ");
    EXPECT_EQ(log.entries[1].f.startScreenPosition, Vec2(100, 100));
    EXPECT_EQ(log.entries[1].f.screenPosition, Vec2(300, 140));
    // The path is straight, so its length equals the distance from start to end, about 203.96.
    EXPECT_NEAR(log.entries[1].f.travel, Vec2::distance({100, 100}, {300, 140}), 1e-3);
}

TEST_F(InputTest, TapNeedsAShortStillPress) {
    struct Case {
        const char* name;
        int hold;
        Vec2 releaseAt;
        bool tap;
    };
    // Holds are in frames of 1/60 s: 18 is exactly 0.3 s and still a tap, 30 is 0.5 s and is not.
    // A shift of (10, 5), about 11.2 units, is tolerated; one of 40 is not.
    const Case cases[] = {
        {"quick", 1, {50, 50}, true},
        {"at the time limit", 18, {50, 50}, true},   // 0.3 s
        {"held too long", 30, {50, 50}, false},
        {"small wobble", 3, {60, 55}, true},
        {"moved away", 3, {90, 50}, false},
    };
    for (const Case& c : cases) {
        GestureLog log;
        ScriptedInput script;
        // The cases share one running clock, so each starts at the next frame: the first presses
        // at 1 and releases at 2, and the second presses at 4.
        int64_t start = Time::frameCount + 1;
        script.press(start, {50, 50});
        script.release(start + c.hold, c.releaseAt);
        // The extra frame lets the ended touch leave the list before the next case presses again.
        stepTo(start + c.hold + 1);
        int taps = 0;
        for (auto& e : log.entries) taps += e.kind == "tap";
        EXPECT_EQ(taps, c.tap ? 1 : 0) << c.name;
        // Down and up are raised in every case; only a tap adds a third entry.
        EXPECT_EQ(log.entries.size(), c.tap ? 3u : 2u) << c.name;
    }
}

TEST_F(InputTest, PressAndReleaseInOneFrameStillRaisesEveryGesture) {
    GestureLog log;
    step();
    // Both calls fall between frames 1 and 2, so step 2 sees them together. The touch then shows
    // only its last phase, Ended, yet down, up and tap are all raised.
    Input::pointerDown(3, {10, 10});
    Input::pointerUp(3, {10, 10});
    step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(log.summary(), "down@2 up@2 tap@2 ");
    EXPECT_EQ(log.entries[0].f.index, 3);

    // The scripted form: the mouse goes down and up in the same frame.
    ScriptedInput script;
    script.click(Time::frameCount + 1, {20, 30});
    step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::getTouch(0).startPosition, Vec2(20, 30));
    // Down and up are both true for this frame while the held state is already false, so code that
    // polls only getMouseButton would miss the click.
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_FALSE(Input::getMouseButton(0));
    EXPECT_EQ(log.summary(), "down@2 up@2 tap@2 down@3 up@3 tap@3 ");
}

TEST_F(InputTest, SecondFingerIsTrackedApart) {
    GestureLog log;
    ScriptedInput script;
    // Finger 0 is held for 38 frames, beyond the tap limit, so its release at 40 brings no tap.
    // Finger 1 taps in frames 3 and 4 meanwhile.
    script.press(2, {10, 10}, 0).tap(3, {400, 500}, 1).release(40, {10, 10}, 0);
    stepTo(3);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::getTouch(1).fingerId, 1);
    // Only touch 0 drives the mouse.
    EXPECT_EQ(Input::mousePosition(), Vec2(10, 10));
    stepTo(40);
    EXPECT_EQ(log.summary(), "down@2 down@3 up@4 tap@4 up@40 ");
    EXPECT_EQ(log.entries[2].f.index, 1);
    EXPECT_EQ(log.entries[2].f.screenPosition, Vec2(400, 500));
}

TEST_F(InputTest, ActionsAtATimeFireInTheFirstFrameThatReachesIt) {
    ScriptedInput script;
    int64_t fired = -1;
    // At 60 frames a second, 0.5 s is frame 30 and 0.25 s is frame 15. The later action is added
    // first, so it must not hold back the earlier one.
    script.call(ScriptedInput::When::at(0.5), [&] { fired = Time::frameCount; });
    script.tap(ScriptedInput::When::at(0.25), {1, 1});
    stepTo(15);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    stepTo(16);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    advance(0.5);
    EXPECT_EQ(fired, 30);
}

TEST_F(InputTest, ScriptedKeysAndText) {
    ScriptedInput script;
    // The key goes down in frame 3, is still held in 4 and comes up in 5. The text is readable in
    // frame 4 only.
    script.key(3, SDLK_a, 2).text(4, "hi");
    stepTo(3);
    EXPECT_TRUE(Input::getKeyDown(SDLK_a));
    EXPECT_TRUE(Input::getKey(SDLK_a));
    EXPECT_TRUE(Input::anyKeyDown());
    stepTo(4);
    EXPECT_FALSE(Input::getKeyDown(SDLK_a));
    EXPECT_TRUE(Input::getKey(SDLK_a));
    EXPECT_EQ(Input::inputString(), "hi");
    stepTo(5);
    EXPECT_TRUE(Input::getKeyUp(SDLK_a));
    EXPECT_FALSE(Input::getKey(SDLK_a));
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, ScriptedTiltSetsGravityAndRotationRate) {
    Gyroscope::setEnabled(true);
    EXPECT_FALSE(Gyroscope::hasSensor());
    step();
    EXPECT_NEAR(Gyroscope::gravity().y, -1.0f, 1e-5);
    ScriptedInput script;
    script.tilt(3, -30, 0);  // right edge down
    stepTo(3);
    // A roll of 30 degrees splits gravity into sin 30 = 0.5 along x and -cos 30 = -0.866 along y.
    EXPECT_NEAR(Gyroscope::gravity().x, 0.5f, 1e-5);
    EXPECT_NEAR(Gyroscope::gravity().y, -0.8660254f, 1e-5);
    // The whole turn happens within one frame of 1/60 s, hence the factor 60: -1800 degrees, or
    // about -31.4 radians, a second. With no new tilt the rate drops to zero in the next frame
    // while gravity stays tilted.
    EXPECT_NEAR(Gyroscope::rotationRate().z, -30 * kDeg2Rad * 60, 1e-2);
    stepTo(4);
    EXPECT_NEAR(Gyroscope::rotationRate().z, 0, 1e-6);
    EXPECT_NEAR(Gyroscope::gravity().x, 0.5f, 1e-5);
    // Pitch: the top edge towards the user turns the screen down.
    script.tilt(5, 0, 30);
    stepTo(5);
    EXPECT_NEAR(Gyroscope::gravity().z, 0.5f, 1e-5);
    EXPECT_NEAR(Gyroscope::gravity().x, 0.0f, 1e-5);
}

TEST_F(InputTest, ArrowKeysStandInForTheGyroscope) {
    Gyroscope::setEnabled(true);
    ScriptedInput script;
    script.keyDown(2, SDLK_RIGHT).keyUp(62, SDLK_RIGHT);
    // Frames 2 to 11 count as held, which makes 1.5 degrees a frame. The cap of 30 is therefore
    // reached after 20 frames, well before frame 61.
    stepTo(11);  // 10 frames held: 15 degrees
    EXPECT_NEAR(Gyroscope::gravity().x, std::sin(15 * kDeg2Rad), 1e-3);
    stepTo(61);  // capped at 30 degrees
    EXPECT_NEAR(Gyroscope::gravity().x, 0.5f, 1e-4);
    stepTo(100);  // released: back to level
    EXPECT_NEAR(Gyroscope::gravity().x, 0.0f, 1e-4);
}

TEST_F(InputTest, DisabledGyroscopeReadsNothing) {
    step();
    EXPECT_EQ(Gyroscope::gravity(), Vec3());
    Gyroscope::setEnabled(true);
    step();
    EXPECT_NE(Gyroscope::gravity(), Vec3());
    rt = std::make_unique<HeadlessRuntime>();  // a reset switches it off again
    step();
    EXPECT_FALSE(Gyroscope::enabled());
}

TEST_F(InputTest, SdlEventsBecomeTouchesWithYUp) {
    // The expected positions depend on this height: SDL counts y from the top, so 100 becomes 960
    // - 100 = 860.
    ASSERT_EQ(Application::screenHeight, 960);
    auto send = [](SDL_Event e) { WindowRuntime::sdlEvents().raise(e); };
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 100;
    send(e);
    step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).position, Vec2(10, 860));

    // Mouse events SDL synthesises from touches are ignored; the finger itself counts.
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.which = SDL_TOUCH_MOUSEID;
    m.motion.x = 300;
    m.motion.y = 300;
    send(m);
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 77;
    // SDL gives finger positions as fractions of the window: 0.5 across is 270, and 0.25 down is
    // 240 from the top, so 720 from the bottom.
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.25f;
    send(f);
    step();
    ASSERT_EQ(Input::touchCount(), 2);
    // SDL's id 77 becomes finger 1 because the mouse press already holds 0.
    EXPECT_EQ(Input::getTouch(1).fingerId, 1);
    EXPECT_EQ(Input::getTouch(1).position, Vec2(270, 720));
    // Unchanged by either event: the synthesised motion to (300, 300) is dropped, and finger 1
    // does not drive the mouse.
    EXPECT_EQ(Input::mousePosition(), Vec2(10, 860));

    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_SPACE;
    send(k);
    // The repeat comes in the same frame as the real press and must leave that frame's key-down
    // state intact.
    k.key.repeat = 1;
    send(k);
    step();
    EXPECT_TRUE(Input::getKeyDown(SDLK_SPACE));
    f.type = SDL_FINGERUP;
    send(f);
    k.type = SDL_KEYUP;
    k.key.repeat = 0;
    send(k);
    step();
    // The left button was never released, so the mouse keeps index 0 and the lifted finger is
    // still found at 1.
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::getKeyUp(SDLK_SPACE));
}

TEST_F(InputTest, ResetForgetsPendingScriptAndHeldState) {
    ScriptedInput script;
    script.press(2, {5, 5}).release(50, {5, 5});
    stepTo(2);
    EXPECT_EQ(Input::touchCount(), 1);
    rt = std::make_unique<HeadlessRuntime>();
    // Checked before any step: replacing the runtime itself drops the release still waiting for
    // frame 50.
    EXPECT_TRUE(script.done());
    step(3);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::getMouseButton(0));
}

} // namespace
