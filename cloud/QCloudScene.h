#pragma once
// Adds the cloud layer's managers to the main scene, after the core managers: the cloud
// gate, the database access layer, accounts, analytics, remote configuration, notifications, share,
// links and session recording, wired to the embedded backends.
#include "engine/scene/Scene.h"

class QCloudScene {
public:
    static void build(engine::Scene& scene);
};
