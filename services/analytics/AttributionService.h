#pragma once
// The attribution service: events identified by their six-character event token, tracked
// at once. Fire-and-forget. An embedded implementation (EmbeddedAttribution) records them on
// this device; a networked one can take its place (Backends::set<AttributionService>()).
#include <memory>
#include <string>

namespace services {

class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void trackEvent(const std::string& eventToken) = 0;

    // Whether a token has the service's form: six letters or digits.
    static bool isValidToken(const std::string& eventToken);

    // The service set with Backends::set<AttributionService>(), else the embedded one of the
    // writable data folder (made again when that folder has changed).
    static std::shared_ptr<AttributionService> current();
};

} // namespace services
