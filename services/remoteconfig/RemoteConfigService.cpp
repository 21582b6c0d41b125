/*
 * Hands out the registered configuration service, or makes and registers an embedded one for the
 * current writable folder.
 */
#include "services/remoteconfig/RemoteConfigService.h"

#include <filesystem>

#include "engine/assets/Assets.h"
#include "services/Backends.h"
#include "services/remoteconfig/EmbeddedRemoteConfig.h"

namespace services {
namespace {

struct Made {
    // Weak, so this record does not keep a replaced service alive.
    std::weak_ptr<RemoteConfigService> service;  // the embedded service made here
    std::filesystem::path root;
};
Made& made() {
    static Made m;
    return m;
}

} // namespace

std::shared_ptr<RemoteConfigService> RemoteConfigService::current() {
    auto set = Backends::get<RemoteConfigService>();
    Made& m = made();
    bool ours = set && m.service.lock() == set;
    // A service set elsewhere is kept whatever the folder; ours loaded its active values from the
    // old folder, so a new root needs a new one.
    if (set && !(ours && m.root != engine::Assets::writableRoot())) return set;
    auto fresh = std::make_shared<EmbeddedRemoteConfig>();
    m.service = fresh;
    m.root = engine::Assets::writableRoot();
    Backends::set<RemoteConfigService>(fresh);
    return fresh;
}

} // namespace services
