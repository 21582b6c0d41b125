#pragma once
// The members of the cloud layer's QEventManager (analytics) that core calls, and the
// attribution events that core's callers send. Every call is fire-and-forget. The cloud
// layer's QEventManager implements this and registers itself
// (Seam<IQEventManager>::set(this, this)); until then calls go to InMemory, which records them.
#include <string>
#include <string_view>
#include <vector>

#include "core/models/AnalyticsEnums.h"

class IQEventManager {
public:
    class InMemory;
    virtual ~IQEventManager() = default;

    virtual void FireGameEvent(eFireGameBaseEventType eventType, std::string gameName) = 0;
    virtual void FireAggregatedEvent(eFireAggregatedEventType eventType) = 0;
    // Play-time report of the running game every 5 s (the analytics side sends nothing).
    virtual void FireGameDuration(std::string gameName, float duration) = 0;
    virtual void FireGameOverEvent(eFireGameOverEventType eventType, std::string gameName) = 0;
    virtual void FireAccountSettingsPanelEvent(eFireAccountSettingsEventType eventType) = 0;

    // An attribution event, named by what happened; the implementation sends it with the
    // event's own token (a setting).
    static constexpr std::string_view kAttributionGameStarted = "game_started";
    static constexpr std::string_view kAttributionGameCompleted = "game_completed";
    virtual void TrackAttributionEvent(std::string_view eventName) = 0;
};

// Records every call as "<member>:<value>[:<text>]" ("FireGameEvent:2:Math").
class IQEventManager::InMemory : public IQEventManager {
public:
    std::vector<std::string> calls;

    void FireGameEvent(eFireGameBaseEventType t, std::string gameName) override {
        calls.push_back("FireGameEvent:" + std::to_string(int(t)) + ":" + gameName);
    }
    void FireAggregatedEvent(eFireAggregatedEventType t) override {
        calls.push_back("FireAggregatedEvent:" + std::to_string(int(t)));
    }
    void FireGameDuration(std::string gameName, float duration) override {
        calls.push_back("FireGameDuration:" + std::to_string(static_cast<long long>(duration)) + ":" + gameName);
    }
    void FireGameOverEvent(eFireGameOverEventType t, std::string gameName) override {
        calls.push_back("FireGameOverEvent:" + std::to_string(int(t)) + ":" + gameName);
    }
    void FireAccountSettingsPanelEvent(eFireAccountSettingsEventType t) override {
        calls.push_back("FireAccountSettingsPanelEvent:" + std::to_string(int(t)));
    }
    void TrackAttributionEvent(std::string_view eventName) override {
        calls.push_back("TrackAttributionEvent:" + std::string(eventName));
    }

    int count(std::string_view prefix) const {
        int n = 0;
        for (const auto& c : calls) n += std::string_view(c).substr(0, prefix.size()) == prefix;
        return n;
    }
};
