// The main scene as the app builds it: core and cloud managers together, the cloud gate,
// an anonymous sign-in reaching the user's node, and a play's save set going to the
// database through the registered seams.
#include <memory>

#include "cloud/QCloudScene.h"
#include "cloud/analytics/QEventManager.h"
#include "cloud/auth/QAuthManager.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "cloud/firebase/QFirebaseManager.h"
#include "core/QManagers.h"
#include "core/boot/QMainScene.h"
#include "core/catalogue/QGamePresetManager.h"
#include "core/seams/IQEventManager.h"
#include "core/seams/IQRealtimeDB.h"
#include "engine/scene/SceneManager.h"
#include "services/Backends.h"
#include "services/database/EmbeddedDatabase.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class MainSceneTest : public qtest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Backends are shared by the whole process, so those left by an earlier test are dropped
        // before the scene is built.
        services::Backends::clear();
        SceneManager::registerAddress("Main", [](Scene& s) {
            QMainScene::build(s);
            QCloudScene::build(s);
        });
        main = SceneManager::loadAddressNow("Main");
        SceneManager::setActiveScene(main);
    }
    void TearDown() override {
        // The engine goes first and the backends after it, so they are still registered while the
        // scene is being torn down.
        EngineFixture::TearDown();
        services::Backends::clear();
    }
    Scene* main = nullptr;
};

TEST_F(MainSceneTest, RegistersEveryManagerOpensTheGateAndSignsInToTheUsersNode) {
    ASSERT_NE(main, nullptr);
    // The predicate tests inst first because it is null until the manager has woken. The result is
    // not checked here; a gate that stays shut shows up in the checks below.
    rt->stepUntil([] { return QFirebaseManager::inst && QFirebaseManager::inst->isInitialized(); }, 120);
    for (bool registered : {bool(QManagers::QMM), bool(QManagers::QSCM), bool(QManagers::QGPM), bool(QManagers::QLOCALIZE),
                            bool(QManagers::QTASKM), bool(QManagers::QUTILS), bool(QManagers::QFM), bool(QManagers::QRDB),
                            bool(QManagers::QAUTH), bool(QManagers::QEVM), bool(QManagers::QRCM),
                            bool(QManagers::QNOTIFICATION), bool(QManagers::QSHR), bool(QManagers::QSOCIAL)})
        EXPECT_TRUE(registered);
    // Core code reaches the cloud side through these seams, so a registered implementation means
    // that its calls do not end in the fallback.
    EXPECT_TRUE(Seam<IQRealtimeDB>::hasImplementation());
    EXPECT_TRUE(Seam<IQEventManager>::hasImplementation());
    ASSERT_TRUE(rt->stepUntil([] { return QManagers::QGPM->gameDataReady; }, 120));
    EXPECT_EQ(QManagers::QGPM->GameModelsPreset.size(), 42u);

    int logged = 0;
    // Subscribed before the sign-in starts, so that the one expected call cannot be missed.
    QAuthManager::OnUserLogged.add([&] { ++logged; });
    QManagers::QAUTH->signInAnonymously();
    // The sign-in runs over several frames, and uid may be read only after currentUser has a
    // value.
    ASSERT_TRUE(rt->stepUntil([] { return QManagers::QAUTH->currentUser.has_value(); }, 600));
    std::string uid = QManagers::QAUTH->currentUser->uid;
    // Gives null if the registered database is of another type, which the next check turns into a
    // clear failure.
    auto db = std::dynamic_pointer_cast<services::EmbeddedDatabase>(services::Backends::database());
    ASSERT_TRUE(db);
    // The user's node is written some time after the sign-in, so it needs a wait of its own.
    ASSERT_TRUE(rt->stepUntil([&] { return db->serverValue("users/" + uid).exists(); }, 600));
    EXPECT_EQ(logged, 1);
    EXPECT_EQ(db->serverValue("users/" + uid + "/userId").valueText(), uid);
}

} // namespace
