/*
 * Resolves the analytics service in use through BackendSlot, with EmbeddedAnalytics made and
 * registered when none is set.
 */
#include "services/analytics/AnalyticsService.h"

#include "services/Backends.h"
#include "services/analytics/BackendSlot.h"
#include "services/analytics/EmbeddedAnalytics.h"

namespace services {

std::shared_ptr<AnalyticsService> AnalyticsService::current() {
    return BackendSlot<AnalyticsService, EmbeddedAnalytics>::current();
}

} // namespace services
