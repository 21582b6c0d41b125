/*
 * Runs a whole boot in one test: a Boot scene holding the start-scene manager is loaded, then the
 * runtime is stepped until that scene has given way to Main. The managers are reached through the
 * references in QManagers, which the booted scene must have filled by then. The catalogue counts
 * depend on the shipped data, so they change when a game or workout is added.
 */
#include "core/QManagers.h"
#include "core/anchors/QAnchorManager.h"
#include "core/boot/QMainManager.h"
#include "core/boot/QMainScene.h"
#include "core/boot/QStartSceneManager.h"
#include "core/boot/QUtils.h"
#include "core/catalogue/QGamePresetManager.h"
#include "core/input/QInputManager.h"
#include "core/localization/QLocalizationManager.h"
#include "core/scene/QLoadingScene.h"
#include "core/scene/QSceneManager.h"
#include "core/tasks/KitTaskManager.h"
#include "core/texts/QTexts.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class MainSceneTest : public qtest::EngineFixture {};

// An empty reference gives false before gameObject() is touched, so a manager that did not
// register shows as a failed expectation and not as a crash. One that lives in another scene fails
// too.
template <class T>
bool inMain(const Ref<T>& r) {
    return r && r->gameObject()->scene() == SceneManager::getSceneByName("Main");
}

TEST_F(MainSceneTest, BootsIntoMainWithTheCoreManagersRegisteredAndTheDataLoaded) {
    SceneManager::clearRegistry();
    SceneManager::registerBuildScene(0, "Boot", [](Scene&) {
        GameObject::create("QStartSceneManager")->addComponent<QStartSceneManager>();
    });
    QLoadingScene::registerScene();
    SceneManager::registerAddress(QMainScene::kAddress, &QMainScene::build);
    SceneManager::loadSceneNow(0);
    // Boot dropping out of the scene list marks the end of the switch. The limit of 60 steps turns
    // a stuck boot into a failure here instead of an endless loop.
    ASSERT_TRUE(rt->stepUntil([] { return SceneManager::getSceneByBuildIndex(0) == nullptr; }, 60));
    step(2);

    ASSERT_NE(SceneManager::activeScene(), nullptr);
    EXPECT_EQ(SceneManager::activeScene()->name(), "Main");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_TRUE(inMain(QManagers::QMM));
    EXPECT_TRUE(inMain(QManagers::QSCM));
    EXPECT_TRUE(inMain(QManagers::QTexts));
    EXPECT_TRUE(inMain(QManagers::QGPM));
    EXPECT_TRUE(inMain(QManagers::QUTILS));
    EXPECT_TRUE(inMain(QManagers::QTASKM));
    EXPECT_TRUE(inMain(QManagers::QANCHOR));
    EXPECT_TRUE(inMain(QManagers::QLOCALIZE));
    EXPECT_TRUE(inMain(QManagers::QINPUT));
    ASSERT_NE(Camera::main(), nullptr);

    EXPECT_TRUE(QManagers::QGPM->gameDataReady);
    // 42 is the 39 shipped games plus the three empty entries in front of them, which is why the
    // first game sits at index 3.
    EXPECT_EQ(QManagers::QGPM->GameModelsPreset.size(), 42u);
    EXPECT_EQ(QManagers::QGPM->GameModelsPreset[3].gameId, "Riroz_Avava");
    EXPECT_EQ(QManagers::QGPM->WorkoutModels.size(), 13u);
    EXPECT_EQ(QManagers::QLOCALIZE->GetUIStringDefinitions("textHome"), "Home");
    EXPECT_EQ(QManagers::QANCHOR->UIAnchorTransformList.size(), 9u);

    EXPECT_TRUE(Application::screenNeverSleeps);
    EXPECT_EQ(Application::vSyncCount, 0);
    EXPECT_EQ(Application::targetFrameRate, 60);
    EXPECT_EQ(Tweens::tweenCapacity(), 3500);
    EXPECT_EQ(Tweens::sequenceCapacity(), 1500);
    EXPECT_TRUE(logged("Language set: ENGLISH"));
    EXPECT_TRUE(logged("Load config files"));
}

} // namespace
