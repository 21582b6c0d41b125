#pragma once
// The base of the engine-analytics wrappers: the custom-event operations, left to the wrapper.
#include "cloud/analytics/ICustomKitAnalytics.h"

namespace Kit {

class KitAnalyticsAbstract : public ICustomKitAnalytics {
public:
    ~KitAnalyticsAbstract() override = default;
};

}  // namespace Kit
