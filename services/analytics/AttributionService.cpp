/*
 * Checks event tokens for their form and resolves the attribution service in use, with
 * EmbeddedAttribution as the fallback.
 */
#include "services/analytics/AttributionService.h"

#include "services/analytics/BackendSlot.h"
#include "services/analytics/EmbeddedAttribution.h"

namespace services {

bool AttributionService::isValidToken(const std::string& eventToken) {
    if (eventToken.size() != 6) return false;
    // Explicit ranges keep the test independent of the locale, unlike std::isalnum; "ab-123" fails
    // at its hyphen.
    for (char c : eventToken)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

std::shared_ptr<AttributionService> AttributionService::current() {
    return BackendSlot<AttributionService, EmbeddedAttribution>::current();
}

} // namespace services
