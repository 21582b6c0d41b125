/*
 * Supplies the recommended game lists from a remotely configured JSON text, with a built-in text
 * to fall back on. Waking settles the key and fills the defaults, so it must come before the
 * sign-in handler that passes them to the service. Each request then fetches, activates, reads and
 * parses by itself. Built-in and remote texts go through the same parser and so obey the same
 * rules.
 */
#include "cloud/services/QRemoteConfigManager.h"

#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/QManagers.h"
#include "engine/core/Log.h"
#include "services/Settings.h"
#include "services/remoteconfig/RemoteConfigService.h"
#include "services/remoteconfig/TaskTimer.h"

namespace {

using Lists = std::vector<GameViewRecommendedGames>;

// The result is used without a check, so the built-in text must remain a valid array of integer
// arrays whenever it is edited.
Lists builtInDefault() { return *QRemoteConfigManager::parseRecommendedGames(QRemoteConfigManager::kDefaultRecommendedGames); }

// One request: fetch, wait at most the limit, activate, then read. Works on copies only, so
// the manager may be gone while it waits.
engine::Task<Lists> requestRecommendedGames(std::shared_ptr<services::RemoteConfigService> rc, std::string key) {
    auto fetch = rc->fetchAsync(0);
    co_await services::TaskTimer::waitAtMost(fetch, QRemoteConfigManager::kFetchWaitSeconds);
    try {
        // Fetched values can be read only once they are activated, so this comes before getValue.
        // If it fails, the read goes on with whatever is active.
        co_await rc->activateAsync();
    } catch (const engine::TaskException& e) {
        engine::Log::error(std::string("Remote config activation failed: ") + e.what());
    }

    // The wait can end with the fetch still running, so completion is tested before its outcome is
    // looked at.
    if (!fetch.isCompleted()) {
        engine::Log::info("Remote config fetch did not finish within 1 s; the default recommended games are used");
        co_return builtInDefault();
    }
    if (fetch.isFaulted()) {
        engine::Log::info("Remote config fetch failed: " + fetch.error()->message + "; the default recommended games are used");
        co_return builtInDefault();
    }
    services::RemoteConfigValue value = rc->getValue(key);
    // The service can also answer with an in-app default, so having a value does not prove that
    // the server sent one.
    if (value.source != services::RemoteConfigValueSource::Remote) {
        engine::Log::info("Remote config has no value for " + key + "; the default recommended games are used");
        co_return builtInDefault();
    }
    std::string error;
    if (auto lists = QRemoteConfigManager::parseRecommendedGames(value.stringValue, &error)) co_return std::move(*lists);
    engine::Log::error("Remote config value of " + key + " is invalid (" + error + "); the default recommended games are used");
    co_return builtInDefault();
}

} // namespace

void QRemoteConfigManager::awake() {
    inst = this;
    QManagers::QRCM = this;
    key_ = services::Settings::get(kKeySetting, kDefaultKeyName);
    // The default name passed above does not cover a setting that is present but empty.
    if (key_.empty()) {
        engine::Log::error("Setting remoteConfigRecommendedGamesKey is empty; recommended_games_premium is used");
        key_ = kDefaultKeyName;
    }
    defaults[key_] = kDefaultRecommendedGames;
}

engine::Task<std::vector<GameViewRecommendedGames>> QRemoteConfigManager::GetRecommendedGames() {
    return requestRecommendedGames(services::RemoteConfigService::current(), key_);
}

void QRemoteConfigManager::FetchRemoteConfig() { services::RemoteConfigService::current()->fetchAsync(0); }

void QRemoteConfigManager::OnFirebaseReadyToConnectRemoteConfig() {
    services::RemoteConfigService::current()->setDefaultsAsync(defaults);
    invoke(kFetchAfterSignInSeconds, [this] { FetchRemoteConfig(); });
}

std::optional<std::vector<GameViewRecommendedGames>> QRemoteConfigManager::parseRecommendedGames(const std::string& text,
                                                                                                 std::string* error) {
    auto fail = [error](const char* why) -> std::optional<Lists> {
        if (error) *error = why;
        return std::nullopt;
    };
    // The last argument turns exceptions off; bad text gives a discarded value instead.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return fail("not JSON");
    if (!j.is_array()) return fail("not an array");
    Lists out;
    out.reserve(j.size());
    for (const auto& day : j) {
        if (!day.is_array()) return fail("an entry is not an array");
        GameViewRecommendedGames games;
        games.gamesIndexList.reserve(day.size());
        for (const auto& index : day) {
            if (!index.is_number_integer()) return fail("an index is not an integer");
            // The parser keeps non-negative integers as unsigned, and these are compared before
            // any conversion. 3000000000 is refused for exceeding 2147483647, and
            // 18446744073709551615 would turn into -1 and pass if it were first read as signed.
            if (index.is_number_unsigned() ? index.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                                           : (index.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                                              index.get<int64_t>() > std::numeric_limits<int32_t>::max()))
                return fail("an index is outside the 32-bit range");
            games.gamesIndexList.push_back(static_cast<int32_t>(index.get<int64_t>()));
        }
        out.push_back(std::move(games));
    }
    return out;
}
