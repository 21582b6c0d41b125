#pragma once
// The app's remote configuration client. It holds one remotely tunable value, the
// recommended games of the day: seven lists of catalogue indexes, Sunday first. The built-in
// default keeps the app working without any fetched value. A fetch starts 0.5 s after each
// sign-in and again with each request, and a request waits at most 1 s for it.
//
// The key's name is the setting "remoteConfigRecommendedGamesKey". A value that is absent
// or is not a JSON array of integer arrays gives the built-in default, with a log line.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/models/GameViewRecommendedGames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

class QRemoteConfigManager : public engine::Component {
public:
    static inline engine::Ref<QRemoteConfigManager> inst;

    static constexpr const char* kKeySetting = "remoteConfigRecommendedGamesKey";
    static constexpr const char* kDefaultKeyName = "recommended_games_premium";
    static constexpr const char* kDefaultRecommendedGames =
        "[ [21, 22, 23], [22, 23, 24], [24, 25, 26], [25, 26, 27], [11, 23, 13], [21, 23, 25], [22, 24, 26] ]";
    // How long a request waits for its fetch, and the pause between a sign-in and its fetch.
    static constexpr double kFetchWaitSeconds = 1.0;
    static constexpr float kFetchAfterSignInSeconds = 0.5f;

    // The in-app defaults handed to the service: the recommended-games key and its default.
    std::map<std::string, std::string> defaults;

    void awake() override;

    // The recommended games of each weekday (Sunday 0 to Saturday 6).
    engine::Task<std::vector<GameViewRecommendedGames>> GetRecommendedGames();
    // Starts a fetch that always asks the server; its values are neither activated nor read.
    void FetchRemoteConfig();
    // The sign-in handler (QAuthManager.OnUserLogged): hands the defaults to the service
    // and fetches 0.5 s later.
    void OnFirebaseReadyToConnectRemoteConfig();

    // The name of the recommended-games key, from the settings.
    const std::string& recommendedGamesKey() const { return key_; }

    // The lists of a value text; nullopt, with the reason, when the text is not a JSON
    // array of arrays of 32-bit integers.
    static std::optional<std::vector<GameViewRecommendedGames>> parseRecommendedGames(const std::string& text,
                                                                                      std::string* error = nullptr);

private:
    std::string key_ = kDefaultKeyName;
};
