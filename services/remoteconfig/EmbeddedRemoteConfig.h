#pragma once
// The remote configuration on this device. The "server" is the file remote_config.json in
// the writable data folder: a JSON object whose members are the keys; text members are the
// values as they stand, other members their JSON text (so a list can be written as a list).
// No file means a server without values. Activated values are kept in the owner-only file
// cloud/remote_config_active.json and come back at the next start, as on the real service.
//
// Test and developer controls: a fetch latency (unscaled seconds), and failures of the next
// fetches or activations.
#include <map>
#include <memory>
#include <string>

#include "services/remoteconfig/RemoteConfigService.h"

namespace services {

class EmbeddedRemoteConfig : public RemoteConfigService {
public:
    static constexpr const char* kServerFile = "remote_config.json";
    static constexpr const char* kActiveFile = "cloud/remote_config_active.json";

    // Codes of failed tasks.
    static constexpr int kFetchFailed = 1;
    static constexpr int kServerDataInvalid = 2;
    static constexpr int kActivationFailed = 3;

    EmbeddedRemoteConfig();

    engine::Task<void> setDefaultsAsync(const std::map<std::string, std::string>& defaults) override;
    engine::Task<void> fetchAsync(double cacheExpirationSeconds) override;
    engine::Task<bool> activateAsync() override;
    RemoteConfigValue getValue(const std::string& key) const override;

    void setFetchLatency(double seconds);
    void failNextFetches(int count, std::string message = "The remote configuration server could not be reached");
    void failNextActivations(int count);
    // Fetches that reached the server file.
    int serverReads() const;

private:
    struct State;
    std::shared_ptr<State> s_;
};

} // namespace services
