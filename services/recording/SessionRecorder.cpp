/*
 * Finds the recorder in use, and when none is registered makes an embedded one, unstarted, and
 * registers it so that later callers get the same events and marks.
 */
#include "services/recording/SessionRecorder.h"

#include "services/Backends.h"
#include "services/recording/EmbeddedSessionRecorder.h"

namespace services {

std::shared_ptr<SessionRecorder> SessionRecorder::current() {
    auto r = Backends::get<SessionRecorder>();
    if (r) return r;
    auto made = std::make_shared<EmbeddedSessionRecorder>();
    Backends::set<SessionRecorder>(made);
    return made;
}

bool SessionRecorder::isValidProjectKey(const std::string& key) {
    if (key.size() != 40) return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

} // namespace services
