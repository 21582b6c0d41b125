#pragma once
// The remote configuration service: in-app defaults, a fetch of the server's values (kept
// pending), activation (the fetched values become the ones read), and text and boolean
// values by key. Every task completes from the main-thread queue, in a later frame than
// the call. An embedded implementation (EmbeddedRemoteConfig) reads its "server" from a
// file in the writable data folder; a networked one can take its place behind this
// interface (Backends::set<RemoteConfigService>()).
#include <map>
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "services/remoteconfig/RemoteConfigValue.h"

namespace services {

class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    // Replaces the in-app defaults; getValue sees them at once.
    virtual engine::Task<void> setDefaultsAsync(const std::map<std::string, std::string>& defaults) = 0;
    // Asks the server for its values unless the last successful fetch is younger than
    // cacheExpirationSeconds (0: always ask). The values wait for activateAsync.
    virtual engine::Task<void> fetchAsync(double cacheExpirationSeconds) = 0;
    // Makes the last fetched values the active ones; true when there were any to activate.
    virtual engine::Task<bool> activateAsync() = 0;
    // The active fetched value, else the in-app default, else an empty static value.
    virtual RemoteConfigValue getValue(const std::string& key) const = 0;

    // The service set with Backends::set<RemoteConfigService>(), else the embedded one of
    // the writable data folder (made again when that folder has changed).
    static std::shared_ptr<RemoteConfigService> current();
};

} // namespace services
