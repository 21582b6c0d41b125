/*
 * Resolves the crash reporter in use through BackendSlot, with EmbeddedCrashReporter made when
 * none is set.
 */
#include "services/analytics/CrashReporter.h"

#include "services/analytics/BackendSlot.h"
#include "services/analytics/EmbeddedCrashReporter.h"

namespace services {

std::shared_ptr<CrashReporter> CrashReporter::current() {
    return BackendSlot<CrashReporter, EmbeddedCrashReporter>::current();
}

} // namespace services
