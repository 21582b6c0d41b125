#pragma once
// The base of the analytics wrappers: the five event operations, left to the wrapper.
#include "cloud/analytics/ICustomFirebaseAnalyticsEvent.h"

namespace KitFirebaseAnalytics {

class CustomFirebaseAnalyticsAbstract : public ICustomFirebaseAnalyticsEvent {
public:
    ~CustomFirebaseAnalyticsAbstract() override = default;
};

}  // namespace KitFirebaseAnalytics
