// The cloud start-up gate: one event, on the main thread, in a later frame than the start
// steps of the main scene's managers; late subscribers get nothing.
#include <vector>

#include "cloud/firebase/QFirebaseManager.h"
#include "core/QManagers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "services/Backends.h"
#include "tests/support/EngineFixture.h"

namespace {

struct Trace {
    std::vector<int64_t> startFrames;
    std::vector<int64_t> eventFrames;
};

// A manager of the main scene that waits for the gate from its start step.
class GateSubscriber : public engine::Component {
public:
    explicit GateSubscriber(Trace* t) : trace_(t) {}
    void start() override {
        trace_->startFrames.push_back(engine::Time::frameCount);
        QFirebaseManager::OnFirebaseInitialized.add(this, [this] { trace_->eventFrames.push_back(engine::Time::frameCount); });
    }
private:
    Trace* trace_;
};

class QFirebaseManagerTest : public qtest::EngineFixture {
protected:
    void TearDown() override {
        services::Backends::setDependencyStatusOverride(std::nullopt);
        services::Backends::clear();
        EngineFixture::TearDown();
    }
};

TEST_F(QFirebaseManagerTest, RaisesTheEventOnceAfterEveryStartStep) {
    Trace trace;
    auto* root = engine::GameObject::create("Managers");
    root->addComponent<GateSubscriber>(&trace);
    auto* gate = root->addComponent<QFirebaseManager>();
    root->addComponent<GateSubscriber>(&trace);  // starts after the gate's own start step
    step();
    EXPECT_EQ(QFirebaseManager::inst.get(), gate);
    EXPECT_EQ(QManagers::QFM.get(), gate);
    ASSERT_EQ(trace.startFrames.size(), 2u);
    EXPECT_TRUE(trace.eventFrames.empty());
    EXPECT_FALSE(logged("Firebase init in dependencies"));
    step(5);
    ASSERT_EQ(trace.eventFrames.size(), 2u);
    EXPECT_GT(trace.eventFrames[0], trace.startFrames[1]);
    EXPECT_TRUE(gate->isInitialized());
    EXPECT_EQ(engine::Log::count("Firebase init in dependencies"), 1);

    // A subscriber that comes after the gate has opened gets nothing.
    int late = 0;
    QFirebaseManager::OnFirebaseInitialized.add(gate, [&] { ++late; });
    step(5);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(trace.eventFrames.size(), 2u);
}

TEST_F(QFirebaseManagerTest, OpensAlsoWhenTheCheckFailsAndWithoutHandlersOnlyLogs) {
    services::Backends::setDependencyStatusOverride(services::DependencyStatus::UnavailableOther);
    auto* gate = engine::GameObject::create("Gate")->addComponent<QFirebaseManager>();
    step(3);
    EXPECT_TRUE(gate->isInitialized());
    EXPECT_EQ(engine::Log::count("Firebase init in dependencies"), 1);
}

TEST_F(QFirebaseManagerTest, ADestroyedGateRaisesNothing) {
    Trace trace;
    auto* root = engine::GameObject::create("Managers");
    root->addComponent<QFirebaseManager>();
    root->addComponent<GateSubscriber>(&trace);
    step();
    engine::GameObject::destroy(root);
    step(5);
    EXPECT_TRUE(trace.eventFrames.empty());
    EXPECT_FALSE(logged("Firebase init in dependencies"));
    EXPECT_FALSE(QFirebaseManager::inst);
}

TEST_F(QFirebaseManagerTest, TheDependencyCheckPreparesTheCloudFolder) {
    auto t = services::Backends::checkAndFixDependencies();
    engine::MainThread::pump();
    EXPECT_FALSE(t.isCompleted());  // not before the next frame
    step();
    ASSERT_TRUE(t.isSucceeded());
    EXPECT_EQ(t.result(), services::DependencyStatus::Available);
    EXPECT_TRUE(std::filesystem::is_directory(rt->writableRoot() / "cloud"));
    // The default database lives there.
    auto db = services::Backends::database();
    ASSERT_TRUE(db);
    EXPECT_EQ(services::Backends::database(), db);
}

} // namespace
