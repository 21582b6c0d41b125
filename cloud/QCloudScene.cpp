/*
 * Creates one game object per cloud manager in a fixed order, then one last component that links
 * two of them. The database manager is handed its backend as soon as it exists, before the
 * accounts manager and the later ones are created. The link is made in start rather than in build,
 * and from then on a sign-in event leads to the remote configuration manager.
 */
#include "cloud/QCloudScene.h"

#include "cloud/analytics/QCrashlyticsManager.h"
#include "cloud/analytics/QEventManager.h"
#include "cloud/analytics/QFacebookManager.h"
#include "cloud/auth/QAuthManager.h"
#include "cloud/database/QRealtimeDBManager.h"
#include "cloud/firebase/QFirebaseManager.h"
#include "cloud/services/QNotificationManager.h"
#include "cloud/services/QRemoteConfigManager.h"
#include "cloud/services/QSessionRecordingManager.h"
#include "cloud/services/QShareManager.h"
#include "cloud/services/QSocialManager.h"
#include "engine/core/GameObject.h"
#include "services/Backends.h"

using engine::GameObject;

namespace {

// Subscribes the remote configuration's sign-in handler to the accounts manager's event
// once every manager of the scene has woken.
class QCloudWiring : public engine::Component {
public:
    void start() override {
        engine::Ref<QRemoteConfigManager> rc(QRemoteConfigManager::inst);
        // The handler keeps the reference taken when start ran and does not read inst again at
        // each sign-in.
        QAuthManager::OnUserLogged.add(this, [rc] { rc.with([](QRemoteConfigManager& m) { m.OnFirebaseReadyToConnectRemoteConfig(); }); });
    }
};

template <class T>
T* managerObject(const char* name) {
    return GameObject::create(name)->addComponent<T>();
}

} // namespace

void QCloudScene::build(engine::Scene&) {
    managerObject<QFirebaseManager>("QFirebaseManager");
    auto* rdb = managerObject<QRealtimeDBManager>("QRealtimeDBManager");
    rdb->setDatabase(services::Backends::database());
    managerObject<QAuthManager>("QAuthManager");
    managerObject<QEventManager>("QEventManager");
    managerObject<QCrashlyticsManager>("QCrashlyticsManager");
    managerObject<QFacebookManager>("QFacebookManager");
    managerObject<QRemoteConfigManager>("QRemoteConfigManager");
    managerObject<QNotificationManager>("QNotificationManager");
    managerObject<QShareManager>("QShareManager");
    managerObject<QSocialManager>("QSocialManager");
    managerObject<QSessionRecordingManager>("QSessionRecordingManager");
    // Added last, after both managers it connects.
    managerObject<QCloudWiring>("QCloudWiring");
}
