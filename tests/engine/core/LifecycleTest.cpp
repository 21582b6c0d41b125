/*
 * Checks when components receive their callbacks as scenes load, objects are switched on and off,
 * and things are destroyed, and then covers transforms, cloning and events. Tracer writes each
 * callback to one global list, which the tests compare with the expected order. Some effects come
 * at once, such as enabling; others, such as start and destroy, wait for the frame loop, so the
 * places of the step() calls are part of what is tested.
 */
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Global, so that entries outlive the components that write them; the last one, "destroy", is
// written as its Tracer goes away.
std::vector<std::string> g_trace;

class Tracer : public Component {
public:
    explicit Tracer(std::string id = "") : id_(std::move(id)) {}
    void awake() override { g_trace.push_back("awake " + id_); }
    void onEnable() override { g_trace.push_back("enable " + id_); }
    void start() override { g_trace.push_back("start " + id_); }
    // Counts on every call but writes only on request, so that the one-off callbacks stay at the
    // end of the trace, where tests look with back().
    void update() override { ++updates; if (traceUpdates) g_trace.push_back("update " + id_); }
    void lateUpdate() override { if (traceUpdates) g_trace.push_back("late " + id_); }
    void onDisable() override { g_trace.push_back("disable " + id_); }
    void onDestroy() override { g_trace.push_back("destroy " + id_); }
    int updates = 0;
    bool traceUpdates = false;
    std::string id_;
};

class LifecycleTest : public qtest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The list survives from test to test, so lines left by an earlier one have to go before
        // this one starts.
        g_trace.clear();
    }
};

TEST_F(LifecycleTest, SceneLoadRunsEveryWakeBeforeAnyStart) {
    SceneManager::registerAddress("S", [](Scene&) {
        GameObject::create("a")->addComponent<Tracer>("a");
        GameObject::create("b")->addComponent<Tracer>("b");
    });
    auto op = SceneManager::loadAddressAsync("S");
    // The load runs over several frames at its own pace, so the test steps until it reports done
    // and then once more for the starts.
    rt->stepUntil([&] { return op.isDone(); });
    step();
    // Grouped by callback, not by object: b is awake before a is enabled or started, so a start()
    // may rely on all objects of the scene being awake.
    std::vector<std::string> expect{"awake a", "awake b", "enable a", "enable b", "start a", "start b"};
    EXPECT_EQ(g_trace, expect);
}

TEST_F(LifecycleTest, StartBeforeFirstUpdateAndUpdateBeforeLate) {
    auto* t = GameObject::create("x")->addComponent<Tracer>("x");
    t->traceUpdates = true;
    step();
    std::vector<std::string> expect{"awake x", "enable x", "start x", "update x", "late x"};
    EXPECT_EQ(g_trace, expect);
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivated) {
    auto* go = GameObject::create("x");
    go->setActive(false);
    // Added while the object is inactive, the component gets no callback at all until the object
    // is first activated.
    go->addComponent<Tracer>("x");
    step();
    EXPECT_TRUE(g_trace.empty());
    go->setActive(true);
    // Awake and enable run inside setActive(); start waits for the next frame.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"awake x", "enable x"}));
    step();
    EXPECT_EQ(g_trace.back(), "start x");
}

TEST_F(LifecycleTest, ParentDeactivationDisablesChildren) {
    auto* p = GameObject::create("p");
    auto* c = GameObject::create("c", p);
    auto* t = c->addComponent<Tracer>("c");
    step();
    p->setActive(false);
    EXPECT_FALSE(c->activeInHierarchy());
    // The child keeps its own flag and is inactive only through its parent, so activating the
    // parent brings it back without a call on the child.
    EXPECT_TRUE(c->activeSelf());
    EXPECT_EQ(g_trace.back(), "disable c");
    int u = t->updates;
    step(3);
    EXPECT_EQ(t->updates, u);
    p->setActive(true);
    EXPECT_EQ(g_trace.back(), "enable c");
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto* go = GameObject::create("x");
    go->addComponent<Tracer>("x");
    // Turns empty when the object is destroyed, where the plain pointer would dangle.
    Ref<GameObject> ref(go);
    step();
    GameObject::destroy(go);
    EXPECT_TRUE(ref);  // still there within the frame
    step();
    EXPECT_FALSE(ref);
    // Disable comes before destroy, so what onEnable() set up can be undone there first.
    EXPECT_EQ(g_trace[g_trace.size() - 2], "disable x");
    EXPECT_EQ(g_trace.back(), "destroy x");
}

TEST_F(LifecycleTest, RefsEmptyOnDestroyOfParentAndOnSceneUnload) {
    // Filled by the loader below, which captures them by reference, so they have to live until the
    // load has finished.
    Ref<GameObject> child;
    Ref<Tracer> comp;
    SceneManager::registerAddress("S", [&](Scene&) {
        auto* p = GameObject::create("p");
        auto* c = GameObject::create("c", p);
        child = c;
        comp = c->addComponent<Tracer>("c");
    });
    auto op = SceneManager::loadAddressAsync("S");
    rt->stepUntil([&] { return op.isDone(); });
    ASSERT_TRUE(child && comp);
    auto un = SceneManager::unloadSceneAsync(op.scene());
    rt->stepUntil([&] { return un.isDone(); });
    EXPECT_FALSE(child);
    EXPECT_FALSE(comp);
    EXPECT_EQ(g_trace.back(), "destroy c");
    // An empty ref may be used through with(), which does not throw; the arrow operator throws
    // instead of reaching a dead object.
    EXPECT_NO_THROW(comp.with([](Tracer& t) { t.updates = 1; }));
    EXPECT_THROW((void)comp->updates, std::logic_error);
}

TEST_F(LifecycleTest, ComponentDestroyRemovesOnlyIt) {
    auto* go = GameObject::create("x");
    auto* t = go->addComponent<Tracer>("x");
    Ref<Tracer> r(t);
    step();
    // Given a component, destroy() takes only that one away; the object stays, with its transform.
    GameObject::destroy(t);
    step();
    EXPECT_FALSE(r);
    EXPECT_EQ(go->getComponent<Tracer>(), nullptr);
    EXPECT_NE(go->transform(), nullptr);
}

TEST_F(LifecycleTest, TransformsComposeThroughTheHierarchy) {
    auto* p = GameObject::create("p");
    p->transform()->setLocalPosition({10, 0, 0});
    p->transform()->setLocalEulerAngles({0, 0, 90});
    p->transform()->setLocalScale({2, 2, 2});
    auto* c = GameObject::create("c", p);
    c->transform()->setLocalPosition({1, 0, 0});
    // The child's (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by the
    // parent to (10, 2).
    Vec3 w = c->transform()->position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    // Takes a world position, so it has to undo the parent's move, turn and scale to find the
    // local one.
    c->transform()->setPosition({0, 0, 0});
    Vec3 back = c->transform()->position();
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    // The child has no turn of its own; the 90 degrees come from the parent.
    EXPECT_NEAR(c->transform()->eulerAngles().z, 90, 1e-3);
    // Reparenting keeps the world position.
    c->setParent(nullptr);
    EXPECT_NEAR(c->transform()->position().x, 0, 1e-4);
    EXPECT_EQ(c->parent(), nullptr);
}

class Counter : public Component {
public:
    QV_CLONABLE(Counter)
    int value = 0;
    Ref<GameObject> target;
    // A copied ref still points into the template. The remap function answers with the matching
    // object of the copy, so the clone's target becomes its own child. The cast relies on getting
    // back the same type that went in.
    void remapAfterClone(const std::function<Object*(Object*)>& remap) override {
        target = Ref<GameObject>(static_cast<GameObject*>(remap(target.get())));
    }
};

TEST_F(LifecycleTest, InstantiateCopiesTreeWithRunTimeFieldsAndRemapsInnerRefs) {
    auto* templ = GameObject::create("T");
    templ->setActive(false);
    auto* inner = GameObject::create("inner", templ);
    auto* c = templ->addComponent<Counter>();
    // Set after the component was made, so a clone that only built a fresh Counter would show 0
    // and not 7.
    c->value = 7;
    c->target = inner;
    templ->setActive(true);
    auto* parent = GameObject::create("parent");
    GameObject* copy = GameObject::instantiate(*templ, {1, 2, 0}, Quat::identity(), parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "T(Clone)");
    EXPECT_EQ(copy->parent(), parent);
    auto* cc = copy->getComponent<Counter>();
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(cc->value, 7);
    // Has to be the copy's own "inner", not the template's child of the same name.
    EXPECT_EQ(cc->target.get(), copy->findChild("inner"));
    EXPECT_NEAR(copy->transform()->position().y, 2, 1e-5);
}

TEST(EventTest, SnapshotRaiseLetsHandlersRemoveThemselvesAndOthers) {
    Event<int> e;
    std::vector<std::string> calls;
    // Declared ahead of its add() because the handler captures it by reference; the value is read
    // only when the event is raised, after add() has returned it.
    EventHandle h2 = 0;
    EventHandle h1 = e.add([&](int v) {
        calls.push_back("one " + std::to_string(v));
        e.remove(h1);
    });
    h2 = e.add([&](int) { calls.push_back("two"); e.remove(h2); });
    e.add([&](int) { calls.push_back("three"); });
    // Raising goes over a snapshot: the first two handlers remove themselves during the call, yet
    // "three" is still reached. The second raise finds only that one left.
    e.raise(1);
    e.raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"one 1", "two", "three", "three"}));
    EXPECT_EQ(e.size(), 1u);
}

TEST_F(LifecycleTest, EventHandlersOfDestroyedOwnersAreSkipped) {
    Event<> e;
    auto* t = GameObject::create("x")->addComponent<Tracer>("x");
    int n = 0;
    // Bound to an owner: once t is destroyed the handler is not called any more, and the event
    // drops it, as the empty check at the end shows.
    e.add(t, [&] { ++n; });
    e.raise();
    GameObject::destroy(t->gameObject());
    step();
    e.raise();
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(e.empty());
}

} // namespace
