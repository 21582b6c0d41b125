#pragma once
// The analytics and attribution events of the account manager. Fire-and-forget. The cloud
// layer's QEventManager implements this and registers it (Seam<IAuthAnalytics>::set(this,
// this)); until then calls go to InMemory, which records them.
#include <string>
#include <string_view>
#include <vector>

#include "core/models/AnalyticsEnums.h"
#include "core/seams/Seam.h"

class IAuthAnalytics {
public:
    class InMemory;
    virtual ~IAuthAnalytics() = default;

    // Attribution events of the sign-in panel, by what happened; the implementation sends
    // each with its own event token (a setting).
    static constexpr std::string_view kAttributionContinueAnonymously = "continue_anonymously";
    static constexpr std::string_view kAttributionRegistrationSuccess = "registration_success";
    static constexpr std::string_view kAttributionRegistrationFailure = "registration_failure";
    static constexpr std::string_view kAttributionLoginSuccess = "login_success";
    static constexpr std::string_view kAttributionLoginFailure = "login_failure";

    virtual void FireAuthPanelEvent(eFireAuthPanelEventType eventType) = 0;
    virtual void FireSettingsViewEvent(eFireSettingsBaseEventType eventType) = 0;
    virtual void TrackAttributionEvent(std::string_view eventName) = 0;
};

// Records every call as "<member>:<value>" ("FireAuthPanelEvent:5").
class IAuthAnalytics::InMemory : public IAuthAnalytics {
public:
    std::vector<std::string> calls;

    void FireAuthPanelEvent(eFireAuthPanelEventType t) override {
        calls.push_back("FireAuthPanelEvent:" + std::to_string(static_cast<int>(t)));
    }
    void FireSettingsViewEvent(eFireSettingsBaseEventType t) override {
        calls.push_back("FireSettingsViewEvent:" + std::to_string(static_cast<int>(t)));
    }
    void TrackAttributionEvent(std::string_view eventName) override {
        calls.push_back("TrackAttributionEvent:" + std::string(eventName));
    }
};
