/*
 * Resolves the engine analytics service in use through BackendSlot, with EmbeddedEngineAnalytics
 * made when none is set.
 */
#include "services/analytics/EngineAnalyticsService.h"

#include "services/analytics/BackendSlot.h"
#include "services/analytics/EmbeddedEngineAnalytics.h"

namespace services {

std::shared_ptr<EngineAnalyticsService> EngineAnalyticsService::current() {
    return BackendSlot<EngineAnalyticsService, EmbeddedEngineAnalytics>::current();
}

} // namespace services
