/*
 * Resolves the social SDK service in use through BackendSlot, with EmbeddedFacebook made when none
 * is set.
 */
#include "services/analytics/FacebookService.h"

#include "services/analytics/BackendSlot.h"
#include "services/analytics/EmbeddedFacebook.h"

namespace services {

std::shared_ptr<FacebookService> FacebookService::current() {
    return BackendSlot<FacebookService, EmbeddedFacebook>::current();
}

} // namespace services
