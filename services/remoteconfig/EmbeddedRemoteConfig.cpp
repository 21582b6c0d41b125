/*
 * Plays the configuration server from local files: a fetch reads the server file into a pending
 * set, activation moves that set over the active one and saves it, and reads look in the active
 * values before the defaults. The state is held by a shared pointer which the timer callbacks
 * copy, so a waiting fetch or activation can finish after the service object is gone. A simulated
 * failure is chosen at the call, while the files are read when the timer ends.
 */
#include "services/remoteconfig/EmbeddedRemoteConfig.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/remoteconfig/TaskTimer.h"

namespace services {

using Values = std::map<std::string, std::string>;

struct EmbeddedRemoteConfig::State {
    Values defaults;
    Values active;
    // No value means nothing to activate. An empty map is a real result, and activating it clears
    // the active values.
    std::optional<Values> fetched;  // waiting for activation
    // Set by successful fetches and held in memory alone, so the first fetch after a start asks
    // the server whatever the cache time.
    std::optional<int64_t> lastFetchUtcMs;
    double latency = 0;
    int failFetches = 0;
    std::string failMessage;
    int failActivations = 0;
    int serverReads = 0;
};

namespace {

// The members of a JSON object as texts; nullopt (and the reason) when it is not an object.
std::optional<Values> valuesOf(const std::string& text, std::string& error) {
    // With exceptions off, bad text gives a discarded value, which is refused together with valid
    // JSON of another kind such as [1].
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    Values out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        // A null member counts as absent, so getValue falls back to the default for that key.
        if (it.value().is_null()) continue;
        // Text is taken without its quotes; other members are dumped, so true becomes "true" and
        // [1, 2] becomes "[1,2]".
        out[it.key()] = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
    }
    return out;
}

void saveActive(const Values& v) {
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, val] : v) j[k] = val;
    if (!engine::Assets::writeWritable(EmbeddedRemoteConfig::kActiveFile, j.dump()))
        engine::Log::error("Remote config: the activated values could not be saved");
}

} // namespace

EmbeddedRemoteConfig::EmbeddedRemoteConfig() : s_(std::make_shared<State>()) {
    if (auto text = engine::Assets::readWritable(kActiveFile)) {
        std::string error;
        if (auto v = valuesOf(*text, error)) s_->active = std::move(*v);
        else engine::Log::error("Remote config: the activated values could not be read; they are dropped");
    }
}

engine::Task<void> EmbeddedRemoteConfig::setDefaultsAsync(const std::map<std::string, std::string>& defaults) {
    s_->defaults = defaults;
    return TaskTimer::delay(0);
}

engine::Task<void> EmbeddedRemoteConfig::fetchAsync(double cacheExpirationSeconds) {
    auto s = s_;
    auto done = std::make_shared<engine::Promise<void>>();
    const int64_t now = engine::DeviceClock::utcNowMs();
    // With 60 seconds, a fetch 59999 ms after the last success resolves without the server, and
    // one at 60000 ms asks again. Pending values stay as they are.
    if (cacheExpirationSeconds > 0 && s->lastFetchUtcMs &&
        static_cast<double>(now - *s->lastFetchUtcMs) < cacheExpirationSeconds * 1000.0) {
        // Fresh enough: the server is not asked.
        TaskTimer::delay(0).then([done](const engine::Task<void>&) { done->resolve(); });
        return done->task();
    }
    // The failure is used up and its message copied now, so overlapping fetches take one failure
    // apiece and a later failNextFetches leaves this one alone.
    const bool fail = s->failFetches > 0;
    if (fail) --s->failFetches;
    const std::string failMessage = s->failMessage;
    TaskTimer::delay(s->latency).then([s, done, fail, failMessage](const engine::Task<void>&) {
        if (fail) {
            done->reject({failMessage, kFetchFailed});
            return;
        }
        // Counted before the file is looked for, so a missing or invalid file counts as a read
        // too.
        ++s->serverReads;
        Values values;
        if (auto text = engine::Assets::readWritable(kServerFile)) {
            std::string error;
            auto v = valuesOf(*text, error);
            if (!v) {
                engine::Log::error("Remote config: remote_config.json is not a JSON object; the fetch fails");
                done->reject({"The remote configuration data is invalid", kServerDataInvalid});
                return;
            }
            values = std::move(*v);
        }
        // Replaces the pending set as a whole; without a server file that set is empty. The
        // failing paths above leave both it and the fetch time unchanged.
        s->fetched = std::move(values);
        s->lastFetchUtcMs = engine::DeviceClock::utcNowMs();
        done->resolve();
    });
    return done->task();
}

engine::Task<bool> EmbeddedRemoteConfig::activateAsync() {
    auto s = s_;
    auto done = std::make_shared<engine::Promise<bool>>();
    const bool fail = s->failActivations > 0;
    if (fail) --s->failActivations;
    TaskTimer::delay(0).then([s, done, fail](const engine::Task<void>&) {
        if (fail) {
            done->reject({"The fetched remote configuration could not be activated", kActivationFailed});
            return;
        }
        if (!s->fetched) {
            done->resolve(false);
            return;
        }
        s->active = std::move(*s->fetched);
        // A moved-from optional still holds a value. Without the reset, the next activation would
        // report true and overwrite the active values with the leftovers.
        s->fetched.reset();
        saveActive(s->active);
        done->resolve(true);
    });
    return done->task();
}

RemoteConfigValue EmbeddedRemoteConfig::getValue(const std::string& key) const {
    if (auto it = s_->active.find(key); it != s_->active.end()) return {it->second, RemoteConfigValueSource::Remote};
    if (auto it = s_->defaults.find(key); it != s_->defaults.end()) return {it->second, RemoteConfigValueSource::Default};
    return {};
}

void EmbeddedRemoteConfig::setFetchLatency(double seconds) { s_->latency = seconds > 0 ? seconds : 0; }

void EmbeddedRemoteConfig::failNextFetches(int count, std::string message) {
    s_->failFetches = count > 0 ? count : 0;
    s_->failMessage = std::move(message);
}

void EmbeddedRemoteConfig::failNextActivations(int count) { s_->failActivations = count > 0 ? count : 0; }

int EmbeddedRemoteConfig::serverReads() const { return s_->serverReads; }

} // namespace services
