// Animator state machines (parameters, transitions, behaviours, play by name, speed) and
// single-clip players, with keyframed clips and clip events.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Shared by the tests in this process, so SetUp() empties it before each one.
std::vector<std::string> g_log;

// Logs entering and leaving the state it is attached to. With the tag "hide" it also deactivates
// the animator's own object from inside the exit callback, so the animator has to cope with being
// disabled in the middle of a transition.
class Recorder : public StateMachineBehaviour {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void onStateEnter(Animator& a, const AnimatorStateInfo& s) override {
        g_log.push_back("enter " + s.name + " " + a.gameObject()->name());
    }
    void onStateExit(Animator& a, const AnimatorStateInfo& s) override {
        g_log.push_back("exit " + s.name + " " + a.gameObject()->name());
        if (tag_ == "hide") a.gameObject()->setActive(false);
    }

private:
    std::string tag_;
};

class AnimatorTest : public qtest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_log.clear();
    }
    // The empty path addresses the object that carries the animator. Height goes from 0 to 2 over
    // len seconds, so it reads 1 at half time.
    static std::shared_ptr<AnimationClip> rise(float len) {
        auto c = std::make_shared<AnimationClip>("Rise");
        c->position("", AnimationCurve<Vec3>({{0, {0, 0, 0}}, {len, {0, 2, 0}}}));
        return c;
    }
};

TEST_F(AnimatorTest, TriggerTransitionRunsTheExitCallback) {
    auto c = std::make_shared<AnimatorController>();
    c->addTrigger("jump");
    c->addEmptyState("Idle", 1, true);
    c->addState("Jump", rise(0.5f));
    c->addEmptyState("Done", 1);
    c->addTransition("Idle", "Jump").when("jump");
    // Exit time is in normalized time: 1 means one full pass of the 0.5 s clip.
    c->addTransition("Jump", "Done").exitTime(1);
    // Only Jump gets a Recorder, so Idle and Done leave no lines in the log.
    c->addBehaviour<Recorder>("Jump", "hide");
    GameObject* go = GameObject::create("hero");
    auto* anim = go->addComponent<Animator>(c);
    step(30);
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_GT(anim->normalizedTime(), 0.45f);
    anim->setTrigger("jump");
    // One frame takes the trigger and enters Jump, still at time 0. The next 15 frames at 60 per
    // second are 0.25 s, half of the 0.5 s clip, hence height 1 and normalized time 0.5.
    step();
    EXPECT_EQ(anim->currentStateName(), "Jump");
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter Jump hero"}));
    step(15);
    EXPECT_NEAR(go->transform()->localPosition().y, 1, 1e-3f);
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-3f);
    step(15);
    // The clip ended: the transition left the state, whose behaviour hid the object.
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter Jump hero", "exit Jump hero"}));
    EXPECT_FALSE(go->activeSelf());
    // The final pose is applied before the exit callback hides the object, so the height is the
    // clip's full 2.
    EXPECT_NEAR(go->transform()->localPosition().y, 2, 1e-3f);
    // Activated again, it starts over from the default state; the trigger was used up.
    go->setActive(true);
    // Were the trigger still set, these frames would enter Jump again and add a third log line.
    step(5);
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_EQ(g_log.size(), 2u);
}

TEST_F(AnimatorTest, ParametersConditionsAnyStateAndPlay) {
    auto c = std::make_shared<AnimatorController>();
    c->addBool("run").addInt("lives", 3).addFloat("speed", 0).addTrigger("hit");
    c->addEmptyState("Idle", 1, true);
    c->addEmptyState("Run", 0.5f, true);
    c->addEmptyState("Dead", 1);
    c->addEmptyState("Hurt", 0.25f);
    // Chained conditions must all hold: "run" alone leaves the animator in Idle until "speed" is
    // above 0.5.
    c->addTransition("Idle", "Run").when("run").when("speed", AnimatorConditionMode::Greater, 0.5f);
    c->addTransition("Run", "Idle").when("run", AnimatorConditionMode::IfNot);
    c->addAnyStateTransition("Dead").when("lives", AnimatorConditionMode::Equals, 0);
    c->addAnyStateTransition("Hurt").when("hit");
    c->addTransition("Hurt", "Idle").exitTime(1);
    auto* a = GameObject::create("a")->addComponent<Animator>(c);
    a->setBool("run", true);
    step(2);
    EXPECT_EQ(a->currentStateName(), "Idle");  // speed not above 0.5 yet
    a->setFloat("speed", 1);
    step();
    EXPECT_EQ(a->currentStateName(), "Run");
    a->setTrigger("hit");
    step();
    EXPECT_EQ(a->currentStateName(), "Hurt");
    // Hurt returns to Idle whatever "run" holds. Clearing it here keeps Idle from moving straight
    // on to Run, so the state can be checked after the exit.
    a->setBool("run", false);
    // Hurt lasts 0.25 s, or 15 frames: after 14 it is still current, and two more carry it past
    // the end.
    step(14);
    EXPECT_EQ(a->currentStateName(), "Hurt");
    step(2);
    EXPECT_EQ(a->currentStateName(), "Idle");  // after its 0.25 s
    a->setBool("run", true);
    step();
    EXPECT_EQ(a->currentStateName(), "Run");
    a->setInteger("lives", 0);
    step();
    EXPECT_EQ(a->currentStateName(), "Dead");
    step(10);
    EXPECT_EQ(a->currentStateName(), "Dead");  // any-state transitions do not re-enter
    EXPECT_EQ(a->getInteger("lives"), 0);
    EXPECT_TRUE(a->getBool("run"));

    // Setting an unknown parameter, or one of another type, is logged and does not stop the
    // animator; playing an unknown state returns false.
    a->setBool("missing", true);
    EXPECT_TRUE(logged("parameter 'missing' does not exist"));
    a->setInteger("run", 1);
    EXPECT_TRUE(logged("is not a int"));
    EXPECT_FALSE(a->play("Nowhere"));
    // The second argument is a normalized start time, so Run begins halfway through its 0.5 s.
    EXPECT_TRUE(a->play("Run", 0.5f));
    EXPECT_EQ(a->currentStateName(), "Run");
    EXPECT_NEAR(a->normalizedTime(), 0.5f, 1e-5f);
    a->setSpeed(2);
    // Speed shortens the state but not the clip: 0.5 s at double speed is a state length of 0.25
    // s.
    EXPECT_FLOAT_EQ(a->currentClipLength(), 0.5f);
    EXPECT_FLOAT_EQ(a->currentStateLength(), 0.25f);
    // With "lives" still 0 the any-state transition would pull Run back to Dead, and with "run"
    // false Run would fall back to Idle. Both are set so that Run can keep looping.
    a->setInteger("lives", 1);
    a->setBool("run", true);
    step(15);  // 0.25 s at double speed: one more loop of Run
    // Normalized time keeps counting across loops instead of wrapping: 0.5 at the start plus one
    // loop gives 1.5.
    EXPECT_NEAR(a->normalizedTime(), 1.5f, 1e-3f);
}

// A busy animation hidden and shown again: with keepStateOnDisable it resumes in the state
// and at the time where it was hidden; without it, it starts over from the default state.
TEST_F(AnimatorTest, KeepStateOnDisableResumesWhereItWas) {
    auto c = std::make_shared<AnimatorController>();
    c->addEmptyState("Intro", 0.5f, true);
    c->addEmptyState("Spin", 1, true);
    c->addTransition("Intro", "Spin").exitTime(1);
    // Both passes share one controller, but each has its own object and animator, so the playback
    // state is not carried over.
    for (bool keep : {true, false}) {
        GameObject* go = GameObject::create(keep ? "kept" : "reset");
        auto* a = go->addComponent<Animator>(c);
        a->keepStateOnDisable = keep;
        step(48);  // 0.5 s of Intro, then 0.3 s of Spin
        ASSERT_EQ(a->currentStateName(), "Spin");
        const float before = a->normalizedTime();
        go->setActive(false);
        step(30);
        go->setActive(true);
        if (keep) {
            EXPECT_EQ(a->currentStateName(), "Spin");
            EXPECT_NEAR(a->normalizedTime(), before, 1e-4f);
            step(6);
            // Six frames are 0.1 s, a tenth of the one-second Spin. The 30 frames spent hidden add
            // nothing.
            EXPECT_NEAR(a->normalizedTime(), before + 0.1f, 1e-3f);
        } else {
            EXPECT_EQ(a->currentStateName(), "Intro");
            EXPECT_NEAR(a->normalizedTime(), 0, 1e-4f);
        }
    }
}

TEST_F(AnimatorTest, ClipEventsColourActiveAndPlayer) {
    std::vector<std::string> events;
    Color tint;
    auto clip = std::make_shared<AnimationClip>("Blink");
    // A colour curve has no built-in target; the callback receives each sampled value and here
    // stores it in tint.
    clip->color("", AnimationCurve<Color>({{0, Color(1, 1, 1, 1)}, {1, Color(1, 0, 0, 0)}}),
                [&](GameObject&, Color c) { tint = c; });
    // "Light" is a path relative to the animated object and finds the child of that name.
    clip->active("Light", AnimationCurve<bool>({{0, true}, {0.5f, false}}));
    clip->scale("Light", AnimationCurve<Vec3>({{0, Vec3::one()}, {1, Vec3{3, 3, 3}}}, CurveInterpolation::Smooth));
    clip->event(0, [&](GameObject& g) { events.push_back("start " + g.name()); });
    clip->event(0.75f, [&](GameObject&) { events.push_back("late@" + std::to_string(Time::frameCount)); });
    EXPECT_FLOAT_EQ(clip->length(), 1);

    GameObject* lamp = GameObject::create("lamp");
    GameObject* light = GameObject::create("Light", lamp);
    auto* player = lamp->addComponent<Animation>();
    player->playAutomatically = false;
    EXPECT_FALSE(player->hasClip());
    EXPECT_FALSE(player->play());
    player->addClip(clip);
    EXPECT_TRUE(player->hasClip());
    EXPECT_FLOAT_EQ(player->clipLength(), 1);
    long long f0 = Time::frameCount;
    EXPECT_TRUE(player->play());
    EXPECT_TRUE(player->isPlaying("Blink"));
    // The event at time 0 fires inside play() itself, before any frame has run.
    EXPECT_EQ(events, (std::vector<std::string>{"start lamp"}));
    step(15);
    // After 15 frames, 0.25 s, alpha has gone a quarter of the way from 1 to 0.
    EXPECT_NEAR(tint.a, 0.75f, 1e-3f);
    EXPECT_TRUE(light->activeSelf());
    step(15);
    EXPECT_FALSE(light->activeSelf());
    // Smoothstep of 0.5 is 0.5, so the scale is 1 + 2 * 0.5 = 2. The curve goes on writing to the
    // child although it is now inactive.
    EXPECT_NEAR(light->transform()->localScale().x, 2, 1e-3f);  // smoothstep at the middle
    // This makes 70 frames in all, past the 60 of the clip, so the player has stopped with the
    // last key applied.
    step(40);
    EXPECT_FALSE(player->isPlaying());  // stopped on the last frame
    EXPECT_NEAR(tint.g, 0, 1e-5f);
    EXPECT_EQ(events.size(), 2u);
    // 0.75 s is 45 frames after play(), and the event ran once, on exactly that frame.
    EXPECT_EQ(events[1], "late@" + std::to_string(f0 + 45));

    // A looping clip in an animator state runs its events every loop.
    auto loopClip = std::make_shared<AnimationClip>("Tick");
    int ticks = 0;
    loopClip->event(0.25f, [&](GameObject&) { ++ticks; }).setLoop(true);
    // The setter does nothing; the curve's last key at 0.5 s sets the loop length. In the one
    // second covered here the event is due at 0.25 s and 0.75 s, which makes two ticks.
    loopClip->value("", AnimationCurve<float>({{0, 0}, {0.5f, 1}}), [](GameObject&, float) {});
    auto c = std::make_shared<AnimatorController>();
    c->addState("Tick", loopClip);
    GameObject::create("ticker")->addComponent<Animator>(c);
    step(61);
    EXPECT_EQ(ticks, 2);
}

TEST_F(AnimatorTest, PlayerStartsOnEnableAndStops) {
    auto clip = std::make_shared<AnimationClip>("Slide");
    clip->position("", AnimationCurve<Vec3>({{0, {0, 0, 0}}, {1, {10, 0, 0}}}));
    GameObject* go = GameObject::create("panel");
    // Inactive while the player is added, so the ten frames that follow must not move it; the clip
    // starts from 0 on activation.
    go->setActive(false);
    go->addComponent<Animation>(clip);
    step(10);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0);
    go->setActive(true);  // plays automatically when enabled
    step(30);
    EXPECT_NEAR(go->transform()->localPosition().x, 5, 1e-3f);
    go->getComponent<Animation>()->stop();
    step(30);
    // stop() leaves the object in the pose it had reached rather than returning it to the start.
    EXPECT_NEAR(go->transform()->localPosition().x, 5, 1e-3f);
    // Templates copy their players and animators.
    GameObject* copy = GameObject::instantiate(*go);
    EXPECT_TRUE(copy->getComponent<Animation>()->hasClip());
}

} // namespace
